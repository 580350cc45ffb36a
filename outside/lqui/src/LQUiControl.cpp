#include <lqui/LQUiControl.h>

#include <lqui/LQUiTheme.h>
#include <lqui/LQUiToolBar.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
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
        width = std::max<int>(width, text.cx + kCaptionPadding);
    }
    return CSize(width, 22);
}

void LQUiControl::Draw(HDC dc)
{
    if (!dc)
        return;
    const int face = m_bChecked ? LQUI_COLOR_PUSHED : LQUI_COLOR_TOOLBAR_FACE;
    HBRUSH brush = CreateSolidBrush(LQUiTheme::GetColor(face));
    FillRect(dc, &m_rcControl, brush);
    DeleteObject(brush);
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
