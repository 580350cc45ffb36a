#pragma once
// An item of the measure list and the horizontal lists: name, tooltip, the caller's data word (the
// engine keeps a point index there) and the selected flag the list keeps.

#include <lquiex/lquiex_export.h>

#include <mfc/CString.h>

#include <win32/Types.h>

class LQUIEX_EXPORT CLQListItem
{
public:
    CLQListItem(const CString& name = CString(), const CString& tooltip = CString(), DWORD data = 0,
                BOOL selected = FALSE)
        : m_name(name), m_tooltip(tooltip), m_data(data), m_selected(selected)
    {
    }
    CLQListItem(const CLQListItem&) = default;
    CLQListItem& operator=(const CLQListItem&) = default;

    CString GetName() const { return m_name; }
    CString GetTooltip() const { return m_tooltip; }
    DWORD GetData() const { return m_data; }
    DWORD GetItemData() const { return m_data; }
    BOOL IsSelected() const { return m_selected; }
    void SetName(const CString& name) { m_name = name; }
    void SetTooltip(const CString& tooltip) { m_tooltip = tooltip; }
    void SetData(DWORD data) { m_data = data; }
    void SetItemData(DWORD data) { m_data = data; }
    void SetSelect(BOOL selected) { m_selected = selected; }

private:
    CString m_name;
    CString m_tooltip;
    DWORD m_data;
    BOOL m_selected;
};
