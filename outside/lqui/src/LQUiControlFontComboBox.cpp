#include <lqui/LQUiControlFontComboBox.h>

#include <gdi/SysColor.h>
#include <gdi/Text.h>

IMPLEMENT_DYNCREATE(LQUiControlFontComboBox, LQUiControl)

namespace {
constexpr int kDefaultWidth = 150;
} // namespace

LQUiControlFontComboBox::LQUiControlFontComboBox(BYTE charSet)
    : m_list(std::make_unique<LQUiControlFontComboBoxList>()), m_charSet(charSet)
{
    m_nType = LQUI_CONTROL_COMBO;
    m_nWidth = kDefaultWidth;
}

LQUiControlFontComboBox::~LQUiControlFontComboBox() = default;

CSize LQUiControlFontComboBox::GetSize(HDC) { return CSize(m_nWidth, 22); }

void LQUiControlFontComboBox::Draw(HDC dc)
{
    LQUiControl::Draw(dc);
    if (!dc)
        return;
    RECT edit = m_rcControl;
    edit.left += 3;
    edit.right -= 3;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextA(dc, m_strEdit, m_strEdit.GetLength(), &edit, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void LQUiControlFontComboBox::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (auto* same = dynamic_cast<const LQUiControlFontComboBox*>(source)) {
        m_strEdit = same->m_strEdit;
        m_charSet = same->m_charSet;
    }
}
