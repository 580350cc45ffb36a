/*
 * Shared machinery of the reticles: placing and dragging points, building the figure and text
 * paths, hit tests, cursors and drawing. Points are kept in canvas pixels, with the centre first
 * and, for kinds with five handles, the left, right, top and bottom ends of the crosshair after
 * it. Placing or dragging ends in PrepareDrawPath, where a derived class calls BeginPaths and then
 * the Add helpers. The position lives in the style as an offset from the canvas middle, so
 * PlacePoints can restore what DragHandle stored.
 */
#include <lqdisplay/CLQChartObjectBase.h>

#include "shapes/LQGraphicObjectSupport.h"

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include <lqmath/CLQGeometryHitTest.h>
#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <mfc/CDC.h>
#include <mfc/CPen.h>

#include <win32/WindowInput.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr int kAlignLeftMiddle = LQALIGN_LEFT | LQALIGN_VCENTER;
constexpr int kAlignRightMiddle = LQALIGN_RIGHT | LQALIGN_VCENTER;
constexpr int kSecondsPerDegree = 3600;

bool finite(LQPointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3, where a plain cast would give
// 2.
int whole(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

CLQChartObjectBase::CLQChartObjectBase() { CLQChartObjectBase::Initialize(); }

CLQChartObjectBase::CLQChartObjectBase(CLQGraphicObjectManager* manager) : CLQGraphicObjectBase(manager)
{
    CLQChartObjectBase::Initialize();
}

CLQChartObjectBase::CLQChartObjectBase(CLQChartObjectBase& other) : CLQGraphicObjectBase()
{
    CLQChartObjectBase::Initialize();
    CLQGraphicObjectBase::operator=(other);
}

CLQChartObjectBase::~CLQChartObjectBase() = default;

CLQChartObjectBase& CLQChartObjectBase::operator=(CLQChartObjectBase& other)
{
    CLQGraphicObjectBase::operator=(other);
    return *this;
}

int CLQChartObjectBase::Initialize()
{
    SetControlHandleStyle(LQCH_DIAMOND);
    CLQChartObjectBaseProperty style;
    style.SetFontColor(static_cast<DWORD>(RGB(0, 255, 0)));
    SetObjectProperty(&style);
    CreateTextPath();
    return 1;
}

// The figure is drawn even while points are missing, the labels only once the object is complete.
void CLQChartObjectBase::Draw(Gdiplus::Graphics& g, float scale)
{
    if (!m_property || !m_figurePath)
        return;
    DrawLine(g, scale, *m_figurePath);
    if (IsCreatingComplete() && m_textPath)
        DrawText(g, scale, *m_textPath);
}

// Handle 0 is the centre, so moving the whole reticle gets the same clamping and offset update as
// a drag.
void CLQChartObjectBase::MoveOffset(LQPointF offset) { MoveControlHandleOffset(0, offset); }

int CLQChartObjectBase::OnPreCreate()
{
    // Points have to exist before the manager is told that the object is finished.
    ResetData();
    // Only a reticle manager lists a reticle: it is complete at once, so no next one of the kind starts.
    if (CLQChartObjectManager* manager = GetChartManager())
        manager->FinishChartObject(this);
    SetFinished(1);
    return 1;
}

// An arrow key moves the centre by one canvas pixel, with Y growing downwards. The result is 1 for
// a handled key and 0 for others.
int CLQChartObjectBase::OnKeyDown(UINT nChar, UINT, UINT)
{
    LQPointF step;
    switch (nChar) {
    case VK_LEFT:
        step = LQPointF(-1.0f, 0.0f);
        break;
    case VK_UP:
        step = LQPointF(0.0f, -1.0f);
        break;
    case VK_RIGHT:
        step = LQPointF(1.0f, 0.0f);
        break;
    case VK_DOWN:
        step = LQPointF(0.0f, 1.0f);
        break;
    default:
        return 0;
    }
    MoveControlHandleOffset(0, step);
    if (m_manager && m_manager->GetDisplayWnd())
        m_manager->GetDisplayWnd()->ForceInvalidate();
    return 1;
}

// Returns the height of the label path in image pixels, or 0 without a path or bounds. A path 30
// units high at display scale 2 counts as 15.
float CLQChartObjectBase::GetTextHeight()
{
    if (!m_textPath)
        return 0.0f;
    Gdiplus::RectF bounds;
    if (m_textPath->GetBounds(&bounds) != Gdiplus::Ok)
        return 0.0f;
    // Labels are laid out in image pixels and scaled into the path; the stack offset is image pixels.
    const float scale = GetDisplayScale();
    return scale > 0.0f ? bounds.Height / scale : bounds.Height;
}

// Two decimals turn 3.14159 into 3.14. Decimals are held to 0 to 9, so even the largest float,
// with 39 digits before the point, fits the buffer. If the conversion fails the text is empty.
CString CLQChartObjectBase::FormatValue(int decimals, float value)
{
    // to_chars ignores the locale, so a comma locale never changes a label.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                      std::chars_format::fixed, std::clamp(decimals, 0, 9));
    // to_chars writes no terminating zero, so the length is passed along.
    return result.ec == std::errc() ? CString(text, static_cast<int>(result.ptr - text)) : CString();
}

// The name Width with 2 decimals and the value 1.5 gives "Width : 1.50".
CString CLQChartObjectBase::FormatNameValue(const CString& name, int decimals, float value)
{
    CString text = name;
    text += " : ";
    text += FormatValue(decimals, value);
    return text;
}

// Null when there is no manager or it is not a reticle manager; callers have to test the result.
CLQChartObjectManager* CLQChartObjectBase::GetChartManager() const
{
    return dynamic_cast<CLQChartObjectManager*>(m_manager);
}

CLQChartObjectBaseProperty* CLQChartObjectBase::GetChartProperty() const
{
    return dynamic_cast<CLQChartObjectBaseProperty*>(m_property);
}

// The style has no owner while the defaults are written and gets this object back afterwards.
void CLQChartObjectBase::ApplyKindDefaults(void (*defaults)(CLQGraphicObjectBaseProperty*))
{
    if (!m_property)
        return;
    m_property->SetOwner(nullptr);
    defaults(m_property);
    m_property->SetOwner(this);
}

// Rebuilds the points from the canvas size and the offset in the style. On a 640 by 480 canvas an
// offset of (10, -20) puts the centre at (330, 220) and the line ends at (0, 220), (640, 220),
// (330, 0) and (330, 480). Without a manager, or without a window when needDisplay is set, the old
// points stay.
void CLQChartObjectBase::PlacePoints(bool needDisplay)
{
    if (!m_manager || (needDisplay && !m_manager->GetDisplayWnd()))
        return;
    const LQSize canvas = m_manager->GetCanvasSize();
    const float w = static_cast<float>(canvas.Width), h = static_cast<float>(canvas.Height);
    LQPointF offset;
    if (CLQChartObjectBaseProperty* style = GetChartProperty())
        offset = style->GetOffset();
    // A NaN or infinite offset would spread into all points, so the reticle falls back to the
    // middle.
    if (!finite(offset))
        offset = LQPointF(0.0f, 0.0f);
    const LQPointF centre(w * 0.5f + offset.X, h * 0.5f + offset.Y);
    m_points.RemoveAll();
    m_points.Add(centre);
    if (GetControlHandleCount() == 5) {
        m_points.Add(LQPointF(0.0f, centre.Y));
        m_points.Add(LQPointF(w, centre.Y));
        m_points.Add(LQPointF(centre.X, 0.0f));
        m_points.Add(LQPointF(centre.X, h));
    }
    PrepareDrawPath();
}

// Sets what distinguishes one kind from another. The GUID in m_shape is also the key under which
// DragHandle finds the shared default style. With null defaults the current style is kept.
void CLQChartObjectBase::InitializeKind(int handles, void (*defaults)(CLQGraphicObjectBaseProperty*),
                                        const GUID& kind)
{
    SetControlHandleCount(handles);
    if (defaults)
        ApplyKindDefaults(defaults);
    m_shape = kind;
}

// The index is checked against both counts, since the handle count is set before any points exist.
int CLQChartObjectBase::HandlePoint(int index, LQPointF& point)
{
    if (index < 0 || index >= GetControlHandleCount() || index >= GetPointCount())
        return 0;
    point = m_points[index];
    return 1;
}

// Starts a rebuild: empties the label path, fills the frame and adds the crosshair for kinds with
// five handles. Derived code may use the frame only after a true result, as a false one can leave
// it partly filled. With figure false the figure path is not touched and only labels and frame are
// prepared.
bool CLQChartObjectBase::BeginPaths(Frame& frame, bool recordsPresent, bool figure)
{
    if (!IsCreatingComplete())
        return false;
    if (figure)
        ResetFigurePath();
    // Emptied before the checks below, so a rebuild they stop does not leave old labels on
    // display.
    if (m_textPath)
        m_textPath->Reset();
    else
        CreateTextPath();
    frame.manager = GetChartManager();
    frame.style = GetChartProperty();
    CLQDisplayWnd* wnd = frame.manager ? frame.manager->GetDisplayWnd() : nullptr;
    if (!wnd || !frame.style || !recordsPresent)
        return false;
    // Comparisons with NaN are false and so fail the first test; infinity passes it and needs the
    // isfinite calls.
    frame.upp = frame.manager->GetUPP();
    // A factor that is not finite counts as not positive.
    if (!(frame.upp.Width > 0.0f && frame.upp.Height > 0.0f) || !std::isfinite(frame.upp.Width) ||
        !std::isfinite(frame.upp.Height))
        return false;
    frame.scale = wnd->GetScale();
    // The frame's points, width and height carry the display scale, while its canvas size stays in
    // image pixels. Lines use the former; label boxes use the latter and are scaled by AddLabel.
    PrepareDrawPoints(frame.points, frame.scale);
    const LQSize canvas = wnd->GetCanvasSize();
    frame.canvas = LQSizeF(static_cast<float>(canvas.Width), static_cast<float>(canvas.Height));
    frame.width = frame.canvas.Width * frame.scale;
    frame.height = frame.canvas.Height * frame.scale;
    if (GetControlHandleCount() == 5) {
        if (frame.points.GetSize() < 5)
            return false;
        if (!figure)
            return true;
        // Points 1 and 2 end the horizontal line, 3 and 4 the vertical one. These come first in
        // the path, which DrawCircles relies on when it draws only the first four points.
        CLQGeometryObject::GetLinePath(*m_figurePath, frame.points[1], frame.points[2], 1.0f);
        CLQGeometryObject::GetLinePath(*m_figurePath, frame.points[3], frame.points[4], 1.0f);
    }
    return true;
}

// Moves one handle, keeps the crosshair straight and stores the new offset. On a 640 by 480 canvas
// with the centre at (320, 240), dragging handle 1 by (15, 5) uses only the vertical part: the row
// moves to 245 and the offset becomes (0, 5).
void CLQChartObjectBase::DragHandle(int index, LQPointF offset)
{
    LQPointF p;
    if (!GetControlHandlePoint(index, p, nullptr))
        return;
    p = LQPointF(p.X + offset.X, p.Y + offset.Y);
    // The clamping below would let NaN through, because its comparisons are all false for NaN.
    if (!finite(p))
        return;
    // The cursor is chosen from the position before clamping and before the points change.
    OnSetCursor(p);
    const LQSize canvas = m_manager ? m_manager->GetCanvasSize() : LQSize(0, 0);
    const float w = static_cast<float>(canvas.Width), h = static_cast<float>(canvas.Height);
    if (p.X <= 0.0f)
        p.X = 0.0f;
    if (p.X >= w)
        p.X = w;
    if (p.Y <= 0.0f)
        p.Y = 0.0f;
    if (p.Y >= h)
        p.Y = h;
    if (GetControlHandleCount() == 5 && GetPointCount() >= 5) {
        // The centre moves both lines, an end of the horizontal line only the row, and an end of
        // the vertical line only the column.
        switch (index) {
        case 0:
            m_points[0] = p;
            m_points[1].Y = m_points[2].Y = p.Y;
            m_points[3].X = m_points[4].X = p.X;
            break;
        case 1:
        case 2:
            m_points[0].Y = m_points[1].Y = m_points[2].Y = p.Y;
            break;
        case 3:
        case 4:
            m_points[0].X = m_points[3].X = m_points[4].X = p.X;
            break;
        default:
            return;
        }
    } else if (index == 0 && GetPointCount() >= 1) {
        m_points[0] = p;
    } else {
        return;
    }
    // Reverses the sum in PlacePoints, so placing again on the same canvas gives the same centre.
    const LQPointF moved(m_points[0].X - w * 0.5f, m_points[0].Y - h * 0.5f);
    if (CLQChartObjectBaseProperty* style = GetChartProperty())
        style->SetOffset(moved);
    // The process-wide style keeps the position for reticles made later and for the configuration.
    if (CLQChartObjectBaseProperty* shared = LQF_GetChartObjectPropertyManager()->GetDefaultProperty(m_shape))
        shared->SetOffset(moved);
    // Paths are rebuilt from the moved points before nested objects follow.
    PrepareDrawPath();
    MoveNestedObjects();
}

// The centre is tested first and wins where handle squares overlap. Handles 1 and 2 can only shift
// the row and get the vertical sizing cursor, 3 and 4 the horizontal one. The result is 0 while
// the object is unfinished or when no handle is hit.
int CLQChartObjectBase::HandleCursor(const LQPointF& point)
{
    if (!m_finished)
        return 0;
    for (int i = 0; i < GetControlHandleCount(); ++i) {
        LQPointF handle;
        if (!GetControlHandlePoint(i, handle, nullptr) || !LQF_InHandleSquare(handle, point))
            continue;
        if (i == 0)
            return SetMovingCursor();
        return i <= 2 ? SetSizeCursorNS() : SetSizeCursorWE();
    }
    return 0;
}

// Tests the scaled points, so rect has to be in display coordinates. Five-handle kinds are hit on
// either crosshair line, others on the centre point, within the line weight or 1 without a style.
int CLQChartObjectBase::HitTestFigure(LQRectF rect)
{
    if (!IsCreatingComplete())
        return 0;
    LQPointFArray d;
    PrepareDrawPoints(d, GetDisplayScale());
    const float tolerance = m_property ? m_property->GetLineWeight() : 1.0f;
    if (GetControlHandleCount() == 5)
        return d.GetSize() >= 5 && (CLQGeometryHitTest::HitTestLine(rect, d[1], d[2], tolerance) ||
                                    CLQGeometryHitTest::HitTestLine(rect, d[3], d[4], tolerance));
    return d.GetSize() >= 1 && CLQGeometryHitTest::HitTestPoint(rect, d[0], tolerance);
}

LQSizeF CLQChartObjectBase::LabelSize(const CString& text)
{
    CLQChartObjectBaseProperty* style = GetChartProperty();
    if (!style)
        return LQSizeF(0.0f, 0.0f);
    const LQSizeF bound = CLQGraphicObjectDrawUtil::GetStringBound(text, style->GetLogFont());
    // The box is 100 wider than the measured text; the horizontal alignment decides which side the
    // text keeps to.
    return LQSizeF(bound.Width + 100.0f, bound.Height);
}

// The box is in image pixels; scale turns it into path units.
void CLQChartObjectBase::AddLabel(const CString& text, LQRectF box, int align, float scale)
{
    CLQChartObjectBaseProperty* style = GetChartProperty();
    if (!style || !m_textPath)
        return;
    Gdiplus::GraphicsPath label;
    CLQGraphicObjectDrawUtil::GetStringPath(label, text, box, style->GetLogFont(), align, scale, 0.0f,
                                            LQPointF(0.0f, 0.0f));
    // FALSE keeps the label a separate figure instead of joining it to the previous one by a line.
    m_textPath->AddPath(&label, FALSE);
}

// Puts one or two labels in the lower right corner, above the height the manager reports for this
// object's ID. With a canvas height of 600, a stack of 40 and labels 20 high, the first starts at
// 520 and the second at 540. Texts beyond the second are not drawn.
void CLQChartObjectBase::AddStackedLabels(const CString* texts, int count, const Frame& frame)
{
    if (!frame.style || !frame.style->IsDisplayText() || count < 1)
        return;
    const float w = frame.canvas.Width, h = frame.canvas.Height;
    const float stack = frame.manager ? frame.manager->GetTextHeight(GetID()) : 0.0f;
    const LQSizeF first = LabelSize(texts[0]);
    if (count == 1) {
        AddLabel(texts[0], LQRectF(w - first.Width, h - first.Height - stack, first.Width, first.Height),
                 kAlignRightMiddle, frame.scale);
        return;
    }
    const LQSizeF second = LabelSize(texts[1]);
    AddLabel(texts[0],
             LQRectF(w - first.Width, h - first.Height - second.Height - stack, first.Width, first.Height),
             kAlignRightMiddle, frame.scale);
    AddLabel(texts[1], LQRectF(w - second.Width, h - second.Height - stack, second.Width, second.Height),
             kAlignRightMiddle, frame.scale);
}

// Adds parallel lines at multiples of step from the centre, which itself gets none. With centre
// 100, step 30 and extent 200 they lie at 130, 160 and 190, and for negative sides also at 70, 40
// and 10. Lines exactly on 0 or extent are kept, and kMaxLines bounds each side when the step is
// tiny.
void CLQChartObjectBase::AddGridLines(Gdiplus::GraphicsPath& path, float centre, float step, float extent,
                                      bool vertical, int sides, float from, float to)
{
    // Written as a negation so that a NaN step is refused too.
    if (!(step > 0.0f))
        return;
    auto line = [&](float at) {
        if (vertical)
            CLQGeometryObject::GetLinePath(path, LQPointF(at, from), LQPointF(at, to), 1.0f);
        else
            CLQGeometryObject::GetLinePath(path, LQPointF(from, at), LQPointF(to, at), 1.0f);
    };
    if (sides < 0)
        for (int k = 1; k <= kMaxLines; ++k) {
            const float at = centre - static_cast<float>(k) * step;
            if (at < 0.0f)
                break;
            line(at);
        }
    for (int k = 1; k <= kMaxLines; ++k) {
        const float at = centre + static_cast<float>(k) * step;
        if (at > extent)
            break;
        line(at);
    }
}

// Reads the style without a test, so it may be called only after BeginPaths returned true.
void CLQChartObjectBase::AddIntervalLabel(const CLQChartIntervalData& record, const Frame& frame)
{
    const CString text = FormatNameValue(record.GetName(), frame.style->GetDecimalSize(), record.GetPos());
    AddStackedLabels(&text, 1, frame);
}

void CLQChartObjectBase::AddIntervalsLabels(const CLQChartIntervalsData& record, const Frame& frame)
{
    const int decimals = frame.style->GetDecimalSize();
    // The width text comes first and therefore ends up above the height text.
    const CString texts[2] = {FormatNameValue(record.GetWidthName(), decimals, record.GetPosWidth()),
                              FormatNameValue(record.GetHeightName(), decimals, record.GetPosHeight())};
    AddStackedLabels(texts, 2, frame);
}

// Custom use copies the listed angles, uniform use produces multiples of one angle below 180
// degrees, and other uses leave the list empty. A step of 45 degrees gives 45, 90 and 135. Both
// ways stop at kMaxAngles.
void CLQChartObjectBase::CollectAngles(const CLQChartAngleData& record, CLQDMSArray& angles)
{
    angles.RemoveAll();
    if (record.GetChartUse() == LQCU_CUSTOM) {
        CLQDMSArray& custom = const_cast<CLQChartAngleData&>(record).GetAngleArray();
        for (int i = 0; i < custom.GetCount() && i < kMaxAngles; ++i)
            angles.Add(custom[i]);
        return;
    }
    if (record.GetChartUse() != LQCU_UNIFORM)
        return;
    // Whole seconds, so the multiples are exact and their labels print as the user set them.
    const long long step = record.GetAngle().Total();
    // A zero or negative step would never reach 180 degrees.
    if (step <= 0)
        return;
    for (long long k = 1; k * step < 180LL * kSecondsPerDegree && angles.GetCount() < kMaxAngles; ++k)
        angles.Add(CLQDMS(static_cast<int>(k * step)));
}

// An opening angle of 60 degrees leans 30 to each side of the vertical, which gives the directions
// 60 and 120. They all pass through the scaled centre and are bounded by the scaled canvas.
void CLQChartObjectBase::AddAngleLines(const CLQDMSArray& angles, const Frame& frame, int last)
{
    if (frame.points.GetSize() < 1 || angles.GetCount() == 0)
        return;
    // Each opening angle shows as a V symmetric to the vertical axis: its two line directions.
    std::vector<float> directions;
    directions.reserve(static_cast<std::size_t>(angles.GetCount()) * 2);
    for (int i = 0; i < angles.GetCount(); ++i) {
        float theta = 0.0f;
        angles[i].GetAngle(theta);
        const float phi = 90.0f - theta * 0.5f;
        directions.push_back(phi);
        directions.push_back(180.0f - phi);
    }
    CLQGeometryObject::GetDiagonalPath(*m_figurePath, frame.points[0],
                                       LQRectF(0.0f, 0.0f, frame.width, frame.height), directions.data(),
                                       static_cast<int>(directions.size()), 1.0f, last);
}

// Each angle is written twice, at the two directions AddAngleLines uses. The unscaled centre is
// taken because AddLabel applies the scale itself.
void CLQChartObjectBase::AddAngleLabels(const CLQDMSArray& angles, int useDMS, const Frame& frame)
{
    if (!frame.style || !frame.style->IsDisplayText() || GetPointCount() < 1)
        return;
    // The radius is just under half the shorter side: 285 on an 800 by 600 canvas.
    const float radius = 0.475f * std::min(frame.canvas.Width, frame.canvas.Height);
    const LQPointF centre = m_points[0];
    for (int i = 0; i < angles.GetCount(); ++i) {
        float theta = 0.0f;
        angles[i].GetAngle(theta);
        const float phi = 90.0f - theta * 0.5f;
        const LQPointF a = GetPointFromCircle(centre, radius, phi);
        const LQPointF b = GetPointFromCircle(centre, radius, 180.0f - phi);
        const CString text = useDMS ? angles[i].GetDMS(1) : FormatValue(frame.style->GetDecimalSize(), theta);
        const LQSizeF size = LabelSize(text);
        // This label ends at its point and the next one starts at its point, so the two extend in
        // opposite directions.
        AddLabel(text, LQRectF(a.X - size.Width, a.Y, size.Width, size.Height), kAlignRightMiddle,
                 frame.scale);
        AddLabel(text, LQRectF(b.X, b.Y, size.Width, size.Height), kAlignLeftMiddle, frame.scale);
    }
}

// Appends the bounding boxes of concentric ellipses whose radii grow by one step each time. It
// goes on until both radii have reached far: steps 10 and 20 with far 40 give radii 10/20, 20/40
// and 30/60. kMaxCircles limits the whole list, including boxes already in it.
void CLQChartObjectBase::CollectCircles(LQRectFArray& circles, LQPointF centre, float stepX, float stepY,
                                        float far)
{
    if (!(stepX > 0.0f) || !(stepY > 0.0f))
        return;
    float rx = stepX, ry = stepY;
    while ((rx < far || ry < far) && circles.GetSize() < kMaxCircles) {
        circles.Add(LQRectF(centre.X - rx, centre.Y - ry, 2.0f * rx, 2.0f * ry));
        rx += stepX;
        ry += stepY;
    }
}

// Draws the figure path and the circles, then the labels. An inverting style uses GDI when there
// are at least four path points or a circle; otherwise the GDI+ pen is used.
void CLQChartObjectBase::DrawCircles(Gdiplus::Graphics& g, float scale, const LQRectFArray& circles,
                                     bool upperHalves, bool allSegments)
{
    if (!m_property || !m_figurePath)
        return;
    const INT count = m_figurePath->GetPointCount();
    if (m_property->IsLineXOR() && (count > 3 || circles.GetSize() > 0)) {
        CDC dc;
        if (g.GetHDC() && dc.Attach(g.GetHDC())) {
            CPen* pen = m_property->GetXORPen();
            HGDIOBJ oldPen = pen ? dc.SelectObject(pen) : nullptr;
            // R2_NOT inverts the pixels beneath, so the lines show on light and dark images
            // whatever the pen colour.
            const int oldRop = dc.SetROP2(R2_NOT);
            std::vector<Gdiplus::PointF> points(static_cast<std::size_t>(std::max<INT>(count, 0)));
            if (count > 0)
                m_figurePath->GetPathPoints(points.data(), count);
            // Unless allSegments is set, only the first two lines, four points, are drawn. Points
            // are taken in pairs, so the path has to consist of separate straight lines.
            const INT segments = allSegments ? count : std::min<INT>(count, 4);
            for (INT i = 0; i + 1 < segments; i += 2) {
                dc.MoveTo(whole(points[i].X), whole(points[i].Y));
                dc.LineTo(whole(points[i + 1].X), whole(points[i + 1].Y));
            }
            for (INT_PTR i = 0; i < circles.GetSize(); ++i) {
                const LQRectF& r = circles[i];
                const int left = whole(r.X), top = whole(r.Y), right = whole(r.X + r.Width),
                          bottom = whole(r.Y + r.Height), cy = whole(r.Y + r.Height * 0.5f);
                // Upper halves run counter-clockwise from the right end to the left end.
                const int startX = upperHalves ? right : left;
                // With upperHalves false, start and end coincide and Arc draws the whole ellipse.
                dc.Arc(left, top, right, bottom, startX, cy, left, cy);
            }
            dc.SetROP2(oldRop);
            // The pen has to be out of the device context before it is deleted below.
            if (oldPen)
                dc.SelectObject(oldPen);
            // The context belongs to the Graphics object, so the wrapper gives it up before its
            // destructor runs.
            dc.Detach();
            m_property->DeleteXORPen(pen);
        }
    } else {
        Gdiplus::Pen* pen = m_property->GetPen();
        if (pen) {
            g.DrawPath(pen, m_figurePath);
            for (INT_PTR i = 0; i < circles.GetSize(); ++i) {
                const LQRectF& r = circles[i];
                const Gdiplus::RectF rect(r.X, r.Y, r.Width, r.Height);
                if (upperHalves) {
                    Gdiplus::GraphicsPath arc;
                    // GDI+ angles run clockwise from the right, so 180 degrees from 180 go from
                    // the left end over the top.
                    arc.AddArc(rect, 180.0f, 180.0f);
                    g.DrawPath(pen, &arc);
                } else {
                    g.DrawEllipse(pen, rect);
                }
            }
        }
        m_property->DeletePen(pen);
    }
    if (IsCreatingComplete() && m_textPath)
        DrawText(g, scale, *m_textPath);
}
