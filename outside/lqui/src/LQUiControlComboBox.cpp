#include <lqui/LQUiControlComboBox.h>

IMPLEMENT_DYNCREATE(LQUiControlComboBox, LQUiControl)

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
    }
}
