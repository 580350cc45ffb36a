#pragma once
// One report macro: the id that a setting's workbook-name suffix mode stores and its keyword.

#include <lqreportmanager/lqreportmanager_export.h>

#include <mfc/CString.h>

class LQREPORTMANAGER_EXPORT CLQReportMacroItem
{
public:
    CLQReportMacroItem() = default;
    CLQReportMacroItem(unsigned int id, const CString& keyword) : m_nID(id), m_strKeyword(keyword) {}

    unsigned int GetID() const { return m_nID; }
    CString GetKeyword() const { return m_strKeyword; }

private:
    unsigned int m_nID = 0;
    CString m_strKeyword;
};
