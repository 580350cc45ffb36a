#include <lqappinfo/CLQAppInfo.h>

#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQFileOperation.h>
#include <lqbase/CLQPathName.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQSystemFolder.h>

#include <win32/ModuleName.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <limits.h>
#include <stdlib.h>

#include <string>

namespace {

constexpr char kDocumentFolder[] = "Document Folder";
constexpr char kDocumentMethod[] = "Document Method";
constexpr char kCaptureFolder[] = "Capture Folder";

// Module file names are cut at this length, as the program's own buffer is.
constexpr int kMaxModulePath = 512;

CString withFinalSlash(CString path)
{
    if (path.IsEmpty())
        return path;
    path.TrimRight('/');
    path += '/';
    return path;
}

// Short language names become part of a library file name: nothing that could leave the folder or change
// what is loaded gets through.
bool isPlainName(const CString& name)
{
    if (name.IsEmpty())
        return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

bool openRoot(CLQRegistry& reg, const CString& root)
{
    return !root.IsEmpty() && reg.OpenKey(CLQRegistry::HKeyCurrentUser, root) != 0;
}

// Stores one value under the suite's root key, when that key exists.
template <class T> void writeRootValue(const CString& root, LPCTSTR name, T value)
{
    CLQRegistry reg;
    if (openRoot(reg, root))
        reg.SetValue(name, value);
}

// One value under the suite's root key; `value` as it was when the key or the value is missing.
template <class T> T readRootValue(const CString& root, LPCTSTR name, T value)
{
    CLQRegistry reg;
    if (openRoot(reg, root))
        reg.GetValue(name, value);
    return value;
}

} // namespace

int CLQAppInfo::LoadDefaultInfo(LQProduct product)
{
    m_product = product;
    m_registryLanguage = "LANGUAGE";
    m_registryWindowLayout = "WINDOW LAYOUT";
    if (product != LQPRODUCT_QUENDAL)
        return 0;
    m_registryCompanyKey = "MORWENA";
    m_registryProductKey = "Quendal";
    m_registryTotalRootKey = "SOFTWARE\\" + m_registryCompanyKey + "\\" + m_registryProductKey;
    m_className = "7C49305B-5B92-442e-98DB-A162205E7C81";
    return 1;
}

void CLQAppInfo::SetPathsFromProgram(const CString& programPathName)
{
    m_appPathName = programPathName.Left(kMaxModulePath);
    m_appPath = CLQPathName::GetDrive(m_appPathName) + CLQPathName::GetPath(m_appPathName);
}

CString CLQAppInfo::ProgramTitle() const { return CLQPathName::GetName(m_appPathName); }

CString CLQAppInfo::FallbackDocumentPath() const
{
    // Without a documents folder the program's own folder holds the documents: a folder, so that the
    // subfolder getters still give folders.
    return m_appPath;
}

int CLQAppInfo::Initialize(HMODULE module)
{
    if (!module)
        return 0;
    char name[kMaxModulePath + 1] = {};
    if (GetModuleFileNameA(module, name, sizeof(name)) == 0)
        return 0;
    SetPathsFromProgram(CString(name));
    m_initialized = 1;

    InitDocumentFolderRegistry();

    if (m_documentPath.IsEmpty()) {
        CString documents;
        if (CLQSystemFolder::GetMyDocumentsFolder(documents) && !documents.IsEmpty()) {
            documents = withFinalSlash(documents);
            SetDocumentRegistry(documents);
            m_documentPath = documents + ProgramTitle() + "/";
        } else {
            m_documentPath = FallbackDocumentPath();
        }
    } else if (GetDocumentMethodRegistry() == 0) {
        m_documentPath = withFinalSlash(m_documentPath) + ProgramTitle() + "/";
    } else {
        m_documentPath = withFinalSlash(m_documentPath);
    }
    return 1;
}

int CLQAppInfo::Initialize(const CString& keyPath, const CString& valueName)
{
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, keyPath))
        return 0;
    CString programPathName;
    if (!reg.GetValue(valueName, programPathName))
        return 0;
    reg.CloseKey();

    SetPathsFromProgram(programPathName);
    m_initialized = 1;
    CString documents;
    if (CLQSystemFolder::GetMyDocumentsFolder(documents) && !documents.IsEmpty())
        m_documentPath = withFinalSlash(documents) + ProgramTitle() + "/";
    else
        m_documentPath = FallbackDocumentPath();
    return 1;
}

void CLQAppInfo::InitDocumentFolderRegistry()
{
    CLQRegistry reg;
    if (m_registryTotalRootKey.IsEmpty() ||
        !reg.CreateKey(CLQRegistry::HKeyCurrentUser, m_registryTotalRootKey))
        return;
    CString folder = m_documentPath;
    if (reg.GetValue(kDocumentFolder, folder)) {
        m_documentPath = folder;
    } else {
        reg.SetValue(kDocumentFolder, m_documentPath.GetString());
        reg.SetValue(kDocumentMethod, 0);
    }
    reg.CloseKey();
}

void CLQAppInfo::SetDocumentRegistry(const CString& folder)
{
    writeRootValue(m_registryTotalRootKey, kDocumentFolder, folder.GetString());
}

CString CLQAppInfo::GetDocumentRegistry() const
{
    return readRootValue(m_registryTotalRootKey, kDocumentFolder, CString());
}

void CLQAppInfo::SetDocumentMethodRegistry(int method)
{
    writeRootValue(m_registryTotalRootKey, kDocumentMethod, method);
}

int CLQAppInfo::GetDocumentMethodRegistry() const
{
    return readRootValue(m_registryTotalRootKey, kDocumentMethod, 0);
}

void CLQAppInfo::SetCaptureRegistry(const CString& folder)
{
    writeRootValue(m_registryTotalRootKey, kCaptureFolder, folder.GetString());
}

CString CLQAppInfo::GetCaptureRegistry() const
{
    CString folder = readRootValue(m_registryTotalRootKey, kCaptureFolder, CString());
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/')
        folder += '/';
    return folder;
}

CString CLQAppInfo::GetHelpPathName() const { return m_appPath + ProgramTitle() + ".pdf"; }

CString CLQAppInfo::GetEULAPathName() const { return m_appPath + "license.txt"; }

CString CLQAppInfo::GetVersionPathName() const { return m_appPath + "update.log"; }

CString CLQAppInfo::GetTypePath(const CString& subfolder, int document) const
{
    const CString& base = document ? m_documentPath : m_appPath;
    const CString path = base + subfolder;
    // Without a base the path would be relative to whatever the current folder is: create nothing there.
    if (!base.IsEmpty() && CLQFileOperation::Existence(path) == 0)
        CLQFileOperation::Create(path);
    return path;
}

CString CLQAppInfo::GetCapturePath(int document) const
{
    const CString folder = GetCaptureRegistry();
    if (!folder.IsEmpty() && CLQFileOperation::Existence(folder) == 1)
        return folder;
    return GetTypePath("Capture/", document);
}

int CLQAppInfo::GetSupportLanguageCount() { return LQF_GetLanguageInfo().GetLanguageInfoCount(); }

namespace {

// Steps shared by the resource-name and menu-text lookups: the UI folder with its languages loaded.
bool uiFolderWithLanguages(CString& uiFolder)
{
    if (!LQF_GetProductManager().IsGlobalAppInfoSet())
        return false;
    const CLQAppInfo& global = LQF_GetGlobalAppInfo();
    if (global.GetAppPath().IsEmpty())
        return false;
    uiFolder = global.GetUIPath(0);
    if (uiFolder.IsEmpty())
        return false;
    CLQLanguageInfo& languages = LQF_GetLanguageInfo();
    return languages.IsLanguageInfoLoaded() || languages.LoadLanguageInfo(uiFolder);
}

} // namespace

CString CLQAppInfo::GetUIPathName(const CString& modulePath, UINT languageId, int inUIFolder,
                                  int libraryExtension)
{
    CString uiFolder;
    if (!uiFolderWithLanguages(uiFolder))
        return CString();
    const CLQLanguageInfoItem item = LQF_GetLanguageInfo().GetItem(languageId);
    if (item.GetID() == CLQLanguageInfoItem::kNoLanguage || !isPlainName(item.GetName()))
        return CString();
    const CString base =
        inUIFolder ? uiFolder : CLQPathName::GetDrive(modulePath) + CLQPathName::GetPath(modulePath);
    const CString extension = libraryExtension ? CString(".so") : CLQPathName::GetExtension(modulePath);
    return base + CLQPathName::GetName(modulePath) + " " + item.GetName() + extension;
}

CString CLQAppInfo::GetLanguageMenuString(UINT languageId, UINT key)
{
    CString uiFolder;
    if (!uiFolderWithLanguages(uiFolder))
        return CString();
    return LQF_GetLanguageInfo().GetItem(languageId).GetMenuString(key);
}

namespace {

// Loads the file only when it is a regular file that, links resolved, lies inside the folder: a link may
// point anywhere.
HMODULE loadInside(const CString& folder, const CString& pathName)
{
    char folderReal[PATH_MAX];
    char fileReal[PATH_MAX];
    if (!realpath(folder.GetString(), folderReal) || !realpath(pathName.GetString(), fileReal))
        return nullptr;
    std::string inside(folderReal);
    if (inside.empty() || inside.back() != '/')
        inside += '/';
    if (std::string(fileReal).compare(0, inside.size(), inside) != 0)
        return nullptr;
    struct stat info
    {
    };
    if (stat(fileReal, &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    return static_cast<HMODULE>(dlopen(fileReal, RTLD_NOW | RTLD_LOCAL));
}

} // namespace

HMODULE CLQAppInfo::LoadUILibrary(const CString& modulePath, UINT languageId)
{
    const CString pathName = GetUIPathName(modulePath, languageId, 1, 1);
    if (pathName.IsEmpty())
        return nullptr;
    return loadInside(LQF_GetGlobalAppInfo().GetUIPath(0), pathName);
}

HMODULE CLQAppInfo::LoadLanguageLibrary(const CString& moduleName, UINT languageId, CString& pathName)
{
    pathName.Empty();
    if (!LQF_GetProductManager().IsGlobalAppInfoSet())
        return nullptr;
    const CString folder = LQF_GetGlobalAppInfo().GetAppPath();
    if (folder.IsEmpty())
        return nullptr;
    CString code;
    CLQLanguageInfo& languages = LQF_GetLanguageInfo();
    if (languages.IsLanguageInfoLoaded() || languages.LoadLanguageInfo(LQF_GetGlobalAppInfo().GetUIPath(0)))
        code = languages.GetItem(languageId).GetName();
    pathName = folder + moduleName + " " + code + ".so";
    const bool plainModule =
        !moduleName.IsEmpty() && moduleName.Find('/') < 0 && moduleName != "." && moduleName != "..";
    if (!isPlainName(code) || !plainModule)
        return nullptr;
    return loadInside(folder, pathName);
}
