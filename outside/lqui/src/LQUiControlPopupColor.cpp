#include <lqui/LQUiControlPopupColor.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>

IMPLEMENT_DYNCREATE(LQUiControlPopupColor, LQUiControl)
IMPLEMENT_DYNCREATE(LQUiControlColorSelector, LQUiControl)
IMPLEMENT_DYNCREATE(LQUiControlButtonColor, LQUiControl)

LQUiControlPopupColor::LQUiControlPopupColor() { m_nType = LQUI_CONTROL_BUTTONPOPUP; }

void LQUiControlPopupColor::Draw(HDC dc)
{
    LQUiControl::Draw(dc);
    if (!dc || m_rcControl.IsRectEmpty())
        return;
    RECT swatch{m_rcControl.left + 3, m_rcControl.bottom - 6, m_rcControl.right - 3, m_rcControl.bottom - 2};
    HBRUSH brush = CreateSolidBrush(m_color);
    FillRect(dc, &swatch, brush);
    DeleteObject(brush);
}

void LQUiControlPopupColor::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (const auto* popup = dynamic_cast<const LQUiControlPopupColor*>(source))
        m_color = popup->m_color;
}

LQUiControlColorSelector::LQUiControlColorSelector() { m_nWidth = 150; }

void LQUiControlColorSelector::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    if (const auto* selector = dynamic_cast<const LQUiControlColorSelector*>(source))
        m_color = selector->m_color;
}

LQUiControlButtonColor::LQUiControlButtonColor() = default;
