/*
 * Keeps the points, property, paths and nested objects of an overlay object and gives the default
 * behaviour for drawing and moving it. Points are the source data: after they change,
 * PrepareDrawPath rebuilds the figure path, and Draw paints that path with the property's pen and
 * brush. The object owns its property clone and both paths, while the manager is only referenced.
 * Moves are passed on to nested objects. The chosen control handle is shared by the whole process,
 * not kept per object.
 */
#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

namespace {

// The handle chosen by the mouse; one interaction at a time in the process.
int g_selectedControlHandle = -1;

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
    // Set after Initialize, which clears the manager.
    m_manager = manager;
}

CLQGraphicObjectBase::~CLQGraphicObjectBase() { CLQGraphicObjectBase::RemoveAll(); }

// An index out of range gives (-1, -1), which a real point may also hold, so callers check the
// index first.
LQPointF CLQGraphicObjectBase::GetPoint(int index) const
{
    if (index < 0 || index >= GetPointCount())
        return LQPointF(-1.0f, -1.0f);
    return m_points[index];
}

// Changes the point only; the figure path stays as it was until PrepareDrawPath runs.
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

void CLQGraphicObjectBase::ResetPoints()
{
    m_points.RemoveAll();
    if (m_figurePath)
        m_figurePath->Reset();
    if (m_textPath)
        m_textPath->Reset();
}

void CLQGraphicObjectBase::ResetNestedIDs()
{
    m_nestedIds.RemoveAll();
    m_nestedObjects.RemoveAll();
}

// Drops the property pointer without deleting it, so an object that already has a property must go
// through RemoveAll first, as operator= does. It also takes a new id and leaves an empty figure
// path but no text path.
int CLQGraphicObjectBase::Initialize()
{
    m_id.Create();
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

// Leaves the figure path null, so Draw does nothing until Initialize or CreateFigurePath makes a
// new one.
void CLQGraphicObjectBase::RemoveAll()
{
    m_points.RemoveAll();
    delete m_property;
    m_property = nullptr;
    ResetNestedIDs();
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

// The null marks a missing path, which Draw and ResetPoints test for, and makes a second call
// harmless.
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
    // The pen goes back to the property that supplied it, also when it is null.
    m_property->DeletePen(pen);
}

void CLQGraphicObjectBase::DrawXORLine(Gdiplus::Graphics& g, float, Gdiplus::GraphicsPath& path)
{
    // Inverting drawing belongs to the overlay framework; until then the segments are drawn plainly.
    Gdiplus::Pen pen(Gdiplus::Color(0xFF808080u), m_property ? m_property->GetLineWeight() : 1.0f);
    g.DrawPath(&pen, &path);
}

void CLQGraphicObjectBase::DrawFill(Gdiplus::Graphics& g, float, Gdiplus::GraphicsPath& path)
{
    // The cast gives null both for a missing property and for one without a fill.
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
    // The font brush belongs to the caller and is deleted here, unlike the fill brush, which is
    // returned to its property.
    delete brush;
}

// Scales a copy and leaves the stored points alone: (10, 20) at scale 1.5 becomes (15, 30).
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
    if (m_property->GetPropertyType() & LQPT_FILL) {
        // The static cast relies on LQPT_FILL being reported only by properties derived from
        // CLQGraphicObjectFillProperty. The fill is painted first so that the outline stays
        // visible on top of it.
        auto* fill = static_cast<CLQGraphicObjectFillProperty*>(m_property);
        if (fill->IsFill())
            DrawFill(g, scale, *m_figurePath);
        if (fill->IsShowLine())
            DrawLine(g, scale, *m_figurePath);
    } else if (m_property->IsShow()) {
        DrawLine(g, scale, *m_figurePath);
    }
}

int CLQGraphicObjectBase::GetControlHandle(LQPointF)
{
    g_selectedControlHandle = -1;
    return -1;
}

int CLQGraphicObjectBase::GetControlHandlePoint(int index, LQPointF& point, LQPointF*)
{
    if (index < 0 || index >= GetPointCount())
        return 0;
    point = m_points[index];
    return 1;
}

void CLQGraphicObjectBase::DrawControlHandle(Gdiplus::Graphics&, float) {}

// Here a handle index is a point index. Nested objects are placed again last, when this object's
// points and path are up to date.
void CLQGraphicObjectBase::MoveControlHandleOffset(int index, LQPointF offset)
{
    if (index < 0 || index >= GetPointCount())
        return;
    m_points[index] = LQPointF(m_points[index].X + offset.X, m_points[index].Y + offset.Y);
    OnSetCursor(m_points[index]);
    PrepareDrawPath();
    MoveNestedObjects();
}

void CLQGraphicObjectBase::SetFinished(int finished)
{
    m_finished = finished;
    g_selectedControlHandle = -1;
}

// Aligns the top left of the bounding rectangle, line weight included, not the first point. With a
// point at x = 100 and weight 5 the rectangle starts at 98, so moving to 50 shifts by -48 and the
// point lands at 52. An object without points stays put.
void CLQGraphicObjectBase::MoveTo(LQPointF point)
{
    LQRectF r;
    if (GetBoundRect(r, 0))
        MoveOffset(LQPointF(point.X - r.X, point.Y - r.Y));
}

// Nested objects are moved through MoveNestedOffset, so the moving cursor is requested once, by
// the object being dragged.
void CLQGraphicObjectBase::MoveOffset(LQPointF offset)
{
    SetMovingCursor();
    MoveNestedOffset(offset);
}

// Recurses through the nested objects with the same offset, so the nesting must not contain a
// loop.
void CLQGraphicObjectBase::MoveNestedOffset(LQPointF offset)
{
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        m_points[i] = LQPointF(m_points[i].X + offset.X, m_points[i].Y + offset.Y);
    MoveNestedObjects(offset);
    PrepareDrawPath();
}

void CLQGraphicObjectBase::MoveNestedObjects()
{
    for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i)
        if (m_nestedObjects[i])
            m_nestedObjects[i]->ResetNestedPosition();
}

void CLQGraphicObjectBase::MoveNestedObjects(LQPointF offset)
{
    for (INT_PTR i = 0; i < m_nestedObjects.GetSize(); ++i)
        if (m_nestedObjects[i])
            m_nestedObjects[i]->MoveNestedOffset(offset);
}

int CLQGraphicObjectBase::GetBoundRect(LQRectF& rect, int)
{
    if (m_points.GetSize() == 0)
        return 0;
    float x0 = m_points[0].X, y0 = m_points[0].Y, x1 = x0, y1 = y0;
    for (INT_PTR i = 1; i < m_points.GetSize(); ++i) {
        x0 = std::min(x0, m_points[i].X);
        y0 = std::min(y0, m_points[i].Y);
        x1 = std::max(x1, m_points[i].X);
        y1 = std::max(y1, m_points[i].Y);
    }
    float grow = 0;
    // A line reaches half its weight to either side, and the first unit is not counted. Points
    // (10, 10) and (30, 20) at weight 3 grow by 1 and give x 9, y 9, width 22, height 12.
    if (m_property && m_property->GetLineWeight() > 1.0f)
        grow = (m_property->GetLineWeight() - 1.0f) * 0.5f;
    rect = LQRectF(x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow);
    return 1;
}

CRgn* CLQGraphicObjectBase::GetRegion() { return nullptr; }

void CLQGraphicObjectBase::SetObjectProperty(CLQGraphicObjectBaseProperty* property)
{
    if (!property)
        return;
    // Cloned before the old property is deleted, so the object's own property may be passed in.
    // The caller keeps ownership of the argument.
    CLQGraphicObjectBaseProperty* clone = property->GetClone();
    delete m_property;
    m_property = clone;
    if (m_property)
        m_property->SetOwner(this);
}

void CLQGraphicObjectBase::DeleteNestedObjects() {}

int CLQGraphicObjectBase::SetSelectMoveCursor(LQPointF) { return 0; }
int CLQGraphicObjectBase::SetSelectRotateCursor() { return 0; }
int CLQGraphicObjectBase::SetMovingCursor() { return 0; }
int CLQGraphicObjectBase::SetRotatingCursor() { return 0; }
int CLQGraphicObjectBase::SetSizeCursor(LQPointF, LQPointF) { return 0; }
int CLQGraphicObjectBase::SetSizeCursorNS() { return 0; }
int CLQGraphicObjectBase::SetSizeCursorWE() { return 0; }
int CLQGraphicObjectBase::SetSizeCursorNESW() { return 0; }
int CLQGraphicObjectBase::SetSizeCursorNWSE() { return 0; }
int CLQGraphicObjectBase::Read(CLQArchiveElement*) { return 1; }
int CLQGraphicObjectBase::Write(CLQArchiveElement*) { return 1; }

// The self test is needed because RemoveAll would destroy the source. The copy shares the source's
// id and manager but gets its own property clone. Selection and nested objects are not copied, and
// the figure path is empty until PrepareDrawPath runs.
CLQGraphicObjectBase& CLQGraphicObjectBase::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    Initialize();
    m_id = other.m_id;
    m_points.Copy(other.m_points);
    m_finished = other.m_finished;
    m_externalDelete = other.m_externalDelete;
    m_manager = other.m_manager;
    if (other.m_property)
        SetObjectProperty(other.m_property);
    m_parentId = other.m_parentId;
    m_nestedIndex = other.m_nestedIndex;
    return *this;
}

int CLQGraphicObjectBase::OnDestroy()
{
    DeleteNestedObjects();
    return 1;
}
