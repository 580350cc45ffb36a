#include <lqhardnessmanager/CLQHardnessManager.h>

#include <lqhardnessmanager/CLQHardnessBase.h>

#include <lqdevicecommon/LQDeviceWindow.h>

CLQHardnessManager::CLQHardnessManager() = default;

CLQHardnessManager::~CLQHardnessManager() { Release(); }

int CLQHardnessManager::Initialize(const CString& driverFolder, const CString& settingsFolder)
{
    return m_set.Initialize(driverFolder, settingsFolder);
}

int CLQHardnessManager::LoadDrivers(const CString& driverFolder, const CString& settingsFolder)
{
    return m_set.LoadDrivers(driverFolder, settingsFolder);
}

int CLQHardnessManager::LoadDeviceConfig() { return m_set.LoadList(); }

int CLQHardnessManager::LoadAllDrivers() { return m_set.LoadAll(); }

int CLQHardnessManager::Release() { return m_set.Release(); }

int CLQHardnessManager::SaveDeviceConfig() { return m_set.SaveActive(); }

int CLQHardnessManager::InitActiveDriver() { return m_set.InitActive(); }

int CLQHardnessManager::ReleaseActiveDriver() { return m_set.ReleaseActive(); }

int CLQHardnessManager::LoadActiveConfig() { return m_set.LoadActiveConfig(); }

int CLQHardnessManager::SetActiveDevice(CLQHardnessBase* device)
{
    m_set.SetActive(device);
    return 1;
}

int CLQHardnessManager::SetActiveDeviceByIndex(int index) { return SetActiveDevice(GetDevice(index)); }

int CLQHardnessManager::SetActiveDeviceByName(const CString& name)
{
    return SetActiveDevice(GetDevice(name));
}

LQCalibrationUnit CLQHardnessManager::GetActiveInputFormat() const
{
    const CLQHardnessStageConfig* config = GetActiveStageConfig();
    return config ? config->GetInputFormat() : LQCU_MM;
}

LQCalibrationUnit CLQHardnessManager::GetActiveOutputFormat() const
{
    const CLQHardnessStageConfig* config = GetActiveStageConfig();
    return config ? config->GetOutputFormat() : LQCU_MM;
}

CLQHardnessStageConfig* CLQHardnessManager::GetActiveStageConfig() const
{
    return GetActiveDevice() ? GetActiveDevice()->GetStageConfig() : nullptr;
}

CLQTurretConfig* CLQHardnessManager::GetActiveTurretConfig() const
{
    return GetActiveDevice() ? GetActiveDevice()->GetTurretConfig() : nullptr;
}

int CLQHardnessManager::InitSerial() { return GetActiveDevice() ? GetActiveDevice()->InitSerial() : 0; }

void CLQHardnessManager::DisableSerial()
{
    if (GetActiveDevice())
        GetActiveDevice()->DisableSerial();
}

LRESULT CLQHardnessManager::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return LQF_SendToManagerWnd(m_pManagerWnd, message, wParam, lParam);
}

CLQHardnessManager& LQF_GetHardnessManager()
{
    static CLQHardnessManager manager;
    return manager;
}
