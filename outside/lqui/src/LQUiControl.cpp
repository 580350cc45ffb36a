#include <lqui/LQUiControl.h>

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiTheme.h>
#include <lqui/LQUiToolBar.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/PaintingFrames.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <QPainter>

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
    int width = m_nWidth;
    const QImage* icon = GetShownIcon();
    const int arrow = m_pCommandBar ? kDropArrowWidth : 0;
    int content = icon ? icon->width() + kIconPadding - 1 : 0;
    // A button that shows its caption is at least as wide as the text.
    if (dc && IsCaptionShown() && !m_strCaption.IsEmpty()) {
        SIZE text{0, 0};
        GetTextExtentPoint32A(dc, m_strCaption, m_strCaption.GetLength(), &text);
        content = icon ? content + text.cx + kCaptionPadding / 2 : text.cx + kCaptionPadding;
    }
    if (content)
        width = std::max<int>(width, content + arrow);
    return CSize(width, icon ? std::max(22, icon->height() + 6) : 22);
}

const QImage* LQUiControl::GetShownIcon() const
{
    if (m_nStyle == LQUI_BUTTON_CAPTION)
        return nullptr;
    const QImage* icon = LQUiGetImageManager()->GetImage(GetIconId());
    return icon && !icon->isNull() ? icon : nullptr;
}

BOOL LQUiControl::IsCaptionShown() const { return !GetShownIcon() || m_nStyle == LQUI_BUTTON_ICONANDCAPTION; }

void LQUiControl::DrawIcon(HDC dc, const RECT& rect, const QImage& icon) const
{
    QImage view = dc ? GdiDCImage(dc) : QImage();
    if (view.isNull())
        return;
    const LQUiImageManager* images = LQUiGetImageManager();
    const LQUiIconsInfo* look = images->GetIconsInfo();
    // The DC's origin: controls draw in the bar's client coordinates.
    POINT origin{0, 0};
    GetViewportOrgEx(dc, &origin);
    const int x = origin.x + rect.left + (rect.right - rect.left - icon.width()) / 2;
    const int y = origin.y + rect.top + (rect.bottom - rect.top - icon.height()) / 2;
    QPainter painter(&view);
    if (!m_bEnabled) {
        const QImage* registered =
            look->bUseDisabledIcons ? images->GetImage(GetIconId(), LQUI_IMAGE_DISABLED) : nullptr;
        painter.drawImage(x, y, registered ? *registered : images->MakeDisabledImage(icon));
        return;
    }
    if (m_bHot && look->bIconsWithShadow && !m_bChecked) {
        // The shadow: the icon's shape in a soft grey one pixel down and right, the icon one pixel up.
        QImage shadow = icon.convertToFormat(QImage::Format_ARGB32);
        QPainter tint(&shadow);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shadow.rect(), QColor(0, 0, 0, 70));
        tint.end();
        painter.drawImage(x + 1, y + 1, shadow);
        painter.drawImage(x - 1, y - 1, icon);
        return;
    }
    if (look->bUseFadedIcons && !m_bHot && !m_bChecked)
        painter.setOpacity(0.8);
    painter.drawImage(x, y, icon);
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
    const QImage* icon = GetShownIcon();
    RECT face = m_rcControl;
    if (m_pCommandBar) {
        const CRect arrow = GetDropArrowRect();
        face.right = arrow.left;
        DrawDropTriangle(dc, arrow, m_bEnabled);
    } else if (GetRuntimeClass() != RUNTIME_CLASS(LQUiControl)) {
        // Derived controls draw their own.
        return;
    }
    if (!icon) {
        DrawCaption(dc, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    if (!IsCaptionShown()) {
        DrawIcon(dc, face, *icon);
        return;
    }
    RECT left = face;
    left.right = std::min<LONG>(face.right, face.left + icon->width() + kIconPadding - 1);
    DrawIcon(dc, left, *icon);
    RECT text = face;
    text.left = left.right;
    DrawCaption(dc, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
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
    // The separator before the control stays where the user had it.
    int group = m_bBeginGroup ? 1 : 0;
    exchange->ExchangeInt("BeginGroup", &group, 0);
    m_bBeginGroup = group ? TRUE : FALSE;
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
