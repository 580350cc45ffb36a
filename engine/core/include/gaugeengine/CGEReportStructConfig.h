#pragma once
// Where the report program writes: an existing workbook, a template workbook, the sheet and the data sheet.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEReportStructConfig
{
public:
    void SetExcelPathName(const CString& path) { m_strExcelPathName = path; }
    CString GetExcelPathName() const { return m_strExcelPathName; }
    void SetExcelModelPathName(const CString& path) { m_strExcelModelPathName = path; }
    CString GetExcelModelPathName() const { return m_strExcelModelPathName; }
    void SetExcelSheetName(const CString& name) { m_strExcelSheetName = name; }
    CString GetExcelSheetName() const { return m_strExcelSheetName; }
    void SetExcelDataSheetName(const CString& name) { m_strExcelDataSheetName = name; }
    CString GetExcelDataSheetName() const { return m_strExcelDataSheetName; }

    // The CONFIG element, one tab in; an empty text gives no line.
    CString GetXMLString() const;

private:
    CString m_strExcelPathName;
    CString m_strExcelModelPathName;
    CString m_strExcelSheetName;
    CString m_strExcelDataSheetName;
};
