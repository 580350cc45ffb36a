/*
 * Holds a time in a grid cell, shows it as text and edits it in place. SetTime stores the value
 * and writes the matching text, while the editor is given a pointer to m_cTime, so that member is
 * shared with an open editor until the cell goes away.
 */
#include <lquiex/CLQGridCellDateTime.h>

#include "GridCellEditing.h"

#include <lquiex/CLQInPlaceDateTime.h>

#include <ctime>

IMPLEMENT_DYNCREATE(CLQGridCellDateTime, CLQGridCell)

namespace {

// Centred both ways on one line, no prefix, an ellipsis at the end.
constexpr DWORD DATETIME_FORMAT = 0x8825;

} // namespace

CLQGridCellDateTime::CLQGridCellDateTime() : m_cTime(std::time(nullptr)) {}

CLQGridCellDateTime::CLQGridCellDateTime(DWORD dwStyle) { Init(dwStyle); }

CLQGridCellDateTime::~CLQGridCellDateTime()
{
    // The editor was given the address of m_cTime, which is about to disappear, so it must drop it
    // first.
    if (auto* editor = dynamic_cast<CLQInPlaceDateTime*>(m_pEditWnd.data()))
        editor->DetachTime();
}

void CLQGridCellDateTime::Init(DWORD dwStyle)
{
    // SetTime reads m_dwStyle to pick the pattern, so the style is stored first.
    m_dwStyle = dwStyle;
    SetTime(CTime(std::time(nullptr)));
    SetFormat(DATETIME_FORMAT);
}

void CLQGridCellDateTime::SetTime(CTime time)
{
    m_cTime = time;
    const char* pattern = nullptr;
    // The style must match exactly; with any other value the time is stored but the cell's text
    // stays as it was. Half past two in the afternoon becomes "14:30:00" in the time style.
    if (m_dwStyle == DTS_TIMEFORMAT)
        pattern = "%H:%M:%S";
    else if (m_dwStyle == DTS_SHORTDATEFORMAT)
        pattern = "%Y/%m/%d";
    if (!pattern)
        return;
    char buffer[128] = {};
    const std::time_t t = time.GetTime();
    std::tm local{};
    if (!localtime_r(&t, &local) || std::strftime(buffer, sizeof(buffer), pattern, &local) == 0)
        buffer[0] = '\0';
    SetText(buffer);
}

BOOL CLQGridCellDateTime::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    if (m_bEditing && m_pEditWnd)
        return TRUE;
    m_bEditing = TRUE;
    // DTS_UPDOWN goes only to the editor; kept in m_dwStyle it could spoil the exact comparison in
    // SetTime.
    m_pEditWnd = lqgridcell::KeepIfCreated(
        new CLQInPlaceDateTime(lqgridcell::GridWindow(*this), rect, m_dwStyle | DTS_UPDOWN, nID, nRow, nCol,
                               GetTextClr(), GetBackClr(), &m_cTime, nChar));
    return TRUE;
}

void CLQGridCellDateTime::EndEdit()
{
    if (auto* editor = dynamic_cast<CLQInPlaceDateTime*>(m_pEditWnd.data()))
        editor->EndEdit();
}

CLQGridCellDateTime& CLQGridCellDateTime::operator=(CLQGridCellDateTime& source)
{
    if (&source == this)
        return *this;
    CLQGridCell::operator=(source);
    m_cTime = source.m_cTime;
    m_dwStyle = source.m_dwStyle;
    return *this;
}
