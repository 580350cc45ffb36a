#include <lqstagemanager/CLQStageManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/LQStageDriverList.h>

#include <mfcwnd/CWnd.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>
#include <win32/Message.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

// The folder with trailing separators removed and one "/" appended.
CString withSeparator(const CString& folder)
{
    std::string text = folder.GetString();
    while (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return CString((text + "/").c_str());
}

bool othersMayWrite(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) != 0 || (st.st_mode & S_IWOTH) != 0;
}

// The real path of `name` inside `folder` when it is a regular file there (no link leads out of it).
std::string resolvedInside(const std::string& folder, const std::string& name)
{
    char* realFolder = ::realpath(folder.c_str(), nullptr);
    if (!realFolder)
        return std::string();
    const std::string base = std::string(realFolder) + "/";
    std::free(realFolder);
    char* realFile = ::realpath((base + name).c_str(), nullptr);
    if (!realFile)
        return std::string();
    const std::string file = realFile;
    std::free(realFile);
    struct stat st
    {
    };
    if (file.compare(0, base.size(), base) != 0 || file.find('/', base.size()) != std::string::npos ||
        ::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::string();
    if (othersMayWrite(base) || othersMayWrite(file))
        return std::string();
    return file;
}

} // namespace

CLQStageManager::CLQStageManager() = default;

CLQStageManager::~CLQStageManager()
{
    if (m_nInitialized)
        Release();
}

CLQStageBase* CLQStageManager::loadDriver(const CString& fileName)
{
    if (!LQF_IsPlainFileName(fileName))
        return nullptr;
    const std::string path = resolvedInside(m_strDriverFolder.GetString(), fileName.GetString());
    if (path.empty())
        return nullptr;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return nullptr;
    auto factory = reinterpret_cast<LQGetStageDriverProc>(::dlsym(module, LQSTAGE_DRIVER_EXPORT_NAME));
    CLQStageBase* device = factory ? factory() : nullptr;
    if (!device) {
        ::dlclose(module);
        return nullptr;
    }
    // A driver's library stays loaded for the life of the process: its device lives as long.
    device->SetFileName(fileName);
    return device;
}

int CLQStageManager::LoadDrivers(const CString& driverFolder, const CString& settingsFolder)
{
    m_strDriverFolder = withSeparator(driverFolder);
    m_strSettingsFolder = withSeparator(settingsFolder);
    if (!LoadConfig())
        LoadAllDrivers();
    return m_drivers.empty() ? 0 : 1;
}

int CLQStageManager::LoadConfig()
{
    std::vector<CString> fileNames;
    if (!LQF_ReadStageDriverList((m_strDriverFolder + "StageDevice.cfg").GetString(), fileNames))
        return 0;
    m_drivers.clear();
    m_pActiveDriver = nullptr;
    for (const CString& fileName : fileNames)
        if (CLQStageBase* device = loadDriver(fileName))
            m_drivers.push_back(device);
    if (m_drivers.empty())
        return 0;

    if (std::FILE* fp = std::fopen((m_strSettingsFolder + "ActiveStage").GetString(), "r")) {
        char line[1024];
        if (std::fgets(line, sizeof line, fp)) {
            std::string name = line;
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
                name.pop_back();
            SetActiveStageByName(CString(name.c_str()));
        }
        std::fclose(fp);
    }
    return 1;
}

int CLQStageManager::LoadAllDrivers()
{
    m_drivers.clear();
    m_pActiveDriver = nullptr;
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_strDriverFolder.GetString(), error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".so" &&
            entry.symlink_status(error).type() == std::filesystem::file_type::regular)
            names.push_back(path.filename().string());
        if (static_cast<int>(names.size()) >= kMaxStageDrivers)
            break;
    }
    for (const std::string& name : names)
        if (CLQStageBase* device = loadDriver(CString(name.c_str())))
            m_drivers.push_back(device);
    return GetCount();
}

int CLQStageManager::Initialize(const CString& driverFolder, const CString& settingsFolder)
{
    if (!LoadDrivers(driverFolder, settingsFolder))
        return 0;
    m_nInitialized = 1;
    if (!m_pActiveDriver)
        return 0;
    if (!m_pActiveDriver->LoadConfig(m_strSettingsFolder))
        return 0;
    m_pActiveDriver->Initialize();
    return 1;
}

int CLQStageManager::Release()
{
    if (!m_nInitialized)
        return 0;
    SaveConfig();
    if (m_pActiveDriver && m_pActiveDriver->Release())
        m_pActiveDriver = nullptr;
    m_nInitialized = 0;
    return 1;
}

int CLQStageManager::SaveConfig()
{
    const CString name = m_pActiveDriver ? m_pActiveDriver->GetName() : CString();
    const std::string path = (m_strSettingsFolder + "ActiveStage").GetString();
    return win32::ReplaceFile(path, std::string_view(name.GetString(), name.GetLength())) == ERROR_SUCCESS
               ? 1
               : 0;
}

int CLQStageManager::InitActiveDriver() { return m_pActiveDriver ? m_pActiveDriver->Initialize() : 0; }

int CLQStageManager::ReleaseActiveDriver()
{
    if (!m_pActiveDriver || !m_pActiveDriver->Release())
        return 0;
    m_pActiveDriver = nullptr;
    return 1;
}

int CLQStageManager::LoadActiveConfig()
{
    return m_pActiveDriver ? m_pActiveDriver->LoadConfig(m_strSettingsFolder) : 0;
}

CLQStageBase* CLQStageManager::GetStage(int index) const
{
    return index >= 0 && index < GetCount() ? m_drivers[index] : nullptr;
}

CLQStageBase* CLQStageManager::GetStage(const CString& name) const
{
    for (CLQStageBase* device : m_drivers)
        if (device->GetName() == name)
            return device;
    return nullptr;
}

int CLQStageManager::SetActiveStage(CLQStageBase* stage)
{
    m_pActiveDriver = stage;
    return 1;
}

int CLQStageManager::SetActiveStageByIndex(int index) { return SetActiveStage(GetStage(index)); }

int CLQStageManager::SetActiveStageByName(const CString& name) { return SetActiveStage(GetStage(name)); }

LQCalibrationUnit CLQStageManager::GetActiveInputFormat() const
{
    const CLQStageConfig* config = m_pActiveDriver ? m_pActiveDriver->GetActiveConfig() : nullptr;
    return config ? config->GetInputFormat() : LQCU_MM;
}

LQCalibrationUnit CLQStageManager::GetActiveOutputFormat() const
{
    const CLQStageConfig* config = m_pActiveDriver ? m_pActiveDriver->GetActiveConfig() : nullptr;
    return config ? config->GetOutputFormat() : LQCU_MM;
}

LRESULT CLQStageManager::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_pManagerWnd || !m_pManagerWnd->GetSafeHwnd())
        return -1;
    return ::SendMessage(m_pManagerWnd->GetSafeHwnd(), message, wParam, lParam);
}

CLQStageManager& LQF_GetStageManager()
{
    static CLQStageManager manager;
    return manager;
}
