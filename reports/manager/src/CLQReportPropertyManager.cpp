#include <lqreportmanager/CLQReportPropertyManager.h>

#include <lqreportmanager/CLQHardnessReportSettingProperty.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQFileOperation.h>
#include <lqbase/CLQRegistry.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRegistryKey = "\\ReportProperty Window\\ReportSetting";
constexpr const char* kRegistryValue = "Last Report Property File";

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isRptName(const std::string& name)
{
    return name.size() > 4 && lower(name.substr(name.size() - 4)) == ".rpt";
}

// An absolute report folder ending in "/"; empty while the application information knows no folders, so
// nothing is read or written relative to whatever the current folder is.
std::string reportFolder(int documentFolder)
{
    const std::string folder = LQF_GetGlobalAppInfo().GetReportPath(documentFolder).GetString();
    if (folder.empty() || folder.front() != '/' || folder.back() != '/')
        return std::string();
    return folder;
}

struct FolderEntry
{
    std::string name;
    std::string path;
    bool regular;
};

// The ".rpt" entries of a folder, sorted by name so every run sees them in one order.
std::vector<FolderEntry> rptEntries(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isRptName(name))
            continue;
        std::error_code statusError;
        const bool regular = fs::symlink_status(it->path(), statusError).type() == fs::file_type::regular;
        entries.push_back({name, it->path().string(), regular && !statusError});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

bool readsAsSetting(const std::string& path)
{
    CLQReportSettingProperty probe;
    return probe.Read(CString(path)) != 0;
}

bool isBracedGuid(const std::string& text)
{
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return false;
    for (std::size_t i = 1; i < 37; ++i) {
        const bool hyphen = i == 9 || i == 14 || i == 19 || i == 24;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

bool parseGuid(const std::string& text, CLQGUID& id)
{
    if (!isBracedGuid(text))
        return false;
    id.FromString(text.c_str());
    return true;
}

bool insideFolder(const std::string& path, const std::string& folder)
{
    return fs::path(path).lexically_normal().parent_path() ==
           fs::path(folder).lexically_normal().parent_path();
}

} // namespace

CLQReportPropertyManager::CLQReportPropertyManager()
{
    // The application information must outlive the save at exit.
    LQF_GetGlobalAppInfo();
}

CLQReportPropertyManager::~CLQReportPropertyManager()
{
    if (m_hasRead) {
        DeleteAllPropertyFiles();
        Write();
    }
    for (CLQReportSettingProperty* setting : m_settings)
        delete setting;
}

void CLQReportPropertyManager::Initialize(LQReportType type)
{
    m_reportType = type;
    Read(1);
}

int CLQReportPropertyManager::Read(int documentFolder)
{
    if (m_reportType != LQREPORT_NORMAL && m_reportType != LQREPORT_HARDNESS)
        return GetPropertyCount();
    const std::string folder = reportFolder(documentFolder);
    if (folder.empty())
        return GetPropertyCount();
    m_hasRead = true;
    for (const FolderEntry& entry : rptEntries(folder)) {
        // A second read keeps the settings it already holds (callers may point at them) and adds no copies.
        const bool held = std::any_of(m_files.begin(), m_files.end(),
                                      [&](const auto& file) { return file.second == entry.path; });
        if (!entry.regular || held)
            continue;
        CLQReportSettingProperty* setting = CreateNewReportProperty();
        if (setting->Read(CString(entry.path))) {
            m_settings.push_back(setting);
            m_files[setting] = entry.path;
        } else {
            delete setting;
        }
    }
    if (documentFolder && m_settings.empty())
        Read(0);
    CLQGUID id;
    if (ReadActivePropertyFile(CString(folder + kActiveFileName), id))
        m_currentID = id;
    return GetPropertyCount();
}

int CLQReportPropertyManager::Write()
{
    const std::string folder = reportFolder(1);
    if (folder.empty())
        return 0;
    std::set<std::string> taken;
    std::vector<std::string> removable = m_marked;
    for (const FolderEntry& entry : rptEntries(folder)) {
        // What did not read as a setting, and folders, keep their names.
        if (!entry.regular || !readsAsSetting(entry.path))
            taken.insert(lower(entry.name));
    }
    std::set<std::string> written;
    std::map<const CLQReportSettingProperty*, std::string> files;
    bool ok = true;
    for (const CLQReportSettingProperty* setting : m_settings) {
        // A setting added twice is one file.
        if (files.count(setting))
            continue;
        std::string name;
        if (IsPlainFileName(setting->GetName()))
            name = std::string(setting->GetName().GetString()) + ".rpt";
        if (name.empty() || taken.count(lower(name))) {
            const std::string id = setting->GetID().ToString().GetString();
            name = id + ".rpt";
            for (int n = 1; taken.count(lower(name)); ++n)
                name = id + "-" + std::to_string(n) + ".rpt";
        }
        taken.insert(lower(name));
        const std::string path = folder + name;
        if (!insideFolder(path, folder) || !setting->Write(CString(path))) {
            ok = false;
            continue;
        }
        const auto earlier = m_files.find(setting);
        if (earlier != m_files.end() && earlier->second != path && insideFolder(earlier->second, folder))
            removable.push_back(earlier->second);
        files[setting] = path;
        written.insert(path);
    }
    if (!m_currentID.IsEmpty()) {
        const std::string text = m_currentID.ToString().GetString();
        ok = win32::ReplaceFile(folder + kActiveFileName, text) == ERROR_SUCCESS && ok;
    }
    for (const auto& [setting, path] : files)
        m_files[setting] = path;
    if (!ok)
        return 0;
    for (const std::string& path : removable) {
        if (written.count(path) || !insideFolder(path, folder))
            continue;
        std::error_code error;
        fs::remove(path, error);
    }
    m_marked.clear();
    return 1;
}

int CLQReportPropertyManager::DeleteAllPropertyFiles()
{
    const std::string folder = reportFolder(1);
    if (folder.empty())
        return 0;
    int count = 0;
    for (const FolderEntry& entry : rptEntries(folder)) {
        if (!entry.regular || !readsAsSetting(entry.path))
            continue;
        if (std::find(m_marked.begin(), m_marked.end(), entry.path) == m_marked.end())
            m_marked.push_back(entry.path);
        ++count;
    }
    return count;
}

int CLQReportPropertyManager::GetVisiblePropertyCount() const
{
    return static_cast<int>(std::count_if(m_settings.begin(), m_settings.end(),
                                          [](const CLQReportSettingProperty* s) { return s && s->IsUse(); }));
}

CLQReportSettingProperty* CLQReportPropertyManager::GetReportProperty(int i) const
{
    return i >= 0 && i < GetPropertyCount() ? m_settings[static_cast<std::size_t>(i)] : nullptr;
}

CLQReportSettingProperty* CLQReportPropertyManager::GetReportProperty(const CLQGUID& id) const
{
    for (CLQReportSettingProperty* setting : m_settings) {
        if (setting && setting->GetID() == id)
            return setting;
    }
    return nullptr;
}

void CLQReportPropertyManager::SetCurrentProperty(const CLQReportSettingProperty* setting)
{
    if (setting)
        m_currentID = setting->GetID();
}

int CLQReportPropertyManager::AddProperty(CLQReportSettingProperty* setting)
{
    if (!setting)
        return GetPropertyCount();
    m_settings.push_back(setting);
    return GetPropertyCount() - 1;
}

int CLQReportPropertyManager::DeleteProperty(int i)
{
    if (i < 0 || i >= GetPropertyCount())
        return 0;
    CLQReportSettingProperty* setting = m_settings[static_cast<std::size_t>(i)];
    if (!setting)
        return GetPropertyCount();
    DeletePropertyFile(setting);
    m_files.erase(setting);
    m_settings.erase(m_settings.begin() + i);
    // The same setting may have been added twice; it is freed once it is no longer held.
    if (std::find(m_settings.begin(), m_settings.end(), setting) == m_settings.end())
        delete setting;
    return GetPropertyCount();
}

int CLQReportPropertyManager::DeleteProperty(CLQReportSettingProperty* setting)
{
    if (!setting)
        return 0;
    const auto it = std::find(m_settings.begin(), m_settings.end(), setting);
    if (it == m_settings.end())
        return GetPropertyCount();
    return DeleteProperty(static_cast<int>(it - m_settings.begin()));
}

int CLQReportPropertyManager::DeletePropertyFile(const CLQReportSettingProperty* setting)
{
    const auto it = setting ? m_files.find(setting) : m_files.end();
    const std::string folder = reportFolder(1);
    if (it == m_files.end() || folder.empty() || !insideFolder(it->second, folder))
        return 0;
    CLQFileOperation operation;
    operation.SetSlientMode(1);
    if (!operation.Delete(nullptr, it->second.c_str(), TRUE, TRUE))
        return 0;
    m_marked.erase(std::remove(m_marked.begin(), m_marked.end(), it->second), m_marked.end());
    m_files.erase(it);
    return 1;
}

int CLQReportPropertyManager::SaveLastPropertyName(const CLQReportSettingProperty* setting)
{
    if (!setting)
        return 0;
    CLQRegistry registry;
    const CString key = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + kRegistryKey;
    if (!registry.CreateKey(CLQRegistry::HKeyCurrentUser, key))
        return 0;
    return registry.SetValue(kRegistryValue, setting->GetID().ToString().GetString());
}

CLQGUID CLQReportPropertyManager::GetLastPropertySelectedProperty() const
{
    CLQGUID id;
    CLQRegistry registry;
    const CString key = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + kRegistryKey;
    CString text;
    if (registry.OpenKey(CLQRegistry::HKeyCurrentUser, key) && registry.GetValue(kRegistryValue, text))
        parseGuid(text.GetString(), id);
    return id;
}

int CLQReportPropertyManager::ReadActivePropertyFile(const CString& path, CLQGUID& id)
{
    std::FILE* file = std::fopen(path.GetString(), "rb");
    if (!file)
        return 0;
    char bytes[64];
    const std::size_t size = std::fread(bytes, 1, sizeof(bytes), file);
    std::fclose(file);
    std::string text(bytes, size);
    text = text.substr(0, text.find_first_of("\r\n"));
    return parseGuid(text, id) ? 1 : 0;
}

bool CLQReportPropertyManager::IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > kMaxNameBytes || name == "." || name == "..")
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return false;
    }
    return true;
}

CString CLQReportPropertyManager::GetPropertyFilePath(const CLQReportSettingProperty* setting) const
{
    const auto it = m_files.find(setting);
    return it == m_files.end() ? CString() : CString(it->second);
}

CLQReportSettingProperty* CLQReportPropertyManager::CreateNewReportProperty() const
{
    switch (m_reportType) {
    case LQREPORT_NORMAL:
        return new CLQReportSettingProperty;
    case LQREPORT_HARDNESS:
        return new CLQHardnessReportSettingProperty;
    }
    return nullptr;
}

CLQReportPropertyManager& LQF_GetReportPropertyManager()
{
    static CLQReportPropertyManager manager;
    return manager;
}
