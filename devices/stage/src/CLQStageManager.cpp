/*
 * Passes the manager's work to one CLQDriverSet, which keeps the folders, the devices and the
 * active device. The manager itself adds the default configuration name, the window for messages
 * and the units of the active device. New devices take that name while being constructed, so
 * SetDefaultString has to come before LoadDrivers to affect them.
 */
#include <lqstagemanager/CLQStageManager.h>

#include <lqstagemanager/CLQStageBase.h>

#include <lqdevicecommon/LQDeviceWindow.h>

CLQStageManager::CLQStageManager() = default;

CLQStageManager::~CLQStageManager() { Release(); }

int CLQStageManager::LoadDrivers(const CString& driverFolder, const CString& settingsFolder)
{
    return m_set.LoadDrivers(driverFolder, settingsFolder) ? 1 : 0;
}

int CLQStageManager::LoadConfig() { return m_set.LoadList(); }

int CLQStageManager::LoadAllDrivers() { return m_set.LoadAll(); }

int CLQStageManager::Initialize(const CString& driverFolder, const CString& settingsFolder)
{
    return m_set.Initialize(driverFolder, settingsFolder);
}

int CLQStageManager::Release() { return m_set.Release(); }

int CLQStageManager::SaveConfig() { return m_set.SaveActive(); }

int CLQStageManager::InitActiveDriver() { return m_set.InitActive(); }

int CLQStageManager::ReleaseActiveDriver() { return m_set.ReleaseActive(); }

int CLQStageManager::LoadActiveConfig() { return m_set.LoadActiveConfig(); }

CLQStageBase* CLQStageManager::GetStage(int index) const { return m_set.Get(index); }

CLQStageBase* CLQStageManager::GetStage(const CString& name) const { return m_set.Get(name); }

int CLQStageManager::SetActiveStage(CLQStageBase* stage)
{
    // The result is 1 for null too, which is what the two lookups below pass on when nothing
    // matches.
    m_set.SetActive(stage);
    return 1;
}

int CLQStageManager::SetActiveStageByIndex(int index) { return SetActiveStage(GetStage(index)); }

int CLQStageManager::SetActiveStageByName(const CString& name) { return SetActiveStage(GetStage(name)); }

LQCalibrationUnit CLQStageManager::GetActiveInputFormat() const
{
    // Both a missing device and a device without an active configuration lead to millimetres.
    const CLQStageConfig* config = GetActiveStage() ? GetActiveStage()->GetActiveConfig() : nullptr;
    return config ? config->GetInputFormat() : LQCU_MM;
}

LQCalibrationUnit CLQStageManager::GetActiveOutputFormat() const
{
    const CLQStageConfig* config = GetActiveStage() ? GetActiveStage()->GetActiveConfig() : nullptr;
    return config ? config->GetOutputFormat() : LQCU_MM;
}

LRESULT CLQStageManager::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return LQF_SendToManagerWnd(m_pManagerWnd, message, wParam, lParam);
}

CLQStageManager& LQF_GetStageManager()
{
    // Built on the first call. Device constructors call this function, so the manager's own
    // constructor must not create devices, or it would re-enter this initialisation.
    static CLQStageManager manager;
    return manager;
}
