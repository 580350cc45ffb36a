#include <lqui/LQUiControlFontComboBox.h>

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
    if (!dc)
        return;
    const BOOL hot = m_bHot;
    m_bHot = FALSE;
    DrawFace(dc);
    m_bHot = hot;
    DrawComboBox(dc, m_rcControl, m_strEdit);
}

void LQUiControlFontComboBox::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (auto* same = dynamic_cast<const LQUiControlFontComboBox*>(source)) {
        m_strEdit = same->m_strEdit;
        m_charSet = same->m_charSet;
    }
}
