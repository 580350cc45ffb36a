#pragma once
// Identity of the running product: registry root, program and document folders, caption and UI language.
// Paths use "/" and folder paths end in "/".

#include <lqappinfo/lqappinfo_export.h>

#include <lqappinfo/LQProduct.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQAPPINFO_EXPORT CLQAppInfo
{
public:
    CLQAppInfo() = default;
    CLQAppInfo(const CLQAppInfo&) = default;
    CLQAppInfo& operator=(const CLQAppInfo&) = default;
    virtual ~CLQAppInfo() = default;

    // Identity and value names of `product`; 0 for a product it does not know (after setting the product
    // and the value names).
    int LoadDefaultInfo(LQProduct product);
    // Paths from the module's file name, then the document folder (see InitDocumentFolderRegistry);
    // 0 for a null handle, leaving the record unchanged.
    int Initialize(HMODULE module);
    // Paths from a program file name held in a text value below HKEY_CURRENT_USER; 0 when it cannot be read.
    int Initialize(const CString& keyPath, const CString& valueName);
    // Creates the registry root when missing and takes "Document Folder" as the document path, writing
    // "Document Folder" (current document path) and "Document Method" 0 when it is absent.
    void InitDocumentFolderRegistry();

    LQProduct GetProduct() const { return m_product; }
    int IsInitialized() const { return m_initialized; }

    CString GetClassName() const { return m_className; }
    CString GetRegistryCompanyKey() const { return m_registryCompanyKey; }
    CString GetRegistryProductKey() const { return m_registryProductKey; }
    // SOFTWARE\<company>\<product>, always below HKEY_CURRENT_USER.
    CString GetRegistryTotalRootKey() const { return m_registryTotalRootKey; }
    CString GetRegistryLanguage() const { return m_registryLanguage; }
    CString GetRegistryWindowLayout() const { return m_registryWindowLayout; }
    void SetRegistryCompanyKey(const CString& key) { m_registryCompanyKey = key; }
    void SetRegistryProductKey(const CString& key) { m_registryProductKey = key; }
    // The root key is not rebuilt by the two setters above.
    void SetRegistryTotalRootKey(const CString& key) { m_registryTotalRootKey = key; }
    void SetRegistryLanguage(const CString& name) { m_registryLanguage = name; }
    void SetRegistryWindowLayout(const CString& name) { m_registryWindowLayout = name; }

    CString GetAppPathName() const { return m_appPathName; }
    CString GetAppPath() const { return m_appPath; }
    CString GetDocumentPath() const { return m_documentPath; }
    void SetDocumentPath(const CString& path) { m_documentPath = path; }
    CString GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption) { m_caption = caption; }
    UINT GetCurrentLanguage() const { return m_currentLanguage; }
    void SetCurrentLanguage(UINT languageId) { m_currentLanguage = languageId; }

    // "Document Folder", "Document Method" and "Capture Folder" below the registry root. Writes do nothing
    // when the root does not exist; reads give empty text or 0 then.
    void SetDocumentRegistry(const CString& folder);
    CString GetDocumentRegistry() const;
    void SetDocumentMethodRegistry(int method);
    int GetDocumentMethodRegistry() const;
    void SetCaptureRegistry(const CString& folder);
    // Adds a final "/" to a non-empty value that lacks one.
    CString GetCaptureRegistry() const;

    // Files in the program folder: <program name>.pdf, license.txt, update.log.
    CString GetHelpPathName() const;
    CString GetEULAPathName() const;
    CString GetVersionPathName() const;

    // Fixed subfolders, created when missing: flag 0 below the program folder, nonzero below the document
    // folder. A folder that cannot be created is returned all the same.
    CString GetUIPath(int document) const { return GetTypePath("UI/", document); }
    CString GetTempPath(int document) const { return GetTypePath("TEMP/", document); }
    CString GetAcquisitionPath(int document) const { return GetTypePath("Acquisition/", document); }
    CString GetStagePath(int document) const { return GetTypePath("Stage/", document); }
    CString GetHardnessPath(int document) const { return GetTypePath("Hardness/", document); }
    CString GetPlugInPath(int document) const { return GetTypePath("Plug-Ins/", document); }
    CString GetCalibrationPath(int document) const { return GetTypePath("Calibration/", document); }
    CString GetReportPath(int document) const { return GetTypePath("Report/", document); }
    CString GetImagePath(int document) const { return GetTypePath("Image/", document); }
    // The "Capture Folder" value when it names an existing folder, else the "Capture/" subfolder.
    CString GetCapturePath(int document) const;
    CString GetConfigPath(int document) const { return GetTypePath("Config/", document); }
    CString GetToolPath(int document) const { return GetTypePath("Tools/", document); }
    CString GetCodecPath(int document) const { return GetTypePath("Codec/", document); }
    CString GetDBPath(int document) const { return GetTypePath("Database/", document); }

    // Number of languages of the process-wide list.
    static int GetSupportLanguageCount();
    // File name of a module's resource library for a language: <folder><module name> <short name><ext>,
    // folder = the program's "UI/" folder when `inUIFolder` is nonzero, else the module's folder;
    // ext = ".so" when `libraryExtension` is nonzero, else the module's own. Empty when no product is
    // selected, no languages load, the language is unknown or its short name is not a plain name
    // (letters, digits, "_", "-").
    static CString GetUIPathName(const CString& modulePath, UINT languageId, int inUIFolder,
                                 int libraryExtension);
    // Text `key` of the language's ".lf" file; empty when it cannot be found.
    static CString GetLanguageMenuString(UINT languageId, UINT key);
    // Loads the module's resource library for the language from the "UI/" folder; null when there is none
    // or when the file resolves to a place outside that folder (a link out of it). Free with FreeLibrary
    // or dlclose.
    static HMODULE LoadUILibrary(const CString& modulePath, UINT languageId);
    // Loads a library of the program that exists once per language, such as the print library:
    // <program folder><module name> <language code>.so. `pathName` receives that path (empty without a
    // program folder). Null when the code is not a plain name (as above), the file is not a
    // regular file or, links resolved, lies outside the program folder, or it does not load.
    static HMODULE LoadLanguageLibrary(const CString& moduleName, UINT languageId, CString& pathName);

protected:
    CString GetTypePath(const CString& subfolder, int document) const;

private:
    void SetPathsFromProgram(const CString& programPathName);
    CString FallbackDocumentPath() const;
    CString ProgramTitle() const;

    LQProduct m_product = LQPRODUCT_NONE;
    int m_initialized = 0;
    CString m_className;
    CString m_registryCompanyKey;
    CString m_registryProductKey;
    CString m_registryTotalRootKey;
    CString m_registryLanguage;
    CString m_registryWindowLayout;
    CString m_appPathName;
    CString m_appPath;
    CString m_documentPath;
    CString m_caption;
    UINT m_currentLanguage = 9;
};
