#pragma once
// A cell of the single list: its title, the caller's data word and its rectangle in the list.

#include <lquiex/lquiex_export.h>

#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <win32/Types.h>

class LQUIEX_EXPORT CLQSingleListItem
{
public:
    CLQSingleListItem(const CString& title = CString(), DWORD data = 0) : m_title(title), m_data(data) {}

    CString m_title;
    DWORD m_data;
    CRect m_rect;
};
