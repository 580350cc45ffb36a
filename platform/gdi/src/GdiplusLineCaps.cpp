/*
 * Holds the shapes drawn on line ends, as a fill path and a stroke path in units of the pen width,
 * with a base cap and inset. The arrow cap derives its shape from height, width and fill state.
 * Its accepted setters call rebuild, which keeps paths and inset in step with them.
 */
#include <gdi/GdiplusLineCaps.h>

#include <cmath>

namespace Gdiplus {

CustomLineCap::CustomLineCap(const GraphicsPath* fillPath, const GraphicsPath* strokePath, LineCap baseCap,
                             REAL baseInset)
    : m_baseCap(baseCap), m_baseInset(baseInset)
{
    if (!fillPath && !strokePath) {
        m_status = InvalidParameter;
        return;
    }
    // The paths are copied, so the caller may change or free its own afterwards.
    if (fillPath)
        m_fill = *fillPath;
    if (strokePath)
        m_stroke = *strokePath;
}

Status CustomLineCap::SetBaseCap(LineCap cap)
{
    m_baseCap = cap;
    return Ok;
}

Status CustomLineCap::SetBaseInset(REAL inset)
{
    if (!std::isfinite(inset))
        return InvalidParameter;
    m_baseInset = inset;
    return Ok;
}

AdjustableArrowCap::AdjustableArrowCap(REAL height, REAL width, BOOL isFilled)
    : m_height(height), m_width(width), m_filled(isFilled != 0)
{
    m_baseCap = LineCapTriangle;
    rebuild();
}

void AdjustableArrowCap::rebuild()
{
    // The tip is the origin and the base lies behind it: height 3 and width 4 give (-2, -3), (0,
    // 0), (2, -3).
    const PointF head[3] = {PointF(-m_width / 2, -m_height), PointF(0.0f, 0.0f),
                            PointF(m_width / 2, -m_height)};
    // Both paths are cleared so that switching the fill state leaves no trace of the former shape.
    m_fill.Reset();
    m_stroke.Reset();
    if (m_filled) {
        m_fill.AddPolygon(head, 3);
    } else {
        m_stroke.AddLines(head, 3);
    }
    // The line stops at the head's base.
    m_baseInset = m_height;
}

Status AdjustableArrowCap::SetHeight(REAL height)
{
    if (!std::isfinite(height))
        return InvalidParameter;
    m_height = height;
    rebuild();
    return Ok;
}

Status AdjustableArrowCap::SetWidth(REAL width)
{
    if (!std::isfinite(width))
        return InvalidParameter;
    m_width = width;
    rebuild();
    return Ok;
}

Status AdjustableArrowCap::SetFillState(BOOL isFilled)
{
    m_filled = isFilled != 0;
    rebuild();
    return Ok;
}

} // namespace Gdiplus
