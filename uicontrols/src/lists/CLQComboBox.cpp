#include <lquiex/CLQComboBox.h>

#include <mfc/CDC.h>

#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <cstring>

IMPLEMENT_DYNAMIC(CLQComboBox, CComboBox)

CLQComboBox::CLQComboBox() = default;
CLQComboBox::~CLQComboBox() = default;

int CLQComboBox::AddString(LPCSTR text, COLORREF colour)
{
    const int index = CComboBox::AddString(text);
    if (index == CB_ERR || index == CB_ERRSPACE)
        return index;
    m_colors.Add(colour);
    return index;
}

int CLQComboBox::InsertString(int index, LPCSTR text, COLORREF colour)
{
    const int at = CComboBox::InsertString(index, text);
    if (at == CB_ERR || at == CB_ERRSPACE)
        return at;
    if (at >= m_colors.GetSize())
        m_colors.Add(colour);
    else
        m_colors.InsertAt(at, colour);
    return at;
}

int CLQComboBox::AddString(LPCSTR) { return CB_ERR; }

int CLQComboBox::InsertString(int, LPCSTR) { return CB_ERR; }

int CLQComboBox::DeleteString(UINT index)
{
    const int result = CComboBox::DeleteString(index);
    if (result != CB_ERR && static_cast<INT_PTR>(index) < m_colors.GetSize())
        m_colors.RemoveAt(static_cast<INT_PTR>(index));
    return result;
}

void CLQComboBox::ResetContent()
{
    CComboBox::ResetContent();
    m_colors.RemoveAll();
}

COLORREF CLQComboBox::GetItemColor(int index) const
{
    return index >= 0 && index < m_colors.GetSize() ? m_colors[index] : CLR_INVALID;
}

void CLQComboBox::PreSubclassWindow()
{
    ModifyStyle(0, CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS);
    CComboBox::PreSubclassWindow();
}

int CLQComboBox::OnCreate(CREATESTRUCT* createStruct)
{
    const int result = CComboBox::OnCreate(createStruct);
    if (result == -1)
        return -1;
    ModifyStyle(0, CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS);
    return result;
}

void CLQComboBox::MeasureItem(LPMEASUREITEMSTRUCT measureItem)
{
    if (measureItem->itemID == static_cast<UINT>(-1) || measureItem->itemData == 0)
        return;
    const auto* text = reinterpret_cast<LPCSTR>(measureItem->itemData);
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr))
        return;
    measureItem->itemHeight =
        static_cast<UINT>(dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cy);
}

void CLQComboBox::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    const int index = static_cast<int>(drawItem->itemID);
    if (index < 0)
        return;
    CDC dc;
    dc.Attach(drawItem->hDC);
    const COLORREF oldText = dc.GetTextColor();
    const COLORREF oldBk = dc.GetBkColor();
    COLORREF text = GetItemColor(index);
    COLORREF fill = oldBk;
    if (drawItem->itemState & ODS_SELECTED) {
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
        fill = GetSysColor(COLOR_HIGHLIGHT);
    }
    dc.SetTextColor(text);
    dc.SetBkColor(fill);
    RECT rect = drawItem->rcItem;
    dc.FillSolidRect(&rect, fill);
    CString itemText;
    GetLBText(index, itemText);
    dc.DrawText(itemText, &rect, DT_SINGLELINE | DT_VCENTER);
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBk);
    dc.Detach();
}
