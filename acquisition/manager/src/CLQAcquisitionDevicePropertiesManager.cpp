#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>

#include "LQAcqArchive.h"
#include "LQAcqPluginModule.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

// Sets in one file beyond any use; the rest of a larger file is left unread.
constexpr int kMaxSets = 1024;

bool fileExists(const CString& path)
{
    struct stat st
    {
    };
    return ::stat(path.GetString(), &st) == 0;
}

} // namespace

CLQAcquisitionDevicePropertiesManager& LQF_GetAcquisitionDevicePropertiesManager()
{
    static CLQAcquisitionDevicePropertiesManager manager;
    return manager;
}

CLQAcquisitionDevicePropertiesManager::~CLQAcquisitionDevicePropertiesManager() { ReleaseAll(); }

CLQAcquisitionDeviceProperties* CLQAcquisitionDevicePropertiesManager::GetDeviceProperties(int index) const
{
    return index >= 0 && index < GetDevicePropertiesCount() ? m_sets[static_cast<std::size_t>(index)]
                                                            : nullptr;
}

CLQAcquisitionDeviceProperties*
CLQAcquisitionDevicePropertiesManager::GetDeviceProperties(const CLQGUID& id) const
{
    for (CLQAcquisitionDeviceProperties* set : m_sets)
        if (set->m_ID == id)
            return set;
    return nullptr;
}

CLQAcquisitionDeviceProperty* CLQAcquisitionDevicePropertiesManager::GetCurrentDeviceProperty() const
{
    return m_pCurrent ? m_pCurrent->GetCurrentDeviceProperty() : nullptr;
}

int CLQAcquisitionDevicePropertiesManager::GetCurrentDevicePropertiesIndex() const
{
    for (std::size_t i = 0; i < m_sets.size(); ++i)
        if (m_sets[i]->m_ID == m_currentID)
            return static_cast<int>(i);
    return -1;
}

void CLQAcquisitionDevicePropertiesManager::SetCurrentDeviceProperties(const CLQGUID& id)
{
    LQAcqLock lock(m_lock);
    CLQAcquisitionDeviceProperties* set = GetDeviceProperties(id);
    if (!set && !m_sets.empty())
        set = m_sets.front();
    if (!set) {
        m_currentID = id;
        m_pCurrent = nullptr;
        return;
    }
    m_currentID = set->m_ID;
    m_pCurrent = set;
    set->SetCurrentDeviceProperty(-1);
}

void CLQAcquisitionDevicePropertiesManager::SetCurrentDeviceProperties(int index)
{
    if (CLQAcquisitionDeviceProperties* set = GetDeviceProperties(index))
        SetCurrentDeviceProperties(set->m_ID);
}

void CLQAcquisitionDevicePropertiesManager::CreateNewDeviceProperties(const CString& name)
{
    const LQAcqPluginModule& plugin = LQF_AcqPlugin();
    if (!plugin.IsLoaded() || !plugin.Find<LQAcqGetDeviceCountFn>("ACQ_GetDeviceCount"))
        return;
    auto* set = new CLQAcquisitionDeviceProperties;
    const int count = plugin.DeviceCount();
    for (int i = 0; i < count; ++i) {
        if (!name.IsEmpty())
            set->m_strName = name;
        set->CreateNewDevice(name);
    }
    LQAcqLock lock(m_lock);
    m_sets.push_back(set);
}

void CLQAcquisitionDevicePropertiesManager::Delete(const CLQGUID& id)
{
    {
        LQAcqLock lock(m_lock);
        for (auto it = m_sets.begin(); it != m_sets.end(); ++it)
            if ((*it)->m_ID == id) {
                CLQAcquisitionDeviceProperties* set = *it;
                m_sets.erase(it);
                if (m_pCurrent == set)
                    m_pCurrent = nullptr;
                delete set;
                break;
            }
    }
    SetCurrentDeviceProperties(m_sets.empty() ? CLQGUID() : m_sets.front()->m_ID);
}

void CLQAcquisitionDevicePropertiesManager::Delete(int index)
{
    if (CLQAcquisitionDeviceProperties* set = GetDeviceProperties(index))
        Delete(CLQGUID(set->m_ID));
}

int CLQAcquisitionDevicePropertiesManager::ApplyCurrentDeviceProperties()
{
    const LQAcqPluginModule& plugin = LQF_AcqPlugin();
    CLQAcquisitionDeviceProperty* property = GetCurrentDeviceProperty();
    if (!plugin.IsLoaded() || !property)
        return 0;
    auto setProperty = plugin.Find<LQAcqSetPropertyFn>("ACQ_SetProperty");
    if (!setProperty)
        return 1;
    CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
    const int mode = manager.GetCurrentMode();
    manager.StopVideo();
    setProperty(property, m_pCurrent->m_nCurrentDevice);
    if (mode == LQACQ_MODE_PLAY)
        manager.PlayVideo();
    return 1;
}

void CLQAcquisitionDevicePropertiesManager::ConnectUpdateCallback()
{
    if (auto connect = LQF_AcqPlugin().Find<LQAcqSetUpdateNotifyFn>("ACQ_SetUpdatePropertyNotify"))
        connect(&CLQAcquisitionDevicePropertiesManager::UpdatePropertyNotify);
}

int CLQAcquisitionDevicePropertiesManager::UpdatePropertyNotify(CLQAcquisitionDeviceProperty* property)
{
    CLQAcquisitionDevicePropertiesManager& self = LQF_GetAcquisitionDevicePropertiesManager();
    LQAcqLock lock(self.m_lock);
    CLQAcquisitionDeviceProperty* current = self.GetCurrentDeviceProperty();
    if (!current || !property)
        return 0;
    const CLQGUID id = current->m_ID;
    *current = *property;
    current->m_ID = id;
    return 1;
}

int CLQAcquisitionDevicePropertiesManager::Save(const CString& path)
{
    LQAcqLock lock(m_lock);
    if (m_sets.empty())
        return 1;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("");
    LQAcqArchive::WriteText(root, "FileHeader", kFileHeader);
    LQArchiveFields::Write(root, "ID", m_currentID);
    CLQArchiveElement* sets = root->AddChild("Proeprty");
    for (std::size_t i = 0; i < m_sets.size(); ++i)
        m_sets[i]->Write(sets->AddChild(std::to_string(i).c_str()));
    // The damaged file was copied aside when it was opened; the write replaces it through a temporary
    // file, so a save that fails or is killed still leaves a settings file.
    if (!archive.Write(path.GetString()))
        return 0;
    if (m_damagedFile == path)
        m_damagedFile.Empty();
    return 1;
}

int CLQAcquisitionDevicePropertiesManager::Save()
{
    if (!LQF_AcqPlugin().IsLoaded())
        return 0;
    const CString name = CLQAcquisitionDeviceProperties::GetConfigurationFileName();
    if (name.IsEmpty())
        return 0;
    return Save(LQF_GetAcquisitionServerInfo().GetPropertyPath() + name);
}

int CLQAcquisitionDevicePropertiesManager::Open(const CString& path)
{
    const int whole = OpenFile(path, true);
    // Kept before the next save replaces it: what the user may still recover from it.
    if (!m_damagedFile.IsEmpty())
        CLQArchiveManager::KeepDamagedCopy(m_damagedFile.GetString());
    return whole;
}

int CLQAcquisitionDevicePropertiesManager::OpenFile(const CString& path, bool apply)
{
    ReleaseAll();
    m_damagedFile.Empty();
    bool whole = false;
    CLQArchiveManager archive;
    const bool exists = fileExists(path);
    if (exists && archive.ReadWhole(path.GetString()) > 0) {
        CLQArchiveElement* root = archive.GetRootElement("");
        CString header;
        if (root && LQArchiveValues::ReadText(root, "FileHeader", header) && header == kFileHeader) {
            CLQGUID id;
            LQArchiveFields::Read(root, "ID", id);
            m_currentID = id;
            whole = true;
            if (const CLQArchiveElement* sets = root->GetChild("Proeprty")) {
                LQAcqLock lock(m_lock);
                for (int i = 0; i < sets->GetChildCount(); ++i) {
                    if (static_cast<int>(m_sets.size()) >= kMaxSets) {
                        whole = false;
                        break;
                    }
                    auto* set = new CLQAcquisitionDeviceProperties;
                    if (set->Read(sets->GetChild(i))) {
                        m_sets.push_back(set);
                    } else {
                        // One damaged set costs only itself.
                        delete set;
                        whole = false;
                    }
                }
            }
            if (m_sets.empty())
                whole = false;
        }
    }
    if (exists && !whole)
        m_damagedFile = path;
    if (m_sets.empty()) {
        CreateNewDeviceProperties(CString());
        SetCurrentDeviceProperties(m_sets.empty() ? CLQGUID() : m_sets.front()->m_ID);
    } else {
        SetCurrentDeviceProperties(m_currentID);
    }
    if (apply)
        ApplyCurrentDeviceProperties();
    return m_damagedFile.IsEmpty() ? 1 : 0;
}

int CLQAcquisitionDevicePropertiesManager::Import(const CString& path)
{
    // A missing or unreadable file imports nothing: no fall-back set is added and the camera keeps its
    // settings.
    if (!fileExists(path))
        return 0;
    CLQAcquisitionDevicePropertiesManager source;
    if (!source.OpenFile(path, false)) {
        source.ReleaseAll();
        return 0;
    }
    for (CLQAcquisitionDeviceProperties* from : source.m_sets) {
        auto* set = new CLQAcquisitionDeviceProperties;
        *set = *from;
        set->m_ID.Create();
        LQAcqLock lock(m_lock);
        m_sets.push_back(set);
    }
    source.ReleaseAll();
    // The current set does not change; it is pushed to the camera once more.
    ApplyCurrentDeviceProperties();
    return 1;
}

int CLQAcquisitionDevicePropertiesManager::ReadRecentProperty()
{
    const CString name = CLQAcquisitionDeviceProperties::GetConfigurationFileName();
    Open(name.IsEmpty() ? CString() : LQF_GetAcquisitionServerInfo().GetPropertyPath() + name);
    return 1;
}

int CLQAcquisitionDevicePropertiesManager::ReleaseAll()
{
    LQAcqLock lock(m_lock);
    for (CLQAcquisitionDeviceProperties* set : m_sets)
        delete set;
    m_sets.clear();
    m_pCurrent = nullptr;
    return 1;
}
