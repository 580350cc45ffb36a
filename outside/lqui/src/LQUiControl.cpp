#include <lqui/LQUiControl.h>

#include <lqui/LQUiTheme.h>
#include <lqui/LQUiToolBar.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/PaintingFrames.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(LQUiControl, CObject)

LQUiControl::LQUiControl() = default;

LQUiControl::~LQUiControl() = default;

void LQUiControl::SetCommandBar(std::unique_ptr<LQUiToolBar> bar)
{
    if (bar)
        bar->SetType(LQUI_BARTYPE_POPUP);
    m_pCommandBar = std::move(bar);
}

LQUiControl* LQUiControl::FindPopupControl(UINT id) const
{
    if (!m_pCommandBar)
        return nullptr;
    for (int i = 0; i < m_pCommandBar->GetControlCount(); ++i) {
        LQUiControl* control = m_pCommandBar->GetControl(i);
        if (!control)
            continue;
        if (control->GetID() == id)
            return control;
        if (LQUiControl* nested = control->FindPopupControl(id))
            return nested;
    }
    return nullptr;
}

void LQUiControl::Serialize(LQUiArchive&) {}

CSize LQUiControl::GetSize(HDC dc)
{
    // A button without an image shows its caption: the button is at least as wide as the text.
    int width = m_nWidth;
    if (dc && !m_strCaption.IsEmpty()) {
        SIZE text{0, 0};
        GetTextExtentPoint32A(dc, m_strCaption, m_strCaption.GetLength(), &text);
        width = std::max<int>(width, text.cx + kCaptionPadding + (m_pCommandBar ? kDropArrowWidth : 0));
    }
    return CSize(width, 22);
}

CRect LQUiControl::GetDropArrowRect() const
{
    if (!m_pCommandBar || m_rcControl.IsRectEmpty())
        return CRect();
    return CRect(std::max<int>(m_rcControl.left, m_rcControl.right - kDropArrowWidth), m_rcControl.top,
                 m_rcControl.right, m_rcControl.bottom);
}

void LQUiControl::DrawFace(HDC dc) const
{
    if (!dc)
        return;
    const bool hot = m_bHot && m_bEnabled;
    const int face = m_bChecked ? LQUI_COLOR_PUSHED : hot ? LQUI_COLOR_HIGHLIGHT : LQUI_COLOR_TOOLBAR_FACE;
    HBRUSH brush = CreateSolidBrush(LQUiTheme::GetColor(face));
    FillRect(dc, &m_rcControl, brush);
    DeleteObject(brush);
    if (hot || m_bChecked) {
        HBRUSH border = CreateSolidBrush(LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT_BORDER));
        FrameRect(dc, &m_rcControl, border);
        DeleteObject(border);
    }
}

void LQUiControl::DrawCaption(HDC dc, const RECT& rect, UINT format) const
{
    if (!dc || m_strCaption.IsEmpty())
        return;
    RECT r = rect;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc,
                 m_bEnabled ? LQUiTheme::GetColor(COLOR_BTNTEXT) : LQUiTheme::GetColor(LQUI_COLOR_DISABLED));
    DrawTextA(dc, m_strCaption, m_strCaption.GetLength(), &r, format);
}

void LQUiControl::DrawDropTriangle(HDC dc, const RECT& rect, BOOL enabled)
{
    if (!dc)
        return;
    const COLORREF colour = LQUiTheme::GetColor(enabled ? COLOR_BTNTEXT : LQUI_COLOR_DISABLED);
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    // Five pixels wide, three high: one row per line keeps it crisp without anti-aliasing.
    for (int row = 0; row < 3; ++row) {
        RECT line{cx - 2 + row, cy - 1 + row, cx + 3 - row, cy + row};
        FillSolidRect(dc, &line, colour);
    }
}

void LQUiControl::DrawComboBox(HDC dc, const RECT& box, const CString& text) const
{
    if (!dc || box.right <= box.left)
        return;
    const bool hot = m_bHot && m_bEnabled;
    RECT field{box.left, box.top + 1, box.right, box.bottom - 1};
    FillSolidRect(dc, &field, LQUiTheme::GetColor(m_bEnabled ? COLOR_WINDOW : LQUI_COLOR_TOOLBAR_FACE));
    HBRUSH border = CreateSolidBrush(LQUiTheme::GetColor(hot ? LQUI_COLOR_HIGHLIGHT_BORDER : COLOR_3DSHADOW));
    FrameRect(dc, &field, border);
    DeleteObject(border);
    RECT button{std::max<int>(field.left + 1, field.right - 1 - kDropArrowWidth), field.top + 1,
                field.right - 1, field.bottom - 1};
    FillSolidRect(dc, &button, LQUiTheme::GetColor(hot ? LQUI_COLOR_HIGHLIGHT : LQUI_COLOR_TOOLBAR_FACE));
    DrawDropTriangle(dc, button, m_bEnabled);
    RECT edit{field.left + 3, field.top + 1, button.left - 2, field.bottom - 1};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, LQUiTheme::GetColor(m_bEnabled ? COLOR_WINDOWTEXT : LQUI_COLOR_DISABLED));
    DrawTextA(dc, text, text.GetLength(), &edit, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
}

void LQUiControl::Draw(HDC dc)
{
    if (!dc)
        return;
    DrawFace(dc);
    if (m_pCommandBar) {
        const CRect arrow = GetDropArrowRect();
        RECT face{m_rcControl.left, m_rcControl.top, arrow.left, m_rcControl.bottom};
        DrawCaption(dc, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawDropTriangle(dc, arrow, m_bEnabled);
        return;
    }
    // A plain command button shows its caption; derived controls draw their own.
    if (GetRuntimeClass() == RUNTIME_CLASS(LQUiControl))
        DrawCaption(dc, m_rcControl, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void LQUiControl::DoPropExchange(LQUiPropExchange* exchange)
{
    if (!exchange)
        return;
    int id = static_cast<int>(m_nID);
    exchange->ExchangeInt("Id", &id, 0);
    m_nID = static_cast<UINT>(id);
    exchange->ExchangeString("Caption", &m_strCaption, "");
    exchange->ExchangeInt("Type", &m_nType, LQUI_CONTROL_BUTTON);
}

void LQUiControl::Copy(const LQUiControl* source, BOOL)
{
    if (!source || source == this)
        return;
    m_nID = source->m_nID;
    m_strCaption = source->m_strCaption;
    m_nType = source->m_nType;
    m_nWidth = source->m_nWidth;
    m_bEnabled = source->m_bEnabled;
    m_bChecked = source->m_bChecked;
    m_bVertical = source->m_bVertical;
    m_bVisible = source->m_bVisible;
    m_strTooltip = source->m_strTooltip;
    m_rcControl = source->m_rcControl;
    m_nStyle = source->m_nStyle;
    m_nIconId = source->m_nIconId;
    m_strPrompt = source->m_strPrompt;
    m_bBeginGroup = source->m_bBeginGroup;
}

LQUiControl* LQUiControl::Clone(BOOL recursive) const
{
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* control = dynamic_cast<LQUiControl*>(made);
    if (!control) {
        delete made;
        return nullptr;
    }
    control->Copy(this, recursive);
    return control;
}
