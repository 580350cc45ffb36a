/*
 * A control that previews an arrow style as a horizontal line. Draw looks up where the line starts
 * and ends for the style, then DrawStyleLine draws it with a pen that carries the arrow caps.
 * Style and width are also stored through the archive and the property exchange.
 */
#include <lquiex/CLQControlButtonArrowStyle.h>

#include "StyleLine.h"

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

IMPLEMENT_DYNCREATE(CLQControlButtonArrowStyle, LQUiControl)

namespace {
constexpr int kDefaultWidth = 110;

// Arrow caps need different room at each end, so every style has its own insets.
struct LineEnds
{
    unsigned style;
    int left, right; // insets from the rectangle's sides
};
constexpr LineEnds kEnds[] = {
    {LQAS_START_FLAT, 3, 4},     {LQAS_END_FLAT, 3, 4},     {LQAS_START_ARROW, 3, 3},
    {LQAS_START_ARROW_NF, 4, 3}, {LQAS_START_SQUARE, 7, 3}, {LQAS_START_ROUND, 7, 3},
    {LQAS_START_DIAMOND, 7, 3},  {LQAS_END_ARROW, 3, 3},    {LQAS_END_ARROW_NF, 3, 5},
    {LQAS_END_SQUARE, 3, 8},     {LQAS_END_ROUND, 3, 8},    {LQAS_END_DIAMOND, 3, 8},
};
} // namespace

CLQControlButtonArrowStyle::CLQControlButtonArrowStyle(LQArrowStyle style) : m_style(style)
{
    m_nWidth = kDefaultWidth;
}

// Looks the style up in the table and gives the line's end points. In a rectangle from 0 to 110,
// LQAS_END_SQUARE has insets 3 and 8 and gives 3 and 102. An unlisted style returns FALSE and
// leaves both outputs untouched.
BOOL CLQControlButtonArrowStyle::GetLineEnds(LQArrowStyle style, const CRect& rect, int* x1, int* x2)
{
    for (const LineEnds& e : kEnds)
        if (e.style == static_cast<unsigned>(style)) {
            *x1 = rect.left + e.left;
            *x2 = rect.right - e.right;
            return TRUE;
        }
    return FALSE;
}

void CLQControlButtonArrowStyle::Serialize(LQUiArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteInt32(static_cast<int>(m_style));
        archive.WriteInt32(m_nWidth);
        return;
    }
    // Reads must follow the order of the writes: style, then width. Both go into locals first, so
    // a failed archive leaves the control unchanged.
    const int style = archive.ReadInt32();
    const int width = archive.ReadInt32();
    if (archive.Failed())
        return;
    m_style = static_cast<LQArrowStyle>(static_cast<unsigned>(style));
    m_nWidth = width;
}

CSize CLQControlButtonArrowStyle::GetSize(HDC) { return CSize(m_nWidth, 16); }

void CLQControlButtonArrowStyle::Draw(HDC dc)
{
    LQUiControl::Draw(dc);
    int x1 = 0, x2 = 0;
    // A style without table entry shows just what the base class draws.
    if (!GetLineEnds(m_style, m_rcControl, &x1, &x2))
        return;
    // The flat styles are plain lines, so the pen gets no arrow caps.
    const bool flat = m_style == LQAS_START_FLAT || m_style == LQAS_END_FLAT;
    DrawStyleLine(dc, m_rcControl, x1, x2, 1.0f, [this, flat](Gdiplus::Pen& pen) {
        if (!flat)
            CLQGraphicObjectDrawUtil::SetArrowStyle(pen, m_style);
    });
}

void CLQControlButtonArrowStyle::DoPropExchange(LQUiPropExchange* exchange)
{
    LQUiControl::DoPropExchange(exchange);
    if (!exchange)
        return;
    // The exchange works on an int, so the style goes through a local and back. This fits both
    // directions, as the local starts with the current style.
    int style = static_cast<int>(m_style);
    exchange->ExchangeInt("ArrowStyle_Style", &style, static_cast<int>(LQAS_DEFAULT));
    m_style = static_cast<LQArrowStyle>(static_cast<unsigned>(style));
    exchange->ExchangeInt("ArrowStyle_Width", &m_nWidth, kDefaultWidth);
}

void CLQControlButtonArrowStyle::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    // Takes the style only from a control of the same type; for any other source only the base
    // copy applies.
    if (auto* same = dynamic_cast<const CLQControlButtonArrowStyle*>(source))
        m_style = same->m_style;
}

void CLQControlButtonArrowStyle::SetWidth(int width) { m_nWidth = width; }

LQUiControl* CLQControlButtonArrowStyle::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
