/*
 * Implements the common part of the graphic objects: points, paths, property, control handles,
 * nesting, drawing, bounds and storage. Points are kept in image coordinates and scaled by the
 * display scale for drawing and hit tests. A change of points is followed by PrepareDrawPath,
 * which rebuilds the figure that Draw paints, and by an update of the nested objects. Nested
 * objects are held as IDs and, where the manager knows them, as pointers that are not owned here.
 * The object owns its property, paths and timer window.
 */
#include <lqdisplay/CLQGraphicObjectBase.h>

#include "support/LQArchiveFields.h"
#include "LQGraphicObjectSupport.h"

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectMSGWnd.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQDisplayResources.h>

#include <lqmath/Geometry2D.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <mfc/CPen.h>

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

// The handle chosen by the mouse; one interaction at a time in the process.
int g_selectedControlHandle = -1;

constexpr float kHandleHalf = 4.0f;
constexpr float kRotateHandleDistance = 20.0f;

// Marks an object as inside a walk through nested objects for the guard's lifetime.
class NestedWalk
{
public:
    // Remembers whether the flag was clear before setting it, so that only the outermost guard
    // clears it again and an inner one leaves the running walk marked.
    explicit NestedWalk(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~NestedWalk()
    {
        if (m_entered)
            m_flag = false;
    }
    NestedWalk(const NestedWalk&) = delete;
    NestedWalk& operator=(const NestedWalk&) = delete;
    // False when the object was inside a walk already (a damaged nesting leads back to it).
    bool Entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

// Takes the outer edges of both and goes back to a width and height: (0, 0, 10, 10) with (5, 5,
// 10, 10) gives (0, 0, 15, 15).
void unite(LQRectF& r, const LQRectF& other)
{
    const float x0 = std::min(r.X, other.X), y0 = std::min(r.Y, other.Y);
    const float x1 = std::max(r.X + r.Width, other.X + other.Width);
    const float y1 = std::max(r.Y + r.Height, other.Y + other.Height);
    r = LQRectF(x0, y0, x1 - x0, y1 - y0);
}

// Sine and cosine exact at the quarter turns, as the rotation handle needs.
void sinCosDegrees(float degrees, double& s, double& c)
{
    // A damaged overlay can carry an infinite or huge angle; reduce it in floating point.
    if (!std::isfinite(degrees)) {
        s = 0.0, c = 1.0;
        return;
    }
    // Brings the angle into -180 to 180 so that the exact comparisons below catch each quarter
    // turn: 270 becomes -90, and 450 becomes 90.
    double a = std::fmod(static_cast<double>(degrees), 360.0);
    if (a > 180.0)
        a -= 360.0;
    else if (a < -180.0)
        a += 360.0;
    if (a == 0.0) {
        s = 0.0, c = 1.0;
    } else if (a == 90.0) {
        s = 1.0, c = 0.0;
    } else if (a == -90.0) {
        s = -1.0, c = 0.0;
    } else if (a == 180.0 || a == -180.0) {
        s = 0.0, c = -1.0;
    } else {
        const double r = a * 3.14159265358979323846 / 180.0;
        s = std::sin(r);
        c = std::cos(r);
    }
}

} // namespace

CLQGraphicObjectBase::CLQGraphicObjectBase() { CLQGraphicObjectBase::Initialize(); }

CLQGraphicObjectBase::CLQGraphicObjectBase(CLQGraphicObjectBase& other)
{
    CLQGraphicObjectBase::Initialize();
    CLQGraphicObjectBase::operator=(other);
}

CLQGraphicObjectBase::CLQGraphicObjectBase(CLQGraphicObjectManager* manager)
{
    CLQGraphicObjectBase::Initialize();
    // Has to follow Initialize, which sets the manager to null.
    m_manager = manager;
}

CLQGraphicObjectBase::~CLQGraphicObjectBase() { CLQGraphicObjectBase::RemoveAll(); }

// An index out of range gives (-1, -1), which a real point could also hold, so a caller that must
// know has to check the count.
LQPointF CLQGraphicObjectBase::GetPoint(int index) const
{
    if (index < 0 || index >= GetPointCount())
        return LQPointF(-1.0f, -1.0f);
    return m_points[index];
}

void CLQGraphicObjectBase::SetPoint(const LQPointF& point, int index)
{
    if (index >= 0 && index < GetPointCount())
        m_points[index] = point;
}

int CLQGraphicObjectBase::DeletePoint(int index)
{
    if (index < 0 || index >= GetPointCount())
        return 0;
    m_points.RemoveAt(index);
    return 1;
}

// Empties the paths but keeps the path objects, so they can be filled again without being created.
void CLQGraphicObjectBase::ResetPoints()
{
    m_points.RemoveAll();
    if (m_figurePath)
        m_figurePath->Reset();
    if (m_textPath)
        m_textPath->Reset();
}

CLQGraphicObjectBase* CLQGraphicObjectBase::FindManagedObject(const CLQGUID& id) const
{
    return m_manager && !id.IsEmpty() ? m_manager->FindObject(id) : nullptr;
}

// Refuses whatever would make the nesting circular: null, this object or its ID, an ancestor, or a
// candidate that already contains this object. If A holds B and B holds C, then C can't nest A.
int CLQGraphicObjectBase::CanNest(CLQGraphicObjectBase* object)
{
    if (!object || object == this || object->GetID() == m_id)
        return 0;
    // Ancestors by parent IDs; the visited set ends a parent chain that a damaged file made circular.
    std::unordered_set<const CLQGraphicObjectBase*> seen{this};
    for (CLQGraphicObjectBase* p = FindManagedObject(m_parentId); p && seen.insert(p).second;
         p = p->FindManagedObject(p->GetParentID()))
        if (p == object)
            return 0;
    // This object among the candidate's nested objects at any depth.
    std::vector<CLQGraphicObjectBase*> open{object};
    seen = {object};
    while (!open.empty()) {
        CLQGraphicObjectBase* o = open.back();
        open.pop_back();
        for (INT_PTR i = 0; i < o->m_nestedObjects.GetSize(); ++i) {
            CLQGraphicObjectBase* n = o->m_nestedObjects[i];
            if (n == this)
                return 0;
            // Each object enters the list once, so the search ends even if the nested objects lead
            // round in a circle.
            if (n && seen.insert(n).second)
                open.push_back(n);
        }
    }
    return 1;
}

// Returns the index in the ID list, or -1 if the ID would make the nesting circular. The ancestors
// are compared by ID first, as the ID need not belong to an object that the manager knows.
int CLQGraphicObjectBase::AddNestedID(const CLQGUID& id)
{
    if (id == m_id || (!m_parentId.IsEmpty() && id == m_parentId))
        return -1;
    std::unordered_set<const CLQGraphicObjectBase*> seen{this};
    for (CLQGraphicObjectBase* p = FindManagedObject(m_parentId); p && seen.insert(p).second;
         p = p->FindManagedObject(p->GetParentID()))
        if (p->GetID() == id)
            return -1;
    CLQGraphicObjectBase* object = FindManagedObject(id);
    if (object && !CanNest(object))
        return -1;
    // The ID is stored even when no object is found for it. The two lists can therefore differ in
    // length, and an index into one must not be used for the other.
    const int index = static_cast<int>(m_nestedIds.Add(id));
    if (object)
        m_nestedObjects.Add(object);
    return index;
}

int CLQGraphicObjectBase::RemoveNestedID(const CLQGUID& id)
{
    const int index = m_nestedIds.Find(id);
    if (index < 0)
        return 0;
    m_nestedIds.RemoveAt(index);
    for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i)
        if (m_nestedObjects[i] && m_nestedObjects[i]->GetID() == id) {
            m_nestedObjects.RemoveAt(i);
            break;
        }
    // The objects behind the removed one have moved up, so all are renumbered: after removing the
    // second of three, the third gets index 1.
    for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i)
        if (m_nestedObjects[i])
            m_nestedObjects[i]->SetNestedIndex(static_cast<int>(i));
    return 1;
}

// Forgets the nested objects without deleting them.
void CLQGraphicObjectBase::ResetNestedIDs()
{
    m_nestedIds.RemoveAll();
    m_nestedObjects.RemoveAll();
}

void CLQGraphicObjectBase::SetTimer(UINT id, UINT elapse)
{
    // The message window is made at the first timer and kept for later ones. If it can't be
    // created, no timer starts and the next call tries again.
    if (!m_timerWnd) {
        auto* wnd = new CLQGraphicObjectMSGWnd(this);
        if (!wnd->Create()) {
            delete wnd;
            return;
        }
        m_timerWnd = wnd;
    }
    // With no callback the timer reaches the message window as WM_TIMER.
    m_timerWnd->CWnd::SetTimer(id, elapse, nullptr);
}

void CLQGraphicObjectBase::KillTimer(UINT id)
{
    if (m_timerWnd)
        m_timerWnd->CWnd::KillTimer(id);
}

// The selection is one value shared by all objects, so selecting a handle here replaces the
// selection made by another.
void CLQGraphicObjectBase::SetSelectedControlHandle(int index) { g_selectedControlHandle = index; }

int CLQGraphicObjectBase::GetSelectedControlHandle() { return g_selectedControlHandle; }

void CLQGraphicObjectBase::AddTwoPointClick(const LQPointF& point)
{
    if (IsFinished())
        return;
    if (GetPointCount() == 0) {
        // The first click adds its point twice: the second copy is the end point, and handle 1 is
        // selected so that it can be dragged until the next click fixes it.
        AddPoint_Manual(point);
        AddPoint_Manual(point);
        PrepareDrawPath();
        SetSelectedControlHandle(1);
        return;
    }
    // A second click on the start is ignored.
    if (point == GetPoint(0))
        return;
    SetPoint(point, 1);
    PrepareDrawPath();
    // Also drops the handle selected at the first click.
    SetFinished(1);
}

void CLQGraphicObjectBase::DrawControlHandle(Gdiplus::Graphics& g, LQPointF& point, Gdiplus::Pen& pen,
                                             Gdiplus::SolidBrush& brush)
{
    const Gdiplus::RectF square(point.X - kHandleHalf, point.Y - kHandleHalf, 2 * kHandleHalf,
                                2 * kHandleHalf);
    // Filled styles fall through to the outline, which is thus drawn over the fill.
    switch (m_handleStyle) {
    case LQCH_CIRCLE_FILLED:
        g.FillEllipse(&brush, square);
        [[fallthrough]];
    case LQCH_CIRCLE:
        g.DrawEllipse(&pen, square);
        break;
    case LQCH_SQUARE_FILLED:
        g.FillRectangle(&brush, square);
        [[fallthrough]];
    case LQCH_SQUARE:
        g.DrawRectangle(&pen, square);
        break;
    case LQCH_DIAMOND:
    case LQCH_DIAMOND_FILLED: {
        // The fifth point repeats the first because DrawLines does not close the figure;
        // AddPolygon does, so the fill takes four.
        const Gdiplus::PointF diamond[5] = {{point.X - 6, point.Y},
                                            {point.X, point.Y - 6},
                                            {point.X + 6, point.Y},
                                            {point.X, point.Y + 6},
                                            {point.X - 6, point.Y}};
        if (m_handleStyle == LQCH_DIAMOND_FILLED) {
            Gdiplus::GraphicsPath path;
            path.AddPolygon(diamond, 4);
            g.FillPath(&brush, &path);
        }
        g.DrawLines(&pen, diamond, 5);
        break;
    }
    default:
        break;
    }
}

// Places the handle 20 units from the middle of the edge between points 0 and 1, on the side away
// from point 3. The array needs at least four points, and 0 is returned when the edge has no
// angle.
int CLQGraphicObjectBase::GetRotateControlHandlePoint(LQPointF* points, LQPointF& handle, LQPointF* centre)
{
    if (!points)
        return 0;
    float theta = 0;
    if (!GetIntersectingAngleXAxis(points[0], points[1], theta))
        return 0;
    const LQPointF middle = GetMiddlePoint(points[0], points[1]);
    handle = middle;
    if (centre)
        *centre = middle;
    // Chooses the side by comparing heights: with an edge from (0, 0) to (100, 0) and point 3 at
    // (0, 50), k is 1 and the handle lands at (50, -20), above the shape.
    const double k = points[0].Y < points[3].Y ? 1.0 : -1.0;
    double s = 0, c = 0;
    sinCosDegrees(theta, s, c);
    const double d = k * kRotateHandleDistance;
    // An edge that runs to the left has the opposite sine and cosine, so the signs change too. At
    // 180 degrees the cosine is -1 and the handle still lies above.
    if (theta <= 90.0f || theta > 270.0f) {
        handle.X = static_cast<float>(handle.X + d * s);
        handle.Y = static_cast<float>(handle.Y - d * c);
    } else {
        handle.X = static_cast<float>(handle.X - d * s);
        handle.Y = static_cast<float>(handle.Y + d * c);
    }
    return 1;
}

Gdiplus::GraphicsPath& CLQGraphicObjectBase::ResetFigurePath()
{
    if (m_figurePath)
        m_figurePath->Reset();
    else
        CreateFigurePath();
    if (!m_figurePath) // a derived CreateFigurePath that makes none
        m_figurePath = new Gdiplus::GraphicsPath;
    return *m_figurePath;
}

float CLQGraphicObjectBase::GetDisplayScale() const { return LQF_DisplayScale(m_manager); }

// Takes over the pointer itself, whereas SetObjectProperty stores a clone; the caller must not
// delete it afterwards. Null leaves the object without a property.
void CLQGraphicObjectBase::AdoptObjectProperty(CLQGraphicObjectBaseProperty* property)
{
    // Without this test, adopting the present property would delete it and then keep the dangling
    // pointer.
    if (property == m_property)
        return;
    delete m_property;
    m_property = property;
    if (m_property)
        m_property->SetOwner(this);
}

int CLQGraphicObjectBase::SetCursor(UINT id) { return LQF_SetObjectCursor(m_manager, id); }

// Sets the property, manager and timer window to null without freeing them, so an object already
// in use needs RemoveAll first, as in the assignment operator. The paths are deleted, so their
// pointers must be null or valid on entry.
int CLQGraphicObjectBase::Initialize()
{
    assignID(CLQGUID(1));
    m_points.RemoveAll();
    DeleteFigurePath();
    DeleteTextPath();
    m_handleCount = -1;
    m_rotateHandleIndex = -1;
    m_handleStyle = LQCH_CIRCLE_FILLED;
    m_selected = m_finished = m_externalDelete = 0;
    m_manager = nullptr;
    m_property = nullptr;
    m_parentId = CLQGUID();
    m_nestedIndex = -1;
    ResetNestedIDs();
    m_timerWnd = nullptr;
    CreateFigurePath();
    return 1;
}

// Frees what the object owns but keeps its ID, manager and parent. The figure path is null
// afterwards, until Initialize or ResetFigurePath makes a new one.
void CLQGraphicObjectBase::RemoveAll()
{
    m_points.RemoveAll();
    delete m_property;
    m_property = nullptr;
    ResetNestedIDs();
    delete m_timerWnd;
    m_timerWnd = nullptr;
    DeleteFigurePath();
    DeleteTextPath();
}

void CLQGraphicObjectBase::CreateFigurePath()
{
    DeleteFigurePath();
    m_figurePath = new Gdiplus::GraphicsPath;
}

void CLQGraphicObjectBase::CreateTextPath()
{
    DeleteTextPath();
    m_textPath = new Gdiplus::GraphicsPath;
}

void CLQGraphicObjectBase::DeleteFigurePath()
{
    delete m_figurePath;
    m_figurePath = nullptr;
}

void CLQGraphicObjectBase::DeleteTextPath()
{
    delete m_textPath;
    m_textPath = nullptr;
}

void CLQGraphicObjectBase::DrawLine(Gdiplus::Graphics& g, float scale, Gdiplus::GraphicsPath& path)
{
    if (!m_property)
        return;
    if (m_property->IsLineXOR()) {
        DrawXORLine(g, scale, path);
        return;
    }
    Gdiplus::Pen* pen = m_property->GetPen();
    if (pen)
        g.DrawPath(pen, &path);
    m_property->DeletePen(pen);
}

void CLQGraphicObjectBase::DrawXORLine(Gdiplus::Graphics& g, float, Gdiplus::GraphicsPath& path)
{
    const INT count = path.GetPointCount();
    QPainter* painter = g.Painter();
    if (count < 2 || !painter || !m_property)
        return;
    std::vector<Gdiplus::PointF> points(static_cast<std::size_t>(count));
    path.GetPathPoints(points.data(), count);
    CPen* xorPen = m_property->GetXORPen();
    LOGPEN logPen{};
    // The width comes from the XOR pen and is at least 1, also when there is no pen to ask.
    const int width =
        xorPen && xorPen->GetLogPen(&logPen) ? std::max(1, static_cast<int>(logPen.lopnWidth.x)) : 1;
    // Inverting what lies below needs whole pixels: no anti-aliasing, and a second pass restores them.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    // A width of 0 is Qt's cosmetic pen, which stays one pixel wide under any transform.
    painter->setPen(QPen(Qt::black, width == 1 ? 0 : width, Qt::SolidLine, Qt::FlatCap));
    painter->setBrush(Qt::NoBrush);
    auto whole = [](const Gdiplus::PointF& p) {
        return QPoint(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
    };
    for (INT i = 0; i + 1 < count; i += 2)
        painter->drawLine(whole(points[i]), whole(points[i + 1]));
    painter->restore();
    m_property->DeleteXORPen(xorPen);
}

void CLQGraphicObjectBase::DrawFill(Gdiplus::Graphics& g, float, Gdiplus::GraphicsPath& path)
{
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m_property);
    if (!fill)
        return;
    Gdiplus::Brush* brush = fill->GetBrush();
    if (brush)
        g.FillPath(brush, &path);
    fill->DeleteBrush(brush);
}

void CLQGraphicObjectBase::DrawText(Gdiplus::Graphics& g, float, Gdiplus::GraphicsPath& path)
{
    auto* text = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m_property);
    if (!text)
        return;
    Gdiplus::Brush* brush = text->GetFontBrush();
    if (brush)
        g.FillPath(brush, &path);
    // The font brush belongs to this method once obtained and is deleted directly, unlike the fill
    // brush, which goes back to its property.
    delete brush;
}

// Works on a copy, so the stored points stay in image coordinates: (10, 20) at a scale of 2 is
// returned as (20, 40). The result is the number of points.
int CLQGraphicObjectBase::PrepareDrawPoints(LQPointFArray& points, float scale)
{
    points.Copy(m_points);
    if (scale != 1.0f)
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            points[i] = LQPointF(points[i].X * scale, points[i].Y * scale);
    return static_cast<int>(points.GetSize());
}

void CLQGraphicObjectBase::Draw(Gdiplus::Graphics& g, float scale)
{
    if (!m_property || !m_figurePath)
        return;
    // The type flags come from stored files, so only a real fill record is drawn as one.
    auto* fill = dynamic_cast<CLQGraphicObjectFillProperty*>(m_property);
    if (fill && (m_property->GetPropertyType() & LQPT_FILL)) {
        // The fill comes first so that the outline lies on top of it. For a fill record these two
        // flags decide, and IsShow is not asked.
        if (fill->IsFill())
            DrawFill(g, scale, *m_figurePath);
        if (fill->IsShowLine())
            DrawLine(g, scale, *m_figurePath);
    } else if (m_property->IsShow()) {
        DrawLine(g, scale, *m_figurePath);
    }
}

int CLQGraphicObjectBase::GetControlHandle(LQPointF point)
{
    // The shared selection is cleared first, so a miss or an unfinished object also ends an
    // earlier selection.
    g_selectedControlHandle = -1;
    if (!m_finished)
        return -1;
    const float scale = GetDisplayScale();
    for (int i = 0; i < GetControlHandleCount(); ++i) {
        LQPointF p;
        if (!GetControlHandlePoint(i, p, nullptr))
            continue;
        // The handle points are scaled to the display before the comparison, so the given point
        // must be in canvas pixels. Where handles overlap, the lowest index wins.
        if (LQF_InHandleSquare(LQPointF(p.X * scale, p.Y * scale), point)) {
            g_selectedControlHandle = i;
            return i;
        }
    }
    return -1;
}

int CLQGraphicObjectBase::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (index < 0 || index >= GetPointCount())
        return 0;
    point = m_points[index];
    return 1;
}

void CLQGraphicObjectBase::DrawControlHandle(Gdiplus::Graphics& g, float scale)
{
    Gdiplus::Pen pen(Gdiplus::Color(0xFF000000u), 1.0f);
    Gdiplus::SolidBrush brush(Gdiplus::Color(0xFFFFFFFFu));
    const int rotate = m_rotateHandleIndex;
    if (rotate >= 0) {
        LQPointF p;
        // NaN marks the centre as not supplied. If GetControlHandlePoint leaves it so, the handle
        // itself serves as the centre and the connecting line has no length.
        LQPointF c(std::numeric_limits<float>::quiet_NaN(), 0.0f);
        if (GetControlHandlePoint(rotate, p, &c)) {
            if (std::isnan(c.X))
                c = p;
            const LQPointF ps(p.X * scale, p.Y * scale), cs(c.X * scale, c.Y * scale);
            g.DrawLine(&pen, cs.X, cs.Y, ps.X, ps.Y);
            const Gdiplus::RectF circle(ps.X - kHandleHalf, ps.Y - kHandleHalf, 2 * kHandleHalf,
                                        2 * kHandleHalf);
            Gdiplus::SolidBrush green(Gdiplus::Color(0xFF00FF00u));
            g.FillEllipse(&green, circle);
            g.DrawEllipse(&pen, circle);
        }
    }
    for (int i = 0; i < GetControlHandleCount(); ++i) {
        LQPointF p;
        // The rotation handle was drawn above as a green circle, so it is passed over here.
        if (i == rotate || !GetControlHandlePoint(i, p, nullptr))
            continue;
        LQPointF ps(p.X * scale, p.Y * scale);
        DrawControlHandle(g, ps, pen, brush);
    }
}

void CLQGraphicObjectBase::MoveControlHandleOffset(int index, LQPointF offset)
{
    if (index < 0 || index >= GetPointCount())
        return;
    m_points[index] = LQPointF(m_points[index].X + offset.X, m_points[index].Y + offset.Y);
    OnSetCursor(m_points[index]);
    PrepareDrawPath();
    // Dragging one handle changes the form and not just the place, so the nested objects recompute
    // their position instead of being shifted by the offset.
    MoveNestedObjects();
}

void CLQGraphicObjectBase::SetFinished(int finished)
{
    m_finished = finished;
    g_selectedControlHandle = -1;
}

// Brings the top left corner of the object's own bounds, without nested objects, to the point:
// from (30, 40) to (10, 10) the offset is (-20, -30). An object without bounds stays where it is.
void CLQGraphicObjectBase::MoveTo(LQPointF point)
{
    LQRectF r;
    if (GetBoundRect(r, 0))
        MoveOffset(LQPointF(point.X - r.X, point.Y - r.Y));
}

void CLQGraphicObjectBase::MoveOffset(LQPointF offset)
{
    SetMovingCursor();
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        m_points[i] = LQPointF(m_points[i].X + offset.X, m_points[i].Y + offset.Y);
    MoveNestedObjects(offset);
    PrepareDrawPath();
}

// The step for nested objects within MoveOffset; it moves the points and passes the offset on, but
// leaves the cursor alone.
void CLQGraphicObjectBase::MoveNestedOffset(LQPointF offset)
{
    // An object already moving in this walk has moved.
    if (m_walkingNested)
        return;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        m_points[i] = LQPointF(m_points[i].X + offset.X, m_points[i].Y + offset.Y);
    MoveNestedObjects(offset);
    PrepareDrawPath();
}

void CLQGraphicObjectBase::MoveNestedObjects()
{
    NestedWalk walk(m_walkingNested);
    if (!walk.Entered())
        return;
    // Loops over a copy, so a change to the list during the calls does not disturb the loop.
    const CLQGraphicObjectPtrArray nested(m_nestedObjects);
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (nested[i])
            nested[i]->ResetNestedPosition();
}

void CLQGraphicObjectBase::MoveNestedObjects(LQPointF offset)
{
    NestedWalk walk(m_walkingNested);
    if (!walk.Entered())
        return;
    const CLQGraphicObjectPtrArray nested(m_nestedObjects);
    for (INT_PTR i = 0; i < nested.GetSize(); ++i)
        if (nested[i])
            nested[i]->MoveNestedOffset(offset);
}

// Uses the bound path when there is one and the stored points otherwise. On failure it returns 0
// and leaves rect untouched.
int CLQGraphicObjectBase::GetBoundRect(LQRectF& rect, int nested)
{
    LQRectF r;
    Gdiplus::GraphicsPath boundPath;
    const bool hasPath = PrepareBoundPath(boundPath) != 0;
    if (hasPath) {
        Gdiplus::RectF b;
        if (boundPath.GetBounds(&b) != Gdiplus::Ok)
            return 0;
        r = LQRectF(b.X, b.Y, b.Width, b.Height);
    } else {
        if (m_points.GetSize() == 0)
            return 0;
        float x0 = m_points[0].X, y0 = m_points[0].Y, x1 = x0, y1 = y0;
        for (INT_PTR i = 1; i < m_points.GetSize(); ++i) {
            x0 = std::min(x0, m_points[i].X);
            y0 = std::min(y0, m_points[i].Y);
            x1 = std::max(x1, m_points[i].X);
            y1 = std::max(y1, m_points[i].Y);
        }
        r = LQRectF(x0, y0, x1 - x0, y1 - y0);
    }
    if (nested)
        for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i) {
            LQRectF n;
            // Nested objects are asked for their own bounds alone, so the union reaches one level
            // down and a circular nesting can't recurse.
            if (m_nestedObjects[i] && m_nestedObjects[i] != this && m_nestedObjects[i]->GetBoundRect(n, 0))
                unite(r, n);
        }
    if (!hasPath && m_property && m_property->GetLineWeight() > 1.0f) {
        // The box of the bare points ignores the line width, so half of the width above 1 is added
        // on each side: a weight of 5 turns (10, 10, 20, 20) into (8, 8, 24, 24).
        const float grow = (m_property->GetLineWeight() - 1.0f) * 0.5f;
        r = LQRectF(r.X - grow, r.Y - grow, r.Width + 2 * grow, r.Height + 2 * grow);
    }
    rect = r;
    return 1;
}

// The caller owns the returned region. Null means that there is no bound path.
CRgn* CLQGraphicObjectBase::GetRegion()
{
    Gdiplus::GraphicsPath boundPath;
    if (!PrepareBoundPath(boundPath))
        return nullptr;
    auto* region = new CRgn;
    // CombineRgn needs an existing region as its target, so the result starts as an empty
    // rectangle and each polygon is added to it.
    region->CreateRectRgn(0, 0, 0, 0);
    const Qt::FillRule rule =
        boundPath.GetFillMode() == Gdiplus::FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill;
    for (const QPolygonF& polygon : boundPath.ToQPainterPath().toFillPolygons()) {
        std::vector<POINT> points;
        points.reserve(static_cast<std::size_t>(polygon.size()));
        for (const QPointF& p : polygon)
            points.push_back(
                POINT{static_cast<LONG>(std::lround(p.x())), static_cast<LONG>(std::lround(p.y()))});
        CRgn part;
        if (part.CreatePolygonRgn(points.data(), static_cast<int>(points.size()),
                                  rule == Qt::WindingFill ? WINDING : ALTERNATE))
            region->CombineRgn(region, &part, RGN_OR);
    }
    return region;
}

void CLQGraphicObjectBase::SetObjectProperty(CLQGraphicObjectBaseProperty* property)
{
    if (!property)
        return;
    // Cloned before the old property is deleted, so passing the object's own property works. A
    // null argument keeps the present one.
    CLQGraphicObjectBaseProperty* clone = property->GetClone();
    delete m_property;
    m_property = clone;
    if (m_property)
        m_property->SetOwner(this);
}

void CLQGraphicObjectBase::DeleteNestedObjects()
{
    NestedWalk walk(m_walkingNested);
    if (!walk.Entered() || !m_manager)
        return;
    // Deleting a nested object takes it out of this object's lists, so the IDs are taken first. One that
    // leads back here (only a damaged nesting can) is left alone rather than deleted under our feet.
    CLQGUIDArray ids;
    for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i)
        if (m_nestedObjects[i] && CanNest(m_nestedObjects[i]))
            ids.Add(m_nestedObjects[i]->GetID());
    for (int i = 0; i < ids.GetCount(); ++i)
        m_manager->DeleteObject(ids[i]);
    // Takes this object out of its parent's lists, so that the parent holds no pointer to it once
    // it is deleted.
    if (CLQGraphicObjectBase* parent = FindManagedObject(m_parentId))
        parent->RemoveNestedID(m_id);
}

int CLQGraphicObjectBase::SetSelectMoveCursor(LQPointF point)
{
    // The hit test takes canvas pixels, the point is in image pixels.
    const float scale = GetDisplayScale();
    // Tests a square of 10 pixels centred on the scaled point: (20, 30) at a scale of 2 gives a
    // square that starts at (35, 55).
    if (!HitTest(LQRectF(point.X * scale - 5.0f, point.Y * scale - 5.0f, 10.0f, 10.0f)))
        return 0;
    return SetCursor(IDC_LQ_SELECT_MOVE);
}

int CLQGraphicObjectBase::SetSelectRotateCursor() { return SetCursor(IDC_LQ_SELECT_ROTATE); }
int CLQGraphicObjectBase::SetMovingCursor() { return SetCursor(IDC_LQ_MOVING); }
int CLQGraphicObjectBase::SetRotatingCursor() { return SetCursor(IDC_LQ_ROTATING); }

int CLQGraphicObjectBase::SetSizeCursor(LQPointF a, LQPointF b)
{
    float theta = 0;
    if (!GetIntersectingAngleXAxis(a, b, theta))
        return 0;
    // Divides the circle into sectors of 45 degrees centred on the axes and diagonals. An angle of
    // 90 gives 112.5 / 45 = 2.5, hence sector 2 and the vertical cursor; 350 gives sector 8, which
    // is horizontal like 0.
    const int sector = static_cast<int>((theta + 22.5f) * 0.022222223f);
    switch (sector) {
    case 0:
    case 4:
    case 8:
        return SetSizeCursorWE();
    case 1:
    case 5:
        return SetSizeCursorNWSE();
    case 2:
    case 6:
        return SetSizeCursorNS();
    case 3:
    case 7:
        return SetSizeCursorNESW();
    default:
        return 0;
    }
}

int CLQGraphicObjectBase::SetSizeCursorNS() { return SetCursor(IDC_LQ_SIZE_NS); }
int CLQGraphicObjectBase::SetSizeCursorWE() { return SetCursor(IDC_LQ_SIZE_WE); }
int CLQGraphicObjectBase::SetSizeCursorNESW() { return SetCursor(IDC_LQ_SIZE_NESW); }
int CLQGraphicObjectBase::SetSizeCursorNWSE() { return SetCursor(IDC_LQ_SIZE_NWSE); }

// An attribute that can't be read leaves its field as it was. Only the IDs of nested objects are
// restored; m_nestedObjects is not filled here.
int CLQGraphicObjectBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    GUID guid{};
    if (LQF_ReadTypedAttribute(element, "Shape", LQDT_GUID, guid))
        m_shape = guid;
    if (LQF_ReadTypedAttribute(element, "ID", LQDT_GUID, guid))
        assignID(guid);
    // Read into a local array first, so the present points survive if the attribute is missing.
    LQPointFArray points;
    if (LQF_ReadTypedAttribute(element, "Points", LQDT_LQPOINTFARRAY, points))
        m_points.Copy(points);
    LQF_ReadField(element, "Creating Finished", m_finished);
    if (m_property)
        m_property->Read(element);
    if (CLQArchiveElement* nested = element->GetChild("Nested IDs"))
        m_nestedIds.Read(nested);
    if (LQF_ReadTypedAttribute(element, "Parent ID", LQDT_GUID, guid))
        m_parentId = guid;
    LQF_ReadField(element, "Nested Index", m_nestedIndex);
    return 1;
}

// The names must match those in Read. The property writes into the same element, so its attribute
// names share one space with these.
int CLQGraphicObjectBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    element->AddAttribute(CLQDataCell(m_shape.GetGUID()), "Shape");
    element->AddAttribute(CLQDataCell(m_id.GetGUID()), "ID");
    element->AddAttribute(CLQDataCell(m_points), "Points");
    element->AddAttribute(CLQDataCell(m_finished), "Creating Finished");
    if (m_property)
        m_property->Write(element);
    if (CLQArchiveElement* nested = element->AddChild("Nested IDs"))
        m_nestedIds.Write(nested);
    element->AddAttribute(CLQDataCell(m_parentId.GetGUID()), "Parent ID");
    element->AddAttribute(CLQDataCell(m_nestedIndex), "Nested Index");
    return 1;
}

CLQGraphicObjectBase& CLQGraphicObjectBase::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    // Must come before Initialize, which would overwrite the owned pointers without freeing them.
    RemoveAll();
    Initialize();
    // The copy carries the same ID as its source, so a caller that keeps both must tell them apart
    // in another way.
    assignID(other.m_id);
    m_points.Copy(other.m_points);
    if (other.m_figurePath) {
        DeleteFigurePath();
        m_figurePath = other.m_figurePath->Clone();
    }
    if (other.m_textPath) {
        DeleteTextPath();
        m_textPath = other.m_textPath->Clone();
    }
    m_finished = other.m_finished;
    m_externalDelete = other.m_externalDelete;
    m_manager = other.m_manager;
    // Stores a clone with this object as its owner, so the two objects never share a property.
    if (other.m_property)
        SetObjectProperty(other.m_property);
    // The parent link is copied but the nested IDs and objects are not, so the copy starts with
    // none.
    m_parentId = other.m_parentId;
    m_nestedIndex = other.m_nestedIndex;
    return *this;
}

// Nested objects are deleted here and not in the destructor, which just clears the lists.
int CLQGraphicObjectBase::OnDestroy()
{
    DeleteNestedObjects();
    return 1;
}
