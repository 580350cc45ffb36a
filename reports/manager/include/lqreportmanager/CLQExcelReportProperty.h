#pragma once
// One Excel grid report entry: a grid model ("*.ses") and the workbook it fills (folder, prefix, suffix,
// optional model workbook, sheet).

#include <lqreportmanager/lqreportmanager_export.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQREPORTMANAGER_EXPORT CLQExcelReportProperty
{
public:
    static constexpr const char* kRootName = "Excel Report Property";
    static constexpr const char* kFileHeader = "Excel Report Property File";

    // The eight attributes on `element`; a missing key keeps the member. 1 (0 for a null element).
    int Read(const CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;
    // Single-entry file: root "Excel Report Property" with the "File Header" and the attributes. Read
    // gives 0 (entry unchanged) for a file that does not read or has another header.
    int Read(const CString& path);
    int Write(const CString& path) const;
    // 0 valid; with the model workbook in use 1 no model path, 2 no such file; 3 no sheet name; 4 no grid
    // model path, 5 no such file.
    int CheckValid() const;

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    CString GetFolder() const { return m_strFolder; }
    void SetFolder(const CString& folder) { m_strFolder = folder; }
    CString GetPrefix() const { return m_strPrefix; }
    void SetPrefix(const CString& prefix) { m_strPrefix = prefix; }
    unsigned int GetSuffixMode() const { return m_nSuffixMode; }
    void SetSuffixMode(unsigned int mode) { m_nSuffixMode = mode; }
    int IsUseModelFile() const { return m_bUseModelFile; }
    void SetUseModelFile(int use) { m_bUseModelFile = use; }
    CString GetModelFilePath() const { return m_strModelFilePath; }
    void SetModelFilePath(const CString& path) { m_strModelFilePath = path; }
    CString GetSheetName() const { return m_strSheetName; }
    void SetSheetName(const CString& name) { m_strSheetName = name; }
    CString GetExcelGridScriptFilePath() const { return m_strGridScriptFilePath; }
    void SetExcelGridScriptFilePath(const CString& path) { m_strGridScriptFilePath = path; }

    bool operator==(const CLQExcelReportProperty& other) const;
    bool operator!=(const CLQExcelReportProperty& other) const { return !(*this == other); }

private:
    template <class Field, class... Self> static void VisitKeys(Field field, Self&... s);

    CString m_strName;
    CString m_strFolder;
    CString m_strPrefix;
    unsigned int m_nSuffixMode = 0;
    int m_bUseModelFile = 0;
    CString m_strModelFilePath;
    CString m_strSheetName;
    CString m_strGridScriptFilePath;
};
