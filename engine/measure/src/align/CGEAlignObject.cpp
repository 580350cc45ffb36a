/*
 * Turns points and lines taken from measures into an alignment of the geometry datum, and keeps a
 * preview of the resulting axes. A derived class checks its picks in QueryCanAlign; its Process
 * reads the points, aligns the datum and only then passes canvas points to SetCrossPreview or
 * SetClippedPreview. Both go through SetPreview, which stores X start, X end, Y start and Y end in
 * m_points and rebuilds the path that Draw paints. The shape GUID selects the row of kKinds that
 * gives archive name and preview flag, so it has to be set before Initialize runs.
 */
#include <gaugeengine/CGEAlignObject.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectBaseProperty.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEToolType.h>

#include <lqmath/Geometry3D.h>
#include <lqmath/GeometryConstruct.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQPointFArray.h>

#include <algorithm>
#include <cmath>

namespace {

// Write and Read both use archiveName as the name of the child element, so after a change to a
// string, elements stored under the old one are no longer found.
struct AlignKind
{
    GUID kind;
    const char* archiveName;
    // With 0 no text path is created, and PrepareDrawPath and Draw return at once.
    int preview;
};

constexpr AlignKind kKinds[] = {
    {GEID_ALIGN_XY_ORIGIN, "Align XYOrigin", 1},
    {GEID_ALIGN_X_AXIS_XY_ORIGIN, "Align XAxis XY Origin", 1},
    {GEID_ALIGN_Y_AXIS_XY_ORIGIN, "Align YAxis XY Origin", 1},
    {GEID_ALIGN_X_AXIS_Y_AXIS, "Align XAxis YAxis", 1},
    {GEID_ALIGN_X_AXIS_PARALLEL, "Align XAxisParallel", 1},
    {GEID_ALIGN_Y_AXIS_PARALLEL, "Align YAxisParallel", 1},
    {GEID_ALIGN_X_AXIS_ROTATE, "Align XAxis Rotate", 1},
    {GEID_ALIGN_Z_ORIGIN, "Align ZOrigin", 0},
    {GEID_ALIGN_KEY, "Align Key", 0},
};

// Null for a kind outside the table. GetArchiveName passes that on as a null name, by which
// CGEAlignObjectManager::GetAlign tells alignments from other shapes.
const AlignKind* findKind(const CLQGUID& kind)
{
    for (const AlignKind& k : kKinds)
        if (kind == CLQGUID(k.kind))
            return &k;
    return nullptr;
}

} // namespace

CGEAlignObject::CGEAlignObject(CLQGraphicObjectManager* manager, const CLQGUID& kind)
    : CLQGraphicObjectPolyline(manager)
{
    SetShape(kind);
    SetGraphicObject(this);
    CGEAlignObject::Initialize();
}

CGEAlignObject::CGEAlignObject(CGEAlignObject& other)
    : CLQGraphicObjectPolyline(other.GetGraphicManager()), CGEAlignBase(other)
{
    SetShape(other.GetShape());
    SetGraphicObject(this);
    CGEAlignObject::Initialize();
    // Initialize has just set a tool on this object, so the alignment state of the other is
    // assigned again after it and has the last word.
    CGEAlignBase::operator=(other);
}

const char* CGEAlignObject::GetArchiveName(const CLQGUID& kind)
{
    const AlignKind* k = findKind(kind);
    return k ? k->archiveName : nullptr;
}

int CGEAlignObject::HasPreview(const CLQGUID& kind)
{
    const AlignKind* k = findKind(kind);
    return k ? k->preview : 0;
}

int CGEAlignObject::Initialize()
{
    CLQGraphicObjectPolyline::Initialize();
    AdoptObjectProperty(new CGEAlignObjectBaseProperty);
    if (HasPreview(GetShape()))
        CreateTextPath();
    // Without a tool of the kind the system still carries a tool copy of its own, so that it has a name
    // and compares equal to its clones.
    if (CGETool* tool = GetGEAlignToolManager().FindTool(GetShape())) {
        SetAlignTool(tool);
    } else {
        CGETool own;
        own.SetToolType(GETOOL_ALIGN);
        own.SetToolID(GetShape());
        own.SetName(CGEMapper::GetAlignName(GetShape()));
        SetAlignTool(&own);
    }
    return 1;
}

int CGEAlignObject::IsPointLike(CGEMeasureBase* measure)
{
    return measure && (measure->GetConstructPoint(nullptr) || measure->GetConstructCenterPoint(nullptr));
}

// Prefers the construct point and falls back to the centre. The output is written only on success,
// so a caller may keep an earlier point in it across a failing call, as
// CGEAlignObjectXAxisYAxis::Process does.
int CGEAlignObject::GetMeasurePoint(CGEMeasureBase* measure, LQPoint3D& point)
{
    if (!measure)
        return 0;
    LQPoint3D p;
    if (!measure->GetConstructPoint(&p) && !measure->GetConstructCenterPoint(&p))
        return 0;
    point = p;
    return 1;
}

int CGEAlignObject::IsLineLike(CGEMeasureBase* measure)
{
    LQPoint3DArray line;
    return measure && measure->GetConstructLine(&line) && line.GetSize() >= 2;
}

// Adds exactly two points or none, so callers can judge success by the size of the array.
int CGEAlignObject::AppendMeasureLine(CGEMeasureBase* measure, LQPoint3DArray& points)
{
    LQPoint3DArray line;
    if (!measure || !measure->GetConstructLine(&line) || line.GetSize() < 2)
        return 0;
    // For a measure that is not a line object the axis starts at the middle of its line:
    // (0,0)-(10,0) is added as (5,0) and (10,0). The direction stays the same.
    if (!CGEHelper::IsLineObject(measure))
        line[0] = GetMiddlePoint(line[0], line[1]);
    points.Add(line[0]);
    points.Add(line[1]);
    return 1;
}

int CGEAlignObject::QueryOnePoint(CGEMeasurePtrArray& measures)
{
    return measures.GetSize() == 1 && IsPointLike(measures[0]);
}

// A single measure has to supply a whole line, two measures one point each. GetAxisAndOriginPoints
// splits the cases the same way, so the two have to change together.
int CGEAlignObject::QueryAxisAndOrigin(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() == 1)
        return IsLineLike(measures[0]);
    return measures.GetSize() == 2 && IsPointLike(measures[0]) && IsPointLike(measures[1]);
}

int CGEAlignObject::GetFirstPoint(CGEMeasurePtrArray& measures, LQPoint3D& point)
{
    return measures.GetSize() > 0 && GetMeasurePoint(measures[0], point);
}

// If one of two measures gives no point, the array holds one entry and the result is 0; the same
// goes for a count other than one or two, which leaves it empty.
int CGEAlignObject::GetAxisAndOriginPoints(CGEMeasurePtrArray& measures, LQPoint3DArray& points)
{
    points.RemoveAll();
    if (measures.GetSize() == 1) {
        AppendMeasureLine(measures[0], points);
    } else if (measures.GetSize() == 2) {
        for (int i = 0; i < 2; ++i) {
            LQPoint3D p;
            if (GetMeasurePoint(measures[i], p))
                points.Add(p);
        }
    }
    return points.GetSize() == 2;
}

void CGEAlignObject::PrepareDrawPath()
{
    if (!HasPreview(GetShape()) || !m_textPath)
        return;
    PrepareDrawPathHelper(ResetFigurePath(), *m_textPath);
}

void CGEAlignObject::Draw(Gdiplus::Graphics& g, float)
{
    if (!HasPreview(GetShape()) || !m_figurePath || !m_textPath)
        return;
    DrawHelper(g, *m_figurePath, *m_textPath);
}

int CGEAlignObject::Write(CLQArchiveElement* element)
{
    const char* name = GetArchiveName(GetShape());
    if (!element || !name)
        return 0;
    // The preview belongs to the session it was made in: it is never stored.
    LQPointFArray preview;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        preview.Add(m_points[i]);
    // The points are taken out only while the base writes, and put back before AddChild, so that a
    // failure there does not cost the visible preview.
    m_points.RemoveAll();
    CLQGraphicObjectBase::Write(element);
    for (INT_PTR i = 0; i < preview.GetSize(); ++i)
        m_points.Add(preview[i]);
    CLQArchiveElement* child = element->AddChild(name);
    if (!child)
        return 0;
    CGEAlignBase::Write(child);
    return 1;
}

int CGEAlignObject::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // The class fixes the kind, whatever kind the stored shape data names.
    const CLQGUID kind = GetShape();
    CLQGraphicObjectBase::Read(element);
    SetShape(kind);
    // Points that came in with the stored shape data are dropped, so a loaded object has no
    // preview until Process runs again.
    ResetPoints();
    const char* name = GetArchiveName(kind);
    CLQArchiveElement* child = name ? element->GetChild(name) : nullptr;
    if (!child)
        return 0;
    CGEAlignBase::Read(child);
    return 1;
}

CLQGraphicObjectBase& CGEAlignObject::operator=(CLQGraphicObjectBase& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectPolyline::operator=(other);
    // A source without an alignment part passes on its graphic state only.
    if (auto* align = dynamic_cast<CGEAlignBase*>(&other))
        CGEAlignBase::operator=(*align);
    return *this;
}

// Null when no alignment is active; the Process methods pass it on to the datum unchecked.
const CLQGeometryDatum* CGEAlignObject::GetReferenceDatum()
{
    CGEAlignBase* active = GetGEAlignManager().GetActiveAlign();
    return active ? &active->GetGeometryDatum() : nullptr;
}

// For coordinates as measures deliver them. The last argument is what separates this from
// ToCanvasActive, which the Process methods use for the point (0,0,0).
LQPointF CGEAlignObject::ToCanvasMeasured(const LQPoint3D& device)
{
    LQPointF canvas;
    CGEHelper::ConvertToGraphicPoint(device, canvas, &GetGEMeasureObjectManager(), 1);
    return canvas;
}

LQPointF CGEAlignObject::ToCanvasActive(const LQPoint3D& point)
{
    LQPointF canvas;
    CGEHelper::ConvertToGraphicPoint(point, canvas, &GetGEMeasureObjectManager(), 0);
    return canvas;
}

// On a canvas without area it returns 0 and leaves both outputs untouched, which also keeps
// SetClippedPreview from dividing by zero.
int CGEAlignObject::GetCanvasSize(float& width, float& height)
{
    const LQSize size = GetGEMeasureObjectManager().GetViewCanvasSize();
    if (size.Width <= 0 || size.Height <= 0)
        return 0;
    width = static_cast<float>(size.Width);
    height = static_cast<float>(size.Height);
    return 1;
}

void CGEAlignObject::SetPreview(LQPointF x0, LQPointF x1, LQPointF y0, LQPointF y1)
{
    ResetPoints();
    m_points.Add(x0);
    m_points.Add(x1);
    m_points.Add(y0);
    m_points.Add(y1);
    PrepareDrawPath();
}

// Draws both axes parallel to the canvas edges. On an 800 x 600 canvas, xAxisY 200 and yAxisX 300
// give (0,200)-(800,200) and (300,0)-(300,600). Without a canvas the old preview is just cleared;
// the result is still 1 because the datum is already aligned.
int CGEAlignObject::SetCrossPreview(float xAxisY, float yAxisX)
{
    ResetPoints();
    float w = 0.0f;
    float h = 0.0f;
    if (GetCanvasSize(w, h))
        SetPreview(LQPointF(0.0f, xAxisY), LQPointF(w, xAxisY), LQPointF(yAxisX, 0.0f), LQPointF(yAxisX, h));
    return 1;
}

// Draws the line through a and b and its perpendicular through a, both cut at the canvas edges. On
// 800 x 600 the scale is 600: a (300,300) and b (600,300) become (0.5,0.5) and (1,0.5), so the
// axis spans 0 to 800 at Y 300 and the perpendicular 0 to 600 at X 300.
int CGEAlignObject::SetClippedPreview(LQPointF a, LQPointF b, int yAxisFirst)
{
    ResetPoints();
    float w = 0.0f;
    float h = 0.0f;
    if (!GetCanvasSize(w, h))
        return 1;
    // Clipping works on the view scaled to a unit shorter side, so both axes are cut at the same scale.
    const float s = std::min(w, h);
    LQPointFArray corners;
    corners.Add(LQPointF(0.0f, 0.0f));
    corners.Add(LQPointF(w / s, 0.0f));
    corners.Add(LQPointF(w / s, h / s));
    corners.Add(LQPointF(0.0f, h / s));
    const LQPointF as(a.X / s, a.Y / s);
    const LQPointF bs(b.X / s, b.Y / s);
    LQPointD turned(bs.X, bs.Y);
    RotatePoint(LQPointD(as.X, as.Y), 90.0, turned);
    const LQPointF ts(static_cast<float>(turned.X), static_cast<float>(turned.Y));
    LQPointFArray axis;
    LQPointFArray across;
    // A line that does not cut the canvas edges twice cannot be drawn; the preview stays empty,
    // yet the alignment counts as done.
    if (GetIntersectingPointFromRectLine(corners, as, bs, axis) < 2 ||
        GetIntersectingPointFromRectLine(corners, as, ts, across) < 2)
        return 1;
    auto scaled = [s](const LQPointF& p) { return LQPointF(p.X * s, p.Y * s); };
    // SetPreview expects the X axis first, so when a and b lie on the Y axis the perpendicular is
    // passed in front.
    if (yAxisFirst)
        SetPreview(scaled(across[0]), scaled(across[1]), scaled(axis[0]), scaled(axis[1]));
    else
        SetPreview(scaled(axis[0]), scaled(axis[1]), scaled(across[0]), scaled(across[1]));
    return 1;
}
