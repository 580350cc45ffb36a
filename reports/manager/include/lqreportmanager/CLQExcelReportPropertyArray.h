#pragma once
// The Excel grid report entries, stored in "<folder>ExcelGridProperty.erp": root "Excel Report Property"
// (no "File Header"), one child per entry named by its index.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/CLQExcelReportProperty.h>

#include <mfc/CArray.h>
#include <mfc/CString.h>

class LQREPORTMANAGER_EXPORT CLQExcelReportPropertyArray : public CArray<CLQExcelReportProperty>
{
public:
    static constexpr const char* kFileName = "ExcelGridProperty.erp";

    CLQExcelReportPropertyArray() = default;
    ~CLQExcelReportPropertyArray() override = default;

    // Adds a final "/" when the folder ends in no separator ("\" counts as one). Without a folder the
    // file is neither read nor written.
    void SetFolder(const CString& folder);
    CString GetFolder() const { return m_strFolder; }
    CString GetFilePath() const { return m_strFolder + kFileName; }
    // Appends the file's entries behind those held; 0 (list unchanged) when the file does not read.
    int Read();
    // Replaces the file atomically; 0 when it cannot be written.
    int Write() const;
    int GetSelectIndex() const { return m_nSelectIndex; }
    void SetSelectIndex(int index) { m_nSelectIndex = index; }

private:
    CString m_strFolder;
    int m_nSelectIndex = -1;
};
