#pragma once
// One image placed into the report's workbook.

#include <mfc/CString.h>

class CGEReportStructImageItem
{
public:
    CString m_strType;
    // The image file.
    CString m_strPathName;
    // The top-left workbook cell.
    CString m_strCell;
    CString m_strImageType;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
