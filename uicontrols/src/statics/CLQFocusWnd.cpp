/*
 * Plots samples of a value against Z as a sideways curve: the value runs to the right, and higher
 * Z sits nearer the top. SetFocusValue keeps the samples sorted by Z in m_units, with their pixel
 * positions at the same indexes in m_points. When a sample widens a range or the window is
 * resized, the scale changes first and the cached pixels are then recalculated from it. Drawing
 * uses those pixels and projects only the best and current positions afresh. The ranges only widen
 * until Clear empties the plot.
 */
#include <lquiex/CLQFocusWnd.h>

#include <mfcwnd/OwnerDraw.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/Text.h>

#include <QPainter>

#include <cmath>

namespace {

// Half away from zero.
int roundHalfAway(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

void line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

} // namespace

CLQFocusWnd::CLQFocusWnd() { LoadDefault(); }

CLQFocusWnd::~CLQFocusWnd() = default;

void CLQFocusWnd::LoadDefault()
{
    m_marginLeft = m_marginTop = m_marginRight = m_marginBottom = 5;
    m_clrBackground = RGB(224, 224, 255);
    m_clrGraphBackground = RGB(255, 255, 255);
    m_clrCurve = RGB(192, 192, 192);
    m_clrBar = RGB(224, 224, 224);
    m_clrBest = RGB(255, 0, 0);
    m_clrCurrent = RGB(64, 64, 64);
}

// With left 5, values from 10 to 20 and a graph 200 wide, the scale is 20, so 15 lands at 5 + 5 *
// 20 = 105.
int CLQFocusWnd::F2G(double value) const
{
    return m_rcGraph.left + roundHalfAway((value - m_fvMin) * m_fvScale);
}

// Measured down from m_posMax because pixel rows grow downwards: the highest Z lands on the top
// edge.
int CLQFocusWnd::P2G(double z) const { return m_rcGraph.top + roundHalfAway((m_posMax - z) * m_posScale); }

void CLQFocusWnd::RecalcFV()
{
    for (INT_PTR i = 0; i < m_units.GetSize(); ++i)
        m_points[i].x = F2G(m_units[i].m_value);
}

void CLQFocusWnd::RecalcPos()
{
    for (INT_PTR i = 0; i < m_units.GetSize(); ++i)
        m_points[i].y = P2G(m_units[i].m_position.Z);
}

void CLQFocusWnd::RecalcLayout()
{
    GetClientRect(&m_rcClient);
    m_rcGraph = CRect(m_rcClient.left + m_marginLeft, m_rcClient.top + m_marginTop,
                      m_rcClient.right - m_marginRight, m_rcClient.bottom - m_marginBottom);
}

void CLQFocusWnd::RecalcScales()
{
    if (m_units.GetSize() == 0)
        return;
    // A range of zero width would divide by zero, so a lone value gets the same fallback scales as
    // the first sample in SetFocusValue.
    m_fvScale = m_fvMax > m_fvMin ? m_rcGraph.Width() / (m_fvMax - m_fvMin) : 1.0;
    m_posScale = m_posMax > m_posMin ? m_rcGraph.Height() / (m_posMax - m_posMin) : m_rcGraph.Height() * 0.5;
    RecalcFV();
    RecalcPos();
}

void CLQFocusWnd::SetFocusValue(const LQPoint3D& position, double value, BOOL redraw)
{
    const double z = position.Z;
    // A NaN or infinite sample would turn into an undefined pixel position.
    if (!std::isfinite(value) || !std::isfinite(z))
        return;
    const double graphWidth = m_rcGraph.Width();
    const double graphHeight = m_rcGraph.Height();
    if (m_units.GetSize() == 0) {
        m_fvMin = m_fvMax = value;
        m_fvScale = 1.0;
        m_posStart = m_posFVMax = m_posCur = position;
        m_posMin = m_posMax = z;
        m_posScale = graphHeight * 0.5;
        m_units.Add(CLQFocusUnit(position, value));
        m_points.Add(CPoint(m_rcGraph.left, m_rcGraph.top));
    } else {
        // A repeat of the latest Z is dropped along with its value, and nothing is redrawn.
        if (z == m_posCur.Z)
            return;
        m_posCur = position;
        // Ranges and scales are settled before the new sample is projected, and the older points
        // are moved to match, so that all points share one scale.
        if (z < m_posMin) {
            m_posMin = z;
            m_posScale = graphHeight / (m_posMax - z);
            RecalcPos();
        } else if (z > m_posMax) {
            m_posMax = z;
            m_posScale = graphHeight / (z - m_posMin);
            RecalcPos();
        }
        if (value < m_fvMin) {
            m_fvMin = value;
            m_fvScale = graphWidth / (m_fvMax - value);
            RecalcFV();
        } else if (value > m_fvMax) {
            m_fvMax = value;
            m_fvScale = graphWidth / (value - m_fvMin);
            RecalcFV();
            // Only a strictly greater value moves the best position, so the earliest of equal
            // maxima keeps it.
            m_posFVMax = position;
        }
        INT_PTR at = 0;
        const INT_PTR count = m_units.GetSize();
        // Stops after the last stored Z not above z, so an equal Z can only be at index at - 1.
        // With Z 1, 3, 5 and z = 3, at is 2 and entry 1 is replaced; z = 4 is inserted at 2.
        while (at < count && m_units[at].m_position.Z <= z)
            ++at;
        const CPoint point(F2G(value), P2G(z));
        if (at > 0 && m_units[at - 1].m_position.Z == z) {
            m_units[at - 1] = CLQFocusUnit(position, value);
            m_points[at - 1] = point;
        } else {
            m_units.InsertAt(at, CLQFocusUnit(position, value));
            m_points.InsertAt(at, point);
        }
    }
    if (redraw)
        Repaint();
}

void CLQFocusWnd::Clear(BOOL redraw)
{
    // The last position survives the first Clear after samples; clearing an already empty plot
    // resets it to the origin.
    if (m_units.GetSize() == 0)
        m_posCur = LQPoint3D(0.0, 0.0, 0.0);
    m_posFVMax = m_posCur;
    m_posMin = m_posMax = m_posCur.Z;
    m_fvMin = m_fvMax = m_fvScale = m_posScale = 0.0;
    m_units.RemoveAll();
    m_points.RemoveAll();
    if (redraw && GetSafeHwnd()) {
        update();
        repaint();
    }
}

BOOL CLQFocusWnd::CheckLastPos(const LQPoint3D& position) const
{
    return m_units.GetSize() > 0 && position == m_posCur;
}

void CLQFocusWnd::Repaint()
{
    if (GetSafeHwnd() && IsWindowVisible())
        repaint();
}

void CLQFocusWnd::OnDraw(QPainter& painter)
{
    PaintThroughMemoryDC(painter,
                         QRect(m_rcClient.left, m_rcClient.top, m_rcClient.Width(), m_rcClient.Height()),
                         [this](HDC dc) {
                             DrawBackground(dc);
                             DrawGraph(dc);
                             DrawPosition(dc);
                         });
}

void CLQFocusWnd::DrawBackground(HDC dc)
{
    FillSolidRect(dc, &m_rcClient, m_clrBackground);
    FillSolidRect(dc, &m_rcGraph, m_clrGraphBackground);
}

void CLQFocusWnd::DrawGraph(HDC dc)
{
    const INT_PTR count = m_points.GetSize();
    if (count == 0)
        return;
    HPEN curve = CreatePen(PS_SOLID, 1, m_clrCurve);
    HGDIOBJ old = SelectObject(dc, curve);
    // With one sample no LineTo runs, so this pixel is all the curve shows.
    SetPixel(dc, m_points[0].x, m_points[0].y, m_clrCurve);
    MoveToEx(dc, m_points[0].x, m_points[0].y, nullptr);
    for (INT_PTR i = 1; i < count; ++i)
        LineTo(dc, m_points[i].x, m_points[i].y);
    HPEN bar = CreatePen(PS_SOLID, 1, m_clrBar);
    SelectObject(dc, bar);
    for (INT_PTR i = 0; i < count; ++i)
        line(dc, m_rcGraph.left, m_points[i].y, m_points[i].x, m_points[i].y);
    SelectObject(dc, old);
    DeleteObject(curve);
    DeleteObject(bar);
}

void CLQFocusWnd::DrawPosition(HDC dc)
{
    if (m_points.GetSize() == 0)
        return;
    HPEN best = CreatePen(PS_SOLID, 1, m_clrBest);
    HGDIOBJ old = SelectObject(dc, best);
    const int bestY = P2G(m_posFVMax.Z);
    line(dc, m_rcGraph.left, bestY, m_rcGraph.right - 1, bestY);
    HPEN current = CreatePen(PS_DOT, 1, m_clrCurrent);
    SelectObject(dc, current);
    // Keeps the gaps of the dotted pen from being filled with the background colour, so the best
    // line shows through when both share a row.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const int currentY = P2G(m_posCur.Z);
    line(dc, m_rcGraph.left, currentY, m_rcGraph.right - 1, currentY);
    SetBkMode(dc, oldMode);
    SelectObject(dc, old);
    DeleteObject(best);
    DeleteObject(current);
}

int CLQFocusWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CScrollView::OnCreate(createStruct) == -1)
        return -1;
    SetScrollSizes(MM_TEXT, SIZE{50, 50});
    // The margins have to be set before RecalcLayout uses them.
    LoadDefault();
    RecalcLayout();
    Clear(FALSE);
    return 0;
}

void CLQFocusWnd::OnInitialUpdate()
{
    SetScrollSizes(MM_TEXT, SIZE{100, 100});
    LoadDefault();
    RecalcLayout();
    Clear(FALSE);
}

void CLQFocusWnd::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    if (!GetSafeHwnd())
        return;
    RecalcLayout();
    // The plotted points follow the new graph rectangle, so the curve never leaves it.
    RecalcScales();
}

// DrawBackground fills the whole client area on each draw, so erasing first is not needed.
BOOL CLQFocusWnd::OnEraseBkgnd(CDC*) { return FALSE; }
