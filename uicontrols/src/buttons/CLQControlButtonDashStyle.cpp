/*
 * A control that previews a dash style as a horizontal line. Draw passes the style to the pen
 * through a callback given to DrawStyleLine, and the style and width are also kept through the
 * archive and the property exchange.
 */
#include <lquiex/CLQControlButtonDashStyle.h>

#include "StyleLine.h"

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

IMPLEMENT_DYNCREATE(CLQControlButtonDashStyle, LQUiControl)

namespace {
constexpr int kDefaultWidth = 110;
} // namespace

CLQControlButtonDashStyle::CLQControlButtonDashStyle(LQDashStyle style) : m_style(style)
{
    m_nWidth = kDefaultWidth;
}

void CLQControlButtonDashStyle::Serialize(LQUiArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteInt32(static_cast<int>(m_style));
        archive.WriteInt32(m_nWidth);
        return;
    }
    // Style comes before width, as written above. Neither member changes unless both reads
    // succeed.
    const int style = archive.ReadInt32();
    const int width = archive.ReadInt32();
    if (archive.Failed())
        return;
    m_style = static_cast<LQDashStyle>(style);
    m_nWidth = width;
}

CSize CLQControlButtonDashStyle::GetSize(HDC) { return CSize(m_nWidth, 16); }

void CLQControlButtonDashStyle::Draw(HDC dc)
{
    LQUiControl::Draw(dc);
    // The line keeps 3 pixels clear at each side, so a control from 0 to 110 gets a line from 3 to
    // 107, drawn 3 units thick.
    DrawStyleLine(dc, m_rcControl, m_rcControl.left + 3, m_rcControl.right - 3, 3.0f,
                  [this](Gdiplus::Pen& pen) { CLQGraphicObjectDrawUtil::SetDashStyle(pen, m_style); });
}

void CLQControlButtonDashStyle::DoPropExchange(LQUiPropExchange* exchange)
{
    LQUiControl::DoPropExchange(exchange);
    if (!exchange)
        return;
    // Starts with the current style, so the same call serves for saving and loading; the fallback
    // style is 0.
    int style = static_cast<int>(m_style);
    exchange->ExchangeInt("DashStyle_Style", &style, 0);
    m_style = static_cast<LQDashStyle>(style);
    exchange->ExchangeInt("DashStyle_Width", &m_nWidth, kDefaultWidth);
}

void CLQControlButtonDashStyle::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    // The cast yields null for a source of another type, and the style is then kept.
    if (auto* same = dynamic_cast<const CLQControlButtonDashStyle*>(source))
        m_style = same->m_style;
}

void CLQControlButtonDashStyle::SetWidth(int width) { m_nWidth = width; }

LQUiControl* CLQControlButtonDashStyle::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
