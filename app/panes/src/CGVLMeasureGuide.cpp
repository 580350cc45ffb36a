/*
 * Draws a small picture of the shape being measured, with its sides and points coloured as done,
 * current or pending. DrawKind maps an object kind to one picture method; that method calls Begin,
 * works out its geometry from the given bounds and draws through the primitive methods. A
 * primitive is appended to m_primitives before it is painted, so a null CDC still yields the full
 * list of what would be drawn. Progress is read from the measure at draw time, through its current
 * step and point count. The rectangle and the slot also leave their core in m_rcShape for hit
 * testing.
 */
#include <quendalpanes/CGVLMeasureGuide.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqui/LQUiColorRef.h>

#include <gdi/GdiplusBrush.h>
#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>
#include <gdi/GdiplusPen.h>
#include <gdi/Text.h>

#include <mfc/CDC.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// COLORREF keeps red in its low byte while ARGB keeps blue there and alpha on top, so the channels
// are taken apart and rebuilt: red 0x000000FF becomes 0xFFFF0000. Passed on unchanged, a colour
// would be fully transparent with red and blue swapped.
Gdiplus::ARGB opaque(COLORREF c)
{
    return Gdiplus::Color(255, GetRValue(c), GetGValue(c), GetBValue(c)).GetValue();
}

// Cuts toward zero, so offsets to either side of a centre keep the same length: 34.64 gives 34 and
// -34.64 gives -34.
int truncated(double v) { return static_cast<int>(v); }

// The settings every primitive draws with.
void prepare(Gdiplus::Graphics& g)
{
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    g.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
}

// The slot's outline has fixed colours of its own.
constexpr Gdiplus::ARGB kSlotDone = 0xFF00FF00;
constexpr Gdiplus::ARGB kSlotOpen = 0xFFFFFFFF;

} // namespace

// Both arrays are indexed by state, so their entries must stay in the order of the values of
// kDone, kCurrent and kPending. Text goes through GDI and needs a COLORREF, the shapes go through
// GDI+ and need ARGB.
CGVLMeasureGuide::CGVLMeasureGuide()
    : m_textColors{LQUiColorRef::LIGHTGREEN, LQUiColorRef::LIGHTRED, LQUiColorRef::WHITE},
      m_fillColors{opaque(LQUiColorRef::LIGHTGREEN), opaque(LQUiColorRef::LIGHTRED),
                   opaque(LQUiColorRef::WHITE)}
{
}

CGVLMeasureGuide::~CGVLMeasureGuide() = default;

// A null is ignored, so the measure set before stays in use; this method cannot detach the guide
// from it.
void CGVLMeasureGuide::SetMeasure(CGEMeasureBase* measure)
{
    if (measure)
        m_pMeasure = measure;
}

// Among the pictures only the slot reads this flag, to choose between one and three markers on its
// arcs.
void CGVLMeasureGuide::SetMultiMode(BOOL multi)
{
    if (m_bMultiMode != multi)
        m_bMultiMode = multi;
}

int CGVLMeasureGuide::PointCount() const { return m_pMeasure ? m_pMeasure->GetDevicePointCount(-1) : 0; }

// With no measure both the step and the point count read as 0.
int CGVLMeasureGuide::Step() const { return m_pMeasure ? m_pMeasure->GetCurrentStep() : 0; }

// Points are taken in index order, so the count alone gives the state: with 2 points taken, 0 and
// 1 are done, 2 is current and 3 is pending.
int CGVLMeasureGuide::StateOf(int index) const
{
    const int c = PointCount();
    return index < c ? kDone : index == c ? kCurrent : kPending;
}

// Has to run before a picture's first primitive, so that the list holds one picture only. Without
// a measure the list is left empty and the picture stops.
bool CGVLMeasureGuide::Begin()
{
    m_primitives.clear();
    return m_pMeasure != nullptr;
}

// ---- Primitives ------------------------------------------------------------------------------------------

void CGVLMeasureGuide::DrawMarker(CDC* dc, int x, int y, int state)
{
    // The primitive records the centre; the radius is the same for every marker.
    const int r = m_nMarkerRadius;
    GVLGuidePrimitive p;
    p.kind = GVLGuidePrimitive::Marker;
    p.state = state;
    p.x1 = x;
    p.y1 = y;
    p.colour = m_fillColors[state];
    m_primitives.push_back(p);
    // The record is complete by now; without a device context nothing more is needed.
    if (!dc)
        return;
    // The Graphics lives only for this primitive, so GDI+ has let go of the HDC before DrawLabel
    // writes to it with plain GDI.
    Gdiplus::Graphics g(dc->GetSafeHdc());
    prepare(g);
    Gdiplus::SolidBrush brush{Gdiplus::Color(m_fillColors[state])};
    // FillEllipse wants a bounding box, so with radius 4 it starts 4 pixels left of and above the
    // centre and is 8 wide and high.
    g.FillEllipse(&brush, Gdiplus::RectF(float(x - r), float(y - r), float(2 * r), float(2 * r)));
}

void CGVLMeasureGuide::StrokeLine(CDC* dc, int x1, int y1, int x2, int y2, Gdiplus::ARGB colour, float width,
                                  int state)
{
    // Colour and width come from the caller, because the slot strokes with its own colours instead
    // of those of the state.
    GVLGuidePrimitive p;
    p.kind = GVLGuidePrimitive::Line;
    p.state = state;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.width = width;
    p.colour = colour;
    m_primitives.push_back(p);
    if (!dc)
        return;
    Gdiplus::Graphics g(dc->GetSafeHdc());
    prepare(g);
    Gdiplus::Pen pen{Gdiplus::Color(colour), width};
    g.DrawLine(&pen, float(x1), float(y1), float(x2), float(y2));
}

void CGVLMeasureGuide::StrokeArc(CDC* dc, int x, int y, int w, int h, int start, int sweep,
                                 Gdiplus::ARGB colour, float width, int state)
{
    GVLGuidePrimitive p;
    p.kind = GVLGuidePrimitive::Arc;
    p.state = state;
    p.x1 = x;
    p.y1 = y;
    // For an arc, x2 and y2 carry the width and height of the bounding box, not an end point.
    p.x2 = w;
    p.y2 = h;
    p.start = start;
    p.sweep = sweep;
    p.width = width;
    p.colour = colour;
    m_primitives.push_back(p);
    if (!dc)
        return;
    Gdiplus::Graphics g(dc->GetSafeHdc());
    prepare(g);
    Gdiplus::Pen pen{Gdiplus::Color(colour), width};
    Gdiplus::GraphicsPath path;
    // GDI+ angles are in degrees, clockwise from the positive x axis: 0 is right, 90 bottom, 180
    // left, 270 top.
    path.AddArc(Gdiplus::RectF(float(x), float(y), float(w), float(h)), float(start), float(sweep));
    g.DrawPath(&pen, &path);
}

void CGVLMeasureGuide::DrawGuideLine(CDC* dc, int x1, int y1, int x2, int y2, int state)
{
    // A finished line is heavier as well as recoloured: 3 pixels against 2.
    StrokeLine(dc, x1, y1, x2, y2, m_fillColors[state], state == kDone ? 3.0F : 2.0F, state);
}

void CGVLMeasureGuide::DrawOutline(CDC* dc, int left, int top, int right, int bottom, int state)
{
    GVLGuidePrimitive p;
    p.kind = GVLGuidePrimitive::Outline;
    p.state = state;
    // The four values are the edges of the ellipse's bounding box; a circle is the case where the
    // box is square.
    p.x1 = left;
    p.y1 = top;
    p.x2 = right;
    p.y2 = bottom;
    p.width = 2.0F;
    p.colour = m_fillColors[state];
    m_primitives.push_back(p);
    if (!dc)
        return;
    Gdiplus::Graphics g(dc->GetSafeHdc());
    prepare(g);
    Gdiplus::Pen pen{Gdiplus::Color(m_fillColors[state]), 2.0F};
    g.DrawEllipse(&pen, Gdiplus::RectF(float(left), float(top), float(right - left), float(bottom - top)));
}

void CGVLMeasureGuide::DrawLabel(CDC* dc, int x, int y, int number, int state)
{
    GVLGuidePrimitive p;
    p.kind = GVLGuidePrimitive::Label;
    p.state = state;
    // The text starts at the lower left corner of the marker's box, so it hangs just below the
    // marker.
    p.x1 = x - m_nMarkerRadius;
    p.y1 = y + m_nMarkerRadius;
    p.colour = m_fillColors[state];
    p.text.Format("p%d", number);
    m_primitives.push_back(p);
    if (!dc)
        return;
    // Text colour and background mode belong to the caller's device context, so they are restored
    // after the text is drawn.
    const int saved = dc->SaveDC();
    dc->SetTextColor(m_textColors[state]);
    dc->SetBkMode(TRANSPARENT);
    // An empty rectangle serves as the anchor; DT_NOCLIP lets the text run beyond it, otherwise
    // nothing would show.
    RECT at{p.x1, p.y1, p.x1, p.y1};
    dc->DrawText(p.text, &at, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
    dc->RestoreDC(saved);
}

void CGVLMeasureGuide::DrawPointRow(CDC* dc, int x1, int y1, int x2, int y2, int n, int current, int first)
{
    // A count of zero or less draws no points, and also keeps the division by n + 1 below from
    // reaching zero.
    if (n <= 0)
        return;
    const int saved = dc ? dc->SaveDC() : 0;
    for (int i = 0; i < n; ++i) {
        // Splits the side into n + 1 equal parts and leaves both ends free: 3 points between 0 and
        // 100 fall on 25, 50 and 75. Multiplying before dividing keeps the integer rounding from
        // adding up along the row.
        const int x = x1 + ((i + 1) * (x2 - x1)) / (n + 1);
        const int y = y1 + ((i + 1) * (y2 - y1)) / (n + 1);
        const int state = i < current ? kDone : i == current ? kCurrent : kPending;
        DrawMarker(dc, x, y, state);
        // The label counts from first, while the state counts from the start of this row.
        DrawLabel(dc, x, y, first + i, state);
    }
    if (dc)
        dc->RestoreDC(saved);
}

void CGVLMeasureGuide::DrawNumbered(CDC* dc, int x, int y, int index)
{
    const int state = StateOf(index);
    DrawMarker(dc, x, y, state);
    DrawLabel(dc, x, y, index, state);
}

// ---- Pictures --------------------------------------------------------------------------------------------

void CGVLMeasureGuide::DrawPoint(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    DrawNumbered(dc, (left + right) / 2, (top + bottom) / 2, 0);
}

void CGVLMeasureGuide::DrawLine(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    // The ends are taken from cx alone, which puts them at a quarter and three quarters of the
    // width when left is 0: with right at 200, cx is 100 and the ends are 50 and 150.
    const int x1 = cx / 2;
    const int x2 = 3 * cx / 2;
    // The line stays pending through step 0, however many points are taken; the markers show the
    // progress within the step.
    DrawGuideLine(dc, x1, cy, x2, cy, Step() == 0 ? kPending : kDone);
    DrawNumbered(dc, x1, cy, 0);
    DrawNumbered(dc, x2, cy, 1);
}

void CGVLMeasureGuide::DrawCircle(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    // Four fifths of the shorter half extent leaves room for markers and labels: in 200 by 100 the
    // halves are 100 and 50, so rho is 40.
    const int rho = 4 * std::min(cx - left, cy - top) / 5;
    DrawOutline(dc, cx - rho, cy - rho, cx + rho, cy + rho, Step() == 0 ? kPending : kDone);
    DrawNumbered(dc, cx, cy - rho, 0);
    // From degrees, so that 210 and 330 degrees land on whole pixels as drawn (sin 210 is just below
    // -0.5 this way, just above it as 7 pi / 6).
    const double angles[] = {210.0 * std::numbers::pi / 180.0, 330.0 * std::numbers::pi / 180.0};
    // The y offset is subtracted because screen y grows downward. With rho 40 around (100, 50),
    // 210 degrees gives offsets -34 and -20, hence the point (66, 70).
    for (int i = 0; i < 2; ++i)
        DrawNumbered(dc, cx + truncated(rho * std::cos(angles[i])), cy - truncated(rho * std::sin(angles[i])),
                     i + 1);
}

void CGVLMeasureGuide::DrawEllipse(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    const int w = right - left;
    const int h = bottom - top;
    // A sixth of the size is left free on each side, so 120 by 60 gives an ellipse of 80 by 40.
    const int l = left + w / 6, t = top + h / 6, r = right - w / 6, b = bottom - h / 6;
    const int ha = (r - l) / 2;
    const int hb = (b - t) / 2;
    DrawOutline(dc, l, t, r, b, Step() == 0 ? kPending : kDone);
    // The squares of 0.78 and 0.63 add up to about 1, so these four points lie on the ellipse to
    // within a pixel or so at this size.
    const int xl = truncated(cx - 0.78 * ha), xr = truncated(cx + 0.78 * ha);
    const int yu = truncated(cy - 0.63 * hb), yd = truncated(cy + 0.63 * hb);
    // Runs from the top down the left side and back up the right; the place in the array is the
    // number on the label.
    const POINT points[] = {{cx, cy - hb}, {xl, yu}, {xl, yd}, {cx, cy + hb}, {xr, yd}, {xr, yu}};
    for (int i = 0; i < 6; ++i)
        DrawNumbered(dc, points[i].x, points[i].y, i);
}

void CGVLMeasureGuide::DrawRectangle(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const int w = right - left;
    const int h = bottom - top;
    const int l = left + w / 5, r = right - w / 5, t = top + h / 5, b = bottom - h / 5;
    // Stored before the step is checked, so HitTestStep has the shape even when no sides are
    // drawn.
    m_rcShape = RECT{l, t, r, b};
    const int s = Step();
    // The step indexes sides below, so anything outside 0 to 3 has to stop here.
    if (s < 0 || s > 3)
        return;
    // The sides in the order of the steps, with the ends of a finished side drawn one pixel longer.
    const struct
    {
        POINT from, to, doneFrom, doneTo;
    } sides[] = {
        {{l, b}, {r, b}, {l - 1, b}, {r + 1, b}},
        {{r, b}, {r, t}, {r, b + 1}, {r, t - 1}},
        {{r, t}, {l, t}, {r - 1, t}, {l + 1, t}},
        {{l, t}, {l, b}, {l, t}, {l, b}},
    };
    // Sides before the current step are done, the current one and those after it pending. The last
    // side can therefore not be drawn as done here, which is why its two pairs of ends are equal.
    for (int i = 0; i < 4; ++i) {
        if (i < s)
            DrawGuideLine(dc, sides[i].doneFrom.x, sides[i].doneFrom.y, sides[i].doneTo.x, sides[i].doneTo.y,
                          kDone);
        else
            DrawGuideLine(dc, sides[i].from.x, sides[i].from.y, sides[i].to.x, sides[i].to.y, kPending);
    }
    // Only the side of the current step carries points, spread from where that side starts to
    // where it ends.
    DrawPointRow(dc, sides[s].from.x, sides[s].from.y, sides[s].to.x, sides[s].to.y,
                 m_pMeasure->GetDefaultMinCount(-1), PointCount(), 0);
}

void CGVLMeasureGuide::DrawSlot(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    // The slot is 4 rho wide and 2 rho high, so these limits keep it within two thirds of the
    // width and half of the height: 300 by 200 gives 50.
    const int rho = std::min((bottom - top) / 4, (right - left) / 6);
    // Only the square between the two arcs is stored; HitTestStep derives the arcs from its edges.
    m_rcShape = RECT{cx - rho, cy - rho, cx + rho, cy + rho};
    const int s = Step();
    // A part is done once the step has moved past it: at step 2 the bottom line and right arc are
    // done, the top line and left arc open.
    auto pen = [s](int part) { return s > part ? kSlotDone : kSlotOpen; };
    auto width = [s](int part) { return s > part ? 3.0F : 2.0F; };
    auto state = [s](int part) { return s > part ? int(kDone) : int(kPending); };
    StrokeLine(dc, cx - rho - 1, cy + rho, cx + rho + 2, cy + rho, pen(0), width(0), state(0));
    // From the top clockwise to the bottom, which is the right half of a circle around (cx + rho,
    // cy). The other arc starts at the bottom and gives the left half.
    StrokeArc(dc, cx, cy - rho, 2 * rho, 2 * rho, 270, 180, pen(1), width(1), state(1));
    StrokeLine(dc, cx - rho - 1, cy - rho, cx + rho + 2, cy - rho, pen(2), width(2), state(2));
    StrokeArc(dc, cx - 2 * rho, cy - rho, 2 * rho, 2 * rho, 90, 180, pen(3), width(3), state(3));

    // Offsets from an arc's centre to its outer markers; 0.55 and 0.85 together give a distance of
    // about 1.01 rho, so the markers sit on the arc.
    const int a = truncated(0.55 * rho);
    const int b = truncated(0.85 * rho);
    switch (s) {
    case 0:
        DrawMarker(dc, cx - rho / 2, cy + rho, StateOf(0));
        DrawMarker(dc, cx + rho / 2, cy + rho, StateOf(1));
        break;
    case 1:
        // Multi mode asks for three points on the arc, numbered from bottom to top here and from
        // top to bottom on the left arc, so the path round the slot goes on in one direction.
        if (m_bMultiMode) {
            DrawMarker(dc, cx + rho + a, cy + b, StateOf(0));
            DrawMarker(dc, cx + 2 * rho, cy, StateOf(1));
            DrawMarker(dc, cx + rho + a, cy - b, StateOf(2));
        } else {
            // Outside multi mode the arc has one marker, shown as current whatever the point
            // count.
            DrawMarker(dc, cx + 2 * rho, cy, kCurrent);
        }
        break;
    case 2:
        DrawMarker(dc, cx, cy - rho, StateOf(0));
        break;
    case 3:
        if (m_bMultiMode) {
            DrawMarker(dc, cx - rho - a, cy - b, StateOf(0));
            DrawMarker(dc, cx - 2 * rho, cy, StateOf(1));
            DrawMarker(dc, cx - rho - a, cy + b, StateOf(2));
        } else {
            DrawMarker(dc, cx - 2 * rho, cy, kCurrent);
        }
        break;
    default:
        break;
    }
}

void CGVLMeasureGuide::DrawArc(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    // The picture spans 2k each way around the centre, so k is 70 percent of the shorter half
    // extent.
    const int k = truncated(0.7 * std::min((right - left) / 2, (bottom - top) / 2));
    // The box belongs to a circle of radius 2k around (cx - k, cy + k). A quarter turn from its
    // top runs from (cx - k, cy - k) to (cx + k, cy + k), the places of points 0 and 2.
    StrokeArc(dc, cx - 3 * k, cy - k, 4 * k, 4 * k, 270, 90, m_fillColors[kPending], 3.0F, kPending);
    const int mx = cx - k;
    const int my = cy + k;
    // 4k times sin 45 degrees over two: the arc's middle.
    constexpr double half = 0.3535567812190638;
    DrawNumbered(dc, cx - k, cy - k, 0);
    DrawNumbered(dc, truncated(mx + 4 * k * half), truncated(my - 4 * k * half), 1);
    DrawNumbered(dc, cx + k, cy + k, 2);
}

void CGVLMeasureGuide::DrawAngle(CDC* dc, int left, int top, int right, int bottom)
{
    if (!Begin())
        return;
    const double qx = 0.25 * (right - left);
    const double qy = 0.25 * (bottom - top);
    const POINT p0{truncated(right - qx), truncated(top + qy)};
    const POINT p1{truncated(left + qx), truncated(bottom - qy)};
    const POINT p2{truncated(right - qx), truncated(bottom - qy)};
    const int s = Step();
    if (s < 0 || s > 2)
        return;
    // The legs meet at p1, lower left. The horizontal one is finished by step 1 and the slanted
    // one by step 2; this picture has no point markers.
    DrawGuideLine(dc, p2.x, p2.y, p1.x, p1.y, s >= 1 ? kDone : kPending);
    DrawGuideLine(dc, p1.x, p1.y, p0.x, p0.y, s >= 2 ? kDone : kPending);
}

void CGVLMeasureGuide::DrawCorners(CDC* dc, int left, int top, int right, int bottom, bool closed)
{
    const double qx = 0.25 * (right - left);
    const double qy = 0.25 * (bottom - top);
    // Upper right, lower left, lower right, each a quarter of the size in from the edges. Polyline
    // and polygon share these corners and differ only in the closing side.
    const POINT p[] = {{truncated(right - qx), truncated(top + qy)},
                       {truncated(left + qx), truncated(bottom - qy)},
                       {truncated(right - qx), truncated(bottom - qy)}};
    const int state = Step() == 0 ? kPending : kDone;
    DrawGuideLine(dc, p[0].x, p[0].y, p[1].x, p[1].y, state);
    DrawGuideLine(dc, p[1].x, p[1].y, p[2].x, p[2].y, state);
    if (closed)
        DrawGuideLine(dc, p[2].x, p[2].y, p[0].x, p[0].y, state);
    for (int i = 0; i < 3; ++i)
        DrawNumbered(dc, p[i].x, p[i].y, i);
}

void CGVLMeasureGuide::DrawPolyline(CDC* dc, int left, int top, int right, int bottom)
{
    if (Begin())
        DrawCorners(dc, left, top, right, bottom, false);
}

void CGVLMeasureGuide::DrawPolygon(CDC* dc, int left, int top, int right, int bottom)
{
    if (Begin())
        DrawCorners(dc, left, top, right, bottom, true);
}

BOOL CGVLMeasureGuide::HasPicture(int kind)
{
    // The range test relies on the kinds from GEOBJECT_POINT to GEOBJECT_POLYGON being
    // consecutive, and must agree with the cases in DrawKind.
    return (kind >= GEOBJECT_POINT && kind <= GEOBJECT_POLYGON) || kind == GEOBJECT_ANGLE;
}

BOOL CGVLMeasureGuide::DrawKind(CDC* dc, int kind, int left, int top, int right, int bottom)
{
    using Picture = void (CGVLMeasureGuide::*)(CDC*, int, int, int, int);
    Picture picture = nullptr;
    switch (kind) {
    case GEOBJECT_POINT:
        picture = &CGVLMeasureGuide::DrawPoint;
        break;
    case GEOBJECT_LINE:
        picture = &CGVLMeasureGuide::DrawLine;
        break;
    case GEOBJECT_CIRCLE:
        picture = &CGVLMeasureGuide::DrawCircle;
        break;
    case GEOBJECT_ELLIPSE:
        picture = &CGVLMeasureGuide::DrawEllipse;
        break;
    case GEOBJECT_RECTANGLE:
        picture = &CGVLMeasureGuide::DrawRectangle;
        break;
    case GEOBJECT_SLOT:
        picture = &CGVLMeasureGuide::DrawSlot;
        break;
    case GEOBJECT_ARC:
        picture = &CGVLMeasureGuide::DrawArc;
        break;
    case GEOBJECT_POLYLINE:
        picture = &CGVLMeasureGuide::DrawPolyline;
        break;
    case GEOBJECT_POLYGON:
        picture = &CGVLMeasureGuide::DrawPolygon;
        break;
    case GEOBJECT_ANGLE:
        picture = &CGVLMeasureGuide::DrawAngle;
        break;
    default:
        // An unknown kind also empties the list, so the primitives of an earlier picture are not
        // taken for this one.
        m_primitives.clear();
        return FALSE;
    }
    (this->*picture)(dc, left, top, right, bottom);
    // TRUE means the kind has a picture; with no measure set, that picture may still have drawn
    // nothing.
    return TRUE;
}
