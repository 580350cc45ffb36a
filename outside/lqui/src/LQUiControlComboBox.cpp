#include <lqui/LQUiControlComboBox.h>

#include <gdi/Text.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(LQUiControlComboBox, LQUiControl)
IMPLEMENT_DYNCREATE(LQUiControlSizeComboBox, LQUiControlComboBox)

LQUiControlComboBox::LQUiControlComboBox() { m_nType = LQUI_CONTROL_COMBO; }

int LQUiControlComboBox::AddString(const CString& text)
{
    m_items.push_back({text, 0});
    return GetCount() - 1;
}

void LQUiControlComboBox::ResetContent()
{
    m_items.clear();
    m_nCurSel = -1;
}

CString LQUiControlComboBox::GetLBText(int index) const
{
    return Valid(index) ? m_items[static_cast<size_t>(index)].text : CString();
}

int LQUiControlComboBox::FindStringExact(const CString& text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[static_cast<size_t>(i)].text == text)
            return i;
    return -1;
}

void LQUiControlComboBox::SetCurSel(int index)
{
    m_nCurSel = Valid(index) ? index : -1;
    m_strEdit = GetLBText(m_nCurSel);
}

DWORD_PTR LQUiControlComboBox::GetItemData(int index) const
{
    return Valid(index) ? m_items[static_cast<size_t>(index)].data : 0;
}

void LQUiControlComboBox::SetItemData(int index, DWORD_PTR data)
{
    if (Valid(index))
        m_items[static_cast<size_t>(index)].data = data;
}

void LQUiControlComboBox::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (const auto* combo = dynamic_cast<const LQUiControlComboBox*>(source)) {
        m_items = combo->m_items;
        m_nCurSel = combo->m_nCurSel;
        m_strEdit = combo->m_strEdit;
        m_bDropDownList = combo->m_bDropDownList;
        m_nComboStyle = combo->m_nComboStyle;
        m_nDropDownWidth = combo->m_nDropDownWidth;
    }
}

namespace {
constexpr int kLabelGap = 4;
constexpr int kDefaultBoxWidth = 100;
} // namespace

CSize LQUiControlComboBox::GetSize(HDC dc)
{
    int width = m_nWidth > 0 ? m_nWidth : kDefaultBoxWidth;
    if (m_nComboStyle == LQUI_COMBO_LABEL && !m_strCaption.IsEmpty()) {
        SIZE text{0, 0};
        if (dc)
            GetTextExtentPoint32A(dc, m_strCaption, m_strCaption.GetLength(), &text);
        width += text.cx + 2 * kLabelGap;
    }
    return CSize(width, 22);
}

CRect LQUiControlComboBox::GetBoxRect() const
{
    CRect box = m_rcControl;
    if (m_nComboStyle == LQUI_COMBO_LABEL)
        box.left = std::max<int>(box.left, box.right - (m_nWidth > 0 ? m_nWidth : kDefaultBoxWidth));
    return box;
}

void LQUiControlComboBox::Draw(HDC dc)
{
    if (!dc)
        return;
    // The face under the box stays plain: the box shows the hot state itself.
    const BOOL hot = m_bHot;
    m_bHot = FALSE;
    DrawFace(dc);
    m_bHot = hot;
    const CRect box = GetBoxRect();
    if (box.left > m_rcControl.left) {
        RECT label{m_rcControl.left + kLabelGap, m_rcControl.top, box.left - kLabelGap, m_rcControl.bottom};
        DrawCaption(dc, label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    DrawComboBox(dc, box, m_strEdit);
}

LQUiControlSizeComboBox::LQUiControlSizeComboBox()
{
    SetDropDownListStyle(TRUE);
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
        CString text;
        text.Format("%d", points);
        SetItemData(AddString(text), static_cast<DWORD_PTR>(points));
    }
}

void LQUiControlSizeComboBox::SetTwipSize(LONG twips)
{
    if (twips <= 0) {
        SetCurSel(-1);
        return;
    }
    CString text;
    // Half points are the finest size a font combo offers.
    const double points = std::round(twips / 10.0) / 2.0;
    if (points == std::floor(points))
        text.Format("%d", static_cast<int>(points));
    else
        text.Format("%.1f", points);
    SetCurSel(FindStringExact(text));
    SetEditText(text);
}

LONG LQUiControlSizeComboBox::GetTwipSize() const
{
    const CString text = GetEditText();
    if (text.IsEmpty())
        return -1;
    char* end = nullptr;
    const double points = std::strtod(text.GetString(), &end);
    if (!end || *end || !(points > 0.0) || points > 1638.0)
        return -1;
    return static_cast<LONG>(std::lround(points * 20.0));
}
