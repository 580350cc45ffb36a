/*
 * Collects stateless helpers for the rest of the engine: projecting points, converting between
 * device and canvas coordinates, and classifying ids. The conversions centre the measures'
 * rectangle on the view's canvas, scale by its units per pixel and optionally pass through the
 * active alignment. Object kinds are looked up in one table, which most object tests share; tool
 * kinds are tested against short id lists. The tests on a measure take the kind from its graphic
 * object and forward to the test on the id. IsResult alone asks the shared result string manager.
 */
#include <gaugeengine/CGEHelper.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqmath/CLQGeometryDatum.h>
#include <lqmath/Geometry3D.h>

#include <initializer_list>

namespace {

struct KindCode
{
    GUID kind;
    GEObjectType type;
};

// The single source for GetObjectType and the tests built on it. A new kind needs a row here, or
// it counts as no measure object at all. The codes group kinds by shape, so a measured, a
// constructed and a template circle all give GEOBJECT_CIRCLE.
const KindCode kKinds[] = {
    {GEID_MEASURE_POINT, GEOBJECT_POINT},
    {GEID_CONSTRUCT_POINT, GEOBJECT_POINT},
    {GEID_CONSTRUCT_SEGMENT_POINT, GEOBJECT_POINT},
    {GEID_CONSTRUCT_CENTER_POINT, GEOBJECT_POINT},
    {GEID_CONSTRUCT_INTERSECT_POINT, GEOBJECT_POINT},
    {GEID_CONSTRUCT_MID_POINT, GEOBJECT_POINT},
    {GEID_TEMPLATE_POINT, GEOBJECT_POINT},
    {GEID_MEASURE_LINE, GEOBJECT_LINE},
    {GEID_CONSTRUCT_LINE, GEOBJECT_LINE},
    {GEID_CONSTRUCT_ATTACH_LINE, GEOBJECT_LINE},
    {GEID_CONSTRUCT_BISECTOR_LINE, GEOBJECT_LINE},
    {GEID_CONSTRUCT_TANGENT_LINE, GEOBJECT_LINE},
    {GEID_CONSTRUCT_GAGE_LINE, GEOBJECT_LINE},
    {GEID_TEMPLATE_LINE, GEOBJECT_LINE},
    {GEID_MEASURE_CIRCLE, GEOBJECT_CIRCLE},
    {GEID_CONSTRUCT_CIRCLE, GEOBJECT_CIRCLE},
    {GEID_CONSTRUCT_GAGE_CIRCLE, GEOBJECT_CIRCLE},
    {GEID_TEMPLATE_CIRCLE, GEOBJECT_CIRCLE},
    {GEID_MEASURE_ELLIPSE, GEOBJECT_ELLIPSE},
    {GEID_CONSTRUCT_ELLIPSE, GEOBJECT_ELLIPSE},
    {GEID_TEMPLATE_ELLIPSE, GEOBJECT_ELLIPSE},
    {GEID_MEASURE_RECTANGLE, GEOBJECT_RECTANGLE},
    {GEID_CONSTRUCT_RECTANGLE, GEOBJECT_RECTANGLE},
    {GEID_TEMPLATE_RECTANGLE, GEOBJECT_RECTANGLE},
    {GEID_MEASURE_SLOT, GEOBJECT_SLOT},
    {GEID_CONSTRUCT_SLOT, GEOBJECT_SLOT},
    {GEID_TEMPLATE_SLOT, GEOBJECT_SLOT},
    {GEID_MEASURE_ARC, GEOBJECT_ARC},
    {GEID_CONSTRUCT_ARC, GEOBJECT_ARC},
    {GEID_TEMPLATE_ARC, GEOBJECT_ARC},
    {GEID_MEASURE_POLYLINE, GEOBJECT_POLYLINE},
    {GEID_CONSTRUCT_POLYLINE, GEOBJECT_POLYLINE},
    {GEID_MEASURE_POLYGON, GEOBJECT_POLYGON},
    {GEID_CONSTRUCT_POLYGON, GEOBJECT_POLYGON},
    {GEID_MEASURE_PLANE, GEOBJECT_PLANE},
    {GEID_CONSTRUCT_PLANE, GEOBJECT_PLANE},
    {GEID_CONSTRUCT_DISTANCE, GEOBJECT_DISTANCE},
    {GEID_CONSTRUCT_DISTANCE_EX, GEOBJECT_DISTANCE_EX},
    {GEID_CONSTRUCT_ANGLE, GEOBJECT_ANGLE},
    {GEID_CONSTRUCT_ZDIFF, GEOBJECT_ZDIFF},
    {GEID_RELATION_PARALLELISM, GEOBJECT_RELATION},
    {GEID_RELATION_PERPENDICULARITY, GEOBJECT_RELATION},
    {GEID_RELATION_ANGULARITY, GEOBJECT_RELATION},
    {GEID_RELATION_CONCENTRICITY, GEOBJECT_RELATION},
    {GEID_RELATION_FLATNESS, GEOBJECT_RELATION},
};

bool isOneOf(const CLQGUID& kind, std::initializer_list<GUID> kinds)
{
    for (const GUID& k : kinds)
        if (kind == k)
            return true;
    return false;
}

// Changes the points in place, so a caller that needs the originals must copy them first.
template <class Project> void projectAll(LQPoint3D* points, int count, Project project)
{
    // The pointer is part of the loop condition: a null array does nothing, whatever count says,
    // and so does a count of zero or less.
    for (int i = 0; points && i < count; ++i)
        project(points[i]);
}

template <class Project> void projectAll(LQPoint3DArray& points, Project project)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        project(points[i]);
}

// The active alignment is used without a test, so one must exist whenever a conversion is called
// with alignFlag set.
const CLQGeometryDatum& activeDatum() { return GetGEAlignManager().GetActiveAlign()->GetGeometryDatum(); }

// The view's centre of the measures' rectangle and half its canvas.
struct CanvasFrame
{
    // cx and cy are in device units, hw and hh in canvas pixels; the conversions join the two by
    // the units per pixel.
    float cx;
    float cy;
    float hw;
    float hh;
};

CanvasFrame frameOf(const CGEMeasureObjectManager& view)
{
    const LQRectF mbr = view.GetMeasuresMBR();
    const LQSize size = view.GetViewCanvasSize();
    // Dividing by 2.0f keeps the half pixel: a canvas 801 wide has its middle at 400.5. A
    // rectangle at X 0 with width 20 has its centre at 10.
    return {mbr.X + mbr.Width / 2.0f, mbr.Y + mbr.Height / 2.0f, size.Width / 2.0f, size.Height / 2.0f};
}

// Null for a missing measure or one without a graphic object, which the tests below turn into 0.
// The pointer refers to data held by the graphic object, so it is used at once and not stored.
const CLQGUID* shapeKind(const CGEMeasureBase* measure)
{
    const CLQGraphicObjectBase* shape = measure ? measure->GetGraphicObject() : nullptr;
    return shape ? &shape->GetShape() : nullptr;
}

} // namespace

// The Prepare methods differ only in the projection they hand to projectAll; each comes for a
// plain array with a count and for a point array.
void CGEHelper::Prepare2DPoints(LQPoint3D* points, int count) { projectAll(points, count, ProjectOnXY); }
void CGEHelper::Prepare2DPoints(LQPoint3DArray& points) { projectAll(points, ProjectOnXY); }
void CGEHelper::PrepareXPoints(LQPoint3D* points, int count) { projectAll(points, count, ProjectOnX); }
void CGEHelper::PrepareXPoints(LQPoint3DArray& points) { projectAll(points, ProjectOnX); }
void CGEHelper::PrepareYPoints(LQPoint3D* points, int count) { projectAll(points, count, ProjectOnY); }
void CGEHelper::PrepareYPoints(LQPoint3DArray& points) { projectAll(points, ProjectOnY); }
void CGEHelper::PrepareZPoints(LQPoint3D* points, int count) { projectAll(points, count, ProjectOnZ); }
void CGEHelper::PrepareZPoints(LQPoint3DArray& points) { projectAll(points, ProjectOnZ); }

// Device to canvas for one point. The device point arrives by value, so aligning it does not touch
// the caller's. Canvas Y grows downwards while device Y grows upwards, hence the reversed sign for
// Y.
void CGEHelper::ConvertToGraphicPoint(LQPoint3D device, LQPointF& canvas, CGEMeasureObjectManager* view,
                                      int alignFlag)
{
    if (alignFlag)
        activeDatum().TransformPoint(device);
    // Without a view or a scale there is nothing to divide by; canvas then keeps its old value and
    // the caller gets no signal.
    if (!view || view->GetUPP() == 0.0)
        return;
    const double upp = view->GetUPP();
    const CanvasFrame f = frameOf(*view);
    // With the rectangle's centre at (10, 20), a canvas of 800 by 600 and 0.5 units per pixel,
    // device (15, 25) gives X = 5 / 0.5 + 400 = 410 and Y = 300 - 5 / 0.5 = 290.
    canvas.X = static_cast<float>((device.X - f.cx) / upp + f.hw);
    canvas.Y = static_cast<float>(f.hh - (device.Y - f.cy) / upp);
}

// The same mapping for many points. Results are appended, so points already in canvas stay in
// front of them.
void CGEHelper::ConvertToGraphicPoint(const LQPoint3DArray& device, LQPointFArray& canvas,
                                      CGEMeasureObjectManager* view, int alignFlag)
{
    // The transformation works in place and the input is const, so it needs a copy.
    LQPoint3DArray points(device);
    if (alignFlag)
        activeDatum().TransformPoints(points);
    if (!view || view->GetUPP() == 0.0)
        return;
    // The scale is inverted once and the loop multiplies in float, so a result can differ in the
    // last digits from that of the single point version, which works in double.
    const float reciprocal = 1.0f / static_cast<float>(view->GetUPP());
    const CanvasFrame f = frameOf(*view);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const LQPoint3D& p = points[i];
        canvas.Add(LQPointF((static_cast<float>(p.X) - f.cx) * reciprocal + f.hw,
                            f.hh - (static_cast<float>(p.Y) - f.cy) * reciprocal));
    }
}

// Turns a circle into two canvas points, the upper left and lower right corners of the square
// around it, and appends them in that order.
void CGEHelper::ConvertToGraphicPoint(LQPoint3D centre, double radius, LQPointFArray& canvas,
                                      CGEMeasureObjectManager* view, int alignFlag)
{
    // Tested here as well because the inner call returns without setting c in these cases, and the
    // radius is divided by the scale below.
    if (!view || view->GetUPP() == 0.0)
        return;
    LQPointF c;
    // The centre is aligned and mapped by this call; the radius needs only the scale.
    ConvertToGraphicPoint(centre, c, view, alignFlag);
    const float r = static_cast<float>(radius / view->GetUPP());
    // With c at (410, 290), a radius of 20 and 0.5 units per pixel, r is 40 and the corners are
    // (370, 250) and (450, 330).
    canvas.Add(LQPointF(c.X - r, c.Y - r));
    canvas.Add(LQPointF(c.X + r, c.Y + r));
}

// Canvas to device, the inverse of the single point conversion above. Only X and Y are computed; Z
// keeps the value the caller passed in, and it takes part in the inverse alignment.
void CGEHelper::ConvertToDevicePoint(LQPointF canvas, LQPoint3D& device, CGEMeasureObjectManager* view,
                                     int alignFlag)
{
    if (!view || view->GetUPP() == 0.0)
        return;
    const double upp = view->GetUPP();
    const CanvasFrame f = frameOf(*view);
    // In the example above, canvas (410, 290) leads back to X = 0.5 * 10 + 10 = 15 and Y = 20 -
    // 0.5 * (290 - 300) = 25.
    device.X = upp * (canvas.X - f.hw) + f.cx;
    device.Y = f.cy - upp * (canvas.Y - f.hh);
    // The alignment was applied first on the way to the canvas, so it is undone last on the way
    // back.
    if (alignFlag)
        activeDatum().InverseTransformPoint(device);
}

// Appends to device and gives each new point a Z of 0 before the alignment is undone, unlike the
// single point version, which keeps the caller's Z.
void CGEHelper::ConvertToDevicePoint(const LQPointFArray& canvas, LQPoint3DArray& device,
                                     CGEMeasureObjectManager* view, int alignFlag)
{
    if (!view || view->GetUPP() == 0.0)
        return;
    const float upp = static_cast<float>(view->GetUPP());
    const CanvasFrame f = frameOf(*view);
    // Collected apart so that the inverse transformation cannot reach points that device already
    // held.
    LQPoint3DArray converted;
    for (INT_PTR i = 0; i < canvas.GetSize(); ++i) {
        const LQPointF& p = canvas[i];
        converted.Add(LQPoint3D(static_cast<double>(upp * (p.X - f.hw) + f.cx),
                                static_cast<double>(f.cy - upp * (p.Y - f.hh)), 0.0));
    }
    // Only the appended points leave the coordinate system.
    if (alignFlag)
        activeDatum().InverseTransformPoints(converted);
    for (INT_PTR i = 0; i < converted.GetSize(); ++i)
        device.Add(converted[i]);
}

// A linear search through the table; GEOBJECT_NONE means the id has no row there, as with the
// input tools.
GEObjectType CGEHelper::GetObjectType(const CLQGUID& kind)
{
    for (const KindCode& k : kKinds)
        if (kind == k.kind)
            return k.type;
    return GEOBJECT_NONE;
}

// A measure that is null or has no graphic object gives GEOBJECT_NONE, the same answer as an
// unknown kind.
GEObjectType CGEHelper::GetObjectType(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? GetObjectType(*kind) : GEOBJECT_NONE;
}

// True for constructed, template and relation kinds too, not only for the measured ones.
int CGEHelper::IsMeasureObject(const CLQGUID& kind) { return GetObjectType(kind) != GEOBJECT_NONE; }
int CGEHelper::IsPointObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_POINT; }
// All point kinds but the measured one: constructed and template points count as 2D.
int CGEHelper::Is2DPointObject(const CLQGUID& kind) { return IsPointObject(kind) && !Is3DPointObject(kind); }
// Compares the id itself, because the object type does not separate the measured point from the
// other points.
int CGEHelper::Is3DPointObject(const CLQGUID& kind) { return kind == GEID_MEASURE_POINT; }
int CGEHelper::IsLineObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_LINE; }
int CGEHelper::IsCircleObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_CIRCLE; }
int CGEHelper::IsEllipseObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_ELLIPSE; }
int CGEHelper::IsRectangleObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_RECTANGLE; }
int CGEHelper::IsSlotObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_SLOT; }
int CGEHelper::IsArcObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_ARC; }
int CGEHelper::IsPolylineObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_POLYLINE; }
int CGEHelper::IsPolygonObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_POLYGON; }
int CGEHelper::IsPlaneObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_PLANE; }
// Covers only the plain distance; GEID_CONSTRUCT_DISTANCE_EX has its own type and its own test.
int CGEHelper::IsDistanceObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_DISTANCE; }
int CGEHelper::IsDistanceExObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_DISTANCE_EX; }
int CGEHelper::IsAngleObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_ANGLE; }
int CGEHelper::IsZDiffObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_ZDIFF; }
// True for the relation kinds, such as parallelism and flatness. The profile input tools have
// tests of their own further down.
int CGEHelper::IsProfileObject(const CLQGUID& kind) { return GetObjectType(kind) == GEOBJECT_RELATION; }

// This overload and those that follow share one pattern: take the kind from the measure's graphic
// object, answer 0 if there is none, else forward to the test on the id. A rule changed in the id
// version therefore holds for both.
int CGEHelper::IsMeasureObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsMeasureObject(*kind) : 0;
}
int CGEHelper::IsPointObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsPointObject(*kind) : 0;
}
int CGEHelper::Is2DPointObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? Is2DPointObject(*kind) : 0;
}
int CGEHelper::Is3DPointObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? Is3DPointObject(*kind) : 0;
}
int CGEHelper::IsLineObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsLineObject(*kind) : 0;
}
int CGEHelper::IsCircleObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsCircleObject(*kind) : 0;
}
int CGEHelper::IsEllipseObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsEllipseObject(*kind) : 0;
}
int CGEHelper::IsRectangleObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsRectangleObject(*kind) : 0;
}
int CGEHelper::IsSlotObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsSlotObject(*kind) : 0;
}
int CGEHelper::IsArcObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsArcObject(*kind) : 0;
}
int CGEHelper::IsPolylineObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsPolylineObject(*kind) : 0;
}
int CGEHelper::IsPolygonObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsPolygonObject(*kind) : 0;
}
int CGEHelper::IsPlaneObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsPlaneObject(*kind) : 0;
}
int CGEHelper::IsDistanceObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsDistanceObject(*kind) : 0;
}
int CGEHelper::IsDistanceExObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsDistanceExObject(*kind) : 0;
}
int CGEHelper::IsAngleObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsAngleObject(*kind) : 0;
}
int CGEHelper::IsZDiffObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsZDiffObject(*kind) : 0;
}
int CGEHelper::IsProfileObject(const CGEMeasureBase* measure)
{
    const CLQGUID* kind = shapeKind(measure);
    return kind ? IsProfileObject(*kind) : 0;
}

// Includes the crosshair edge tool, which IsNormalTool leaves out and IsRangeEdgeTool picks up.
int CGEHelper::IsCrossHairTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_CROSSHAIR_POINT, GEID_INPUT_CROSSHAIR_LINE_POINT,
                          GEID_INPUT_CROSSHAIR_CIRCLE_POINT, GEID_INPUT_CROSSHAIR_INTERSECT_POINT,
                          GEID_INPUT_CROSSHAIR_RECTANGLE_POINT, GEID_INPUT_CROSSHAIR_EDGE_POINT});
}

int CGEHelper::IsStageResponseTool(const CLQGUID& kind) { return IsCrossHairTool(kind); }

// Splits without overlap into IsNormalTool and IsRangeEdgeTool: the crosshair and click tools are
// either plain point tools or edge tools.
int CGEHelper::IsVideoResponseTool(const CLQGUID& kind) { return IsCrossHairTool(kind) || IsClickTool(kind); }

// The crosshair and click tools without their edge variants. A new crosshair tool must be added
// here separately, as the list is not derived from IsCrossHairTool.
int CGEHelper::IsNormalTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_CROSSHAIR_POINT, GEID_INPUT_CROSSHAIR_LINE_POINT,
                          GEID_INPUT_CROSSHAIR_CIRCLE_POINT, GEID_INPUT_CROSSHAIR_INTERSECT_POINT,
                          GEID_INPUT_CROSSHAIR_RECTANGLE_POINT, GEID_INPUT_CLICK_POINT});
}

// Click tools respond to the video but not to the stage, which takes the crosshair tools only.
int CGEHelper::IsClickTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_CLICK_POINT, GEID_INPUT_CLICK_EDGE_POINT});
}

// One crosshair and one click tool, so an id that passes here also passes IsVideoResponseTool.
int CGEHelper::IsRangeEdgeTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_CROSSHAIR_EDGE_POINT, GEID_INPUT_CLICK_EDGE_POINT});
}

// Takes in the three tools of IsProfileBoxPointTool, besides the line edge and box edge points.
int CGEHelper::IsLineEdgeTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_LINE_EDGE_POINT, GEID_INPUT_BOX_EDGE_POINT, GEID_INPUT_MIN_EDGE_POINT,
                          GEID_INPUT_MAX_EDGE_POINT, GEID_INPUT_MEAN_EDGE_POINT});
}

// The minimum, mean and maximum edge points; the box profile tool itself belongs to
// IsProfileMultiPointTool.
int CGEHelper::IsProfileBoxPointTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_MIN_EDGE_POINT, GEID_INPUT_MEAN_EDGE_POINT, GEID_INPUT_MAX_EDGE_POINT});
}

// The union of the box, circle and arc profile tests that follow; a new profile tool belongs both
// here and in a test of its own.
int CGEHelper::IsProfileMultiPointTool(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_INPUT_BOX_PROFILE, GEID_INPUT_CIRCLE_PROFILE, GEID_INPUT_ARC_PROFILE});
}

int CGEHelper::IsProfileBoxTool(const CLQGUID& kind) { return kind == GEID_INPUT_BOX_PROFILE; }
int CGEHelper::IsProfileCircleTool(const CLQGUID& kind) { return kind == GEID_INPUT_CIRCLE_PROFILE; }
int CGEHelper::IsProfileArcTool(const CLQGUID& kind) { return kind == GEID_INPUT_ARC_PROFILE; }
int CGEHelper::IsKeyInputTool(const CLQGUID& kind) { return kind == GEID_INPUT_KEY; }
int CGEHelper::IsSelecterInputTool(const CLQGUID& kind) { return kind == GEID_INPUT_SELECTER; }

// Built from the group tests plus single ids. The ids listed here are not the whole of
// IsLineEdgeTool: the box edge point is absent, so that call cannot stand in for the list. The
// selecter tool is not accepted either.
int CGEHelper::IsInputToolCommand(const CLQGUID& kind)
{
    return IsCrossHairTool(kind) || IsClickTool(kind) || IsKeyInputTool(kind) ||
           IsProfileMultiPointTool(kind) ||
           isOneOf(kind, {GEID_INPUT_LINE_EDGE_POINT, GEID_INPUT_MIN_EDGE_POINT, GEID_INPUT_MAX_EDGE_POINT,
                          GEID_INPUT_MEAN_EDGE_POINT});
}

int CGEHelper::IsAlignToolCommand(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_ALIGN_XY_ORIGIN, GEID_ALIGN_X_AXIS_XY_ORIGIN, GEID_ALIGN_Y_AXIS_XY_ORIGIN,
                          GEID_ALIGN_X_AXIS_Y_AXIS, GEID_ALIGN_X_AXIS_PARALLEL, GEID_ALIGN_Y_AXIS_PARALLEL,
                          GEID_ALIGN_X_AXIS_ROTATE, GEID_ALIGN_Z_ORIGIN, GEID_ALIGN_KEY});
}

// Besides the constructed kinds of the object table it accepts GEID_CONSTRUCT_OFFSET, which has no
// object type. An id that passes here can therefore still fail IsMeasureObject.
int CGEHelper::IsConstructToolCommand(const CLQGUID& kind)
{
    return isOneOf(kind, {GEID_CONSTRUCT_POINT,        GEID_CONSTRUCT_SEGMENT_POINT,
                          GEID_CONSTRUCT_CENTER_POINT, GEID_CONSTRUCT_INTERSECT_POINT,
                          GEID_CONSTRUCT_MID_POINT,    GEID_CONSTRUCT_LINE,
                          GEID_CONSTRUCT_ATTACH_LINE,  GEID_CONSTRUCT_BISECTOR_LINE,
                          GEID_CONSTRUCT_TANGENT_LINE, GEID_CONSTRUCT_GAGE_LINE,
                          GEID_CONSTRUCT_CIRCLE,       GEID_CONSTRUCT_GAGE_CIRCLE,
                          GEID_CONSTRUCT_ELLIPSE,      GEID_CONSTRUCT_RECTANGLE,
                          GEID_CONSTRUCT_SLOT,         GEID_CONSTRUCT_ARC,
                          GEID_CONSTRUCT_POLYLINE,     GEID_CONSTRUCT_POLYGON,
                          GEID_CONSTRUCT_PLANE,        GEID_CONSTRUCT_DISTANCE,
                          GEID_CONSTRUCT_DISTANCE_EX,  GEID_CONSTRUCT_ANGLE,
                          GEID_CONSTRUCT_ZDIFF,        GEID_CONSTRUCT_OFFSET});
}

// Matches the template rows of the object table; polyline, polygon and plane have no template
// there or here.
int CGEHelper::IsTemplateToolCommand(const CLQGUID& kind)
{
    return isOneOf(kind,
                   {GEID_TEMPLATE_POINT, GEID_TEMPLATE_LINE, GEID_TEMPLATE_CIRCLE, GEID_TEMPLATE_ELLIPSE,
                    GEID_TEMPLATE_RECTANGLE, GEID_TEMPLATE_SLOT, GEID_TEMPLATE_ARC});
}

// Relation commands and relation objects share their ids, so the object test serves for both.
int CGEHelper::IsRelationToolCommand(const CLQGUID& kind) { return IsProfileObject(kind); }

// The answer depends on what the shared manager holds at the moment: it is 0 for every id until
// its lists are filled, and an id created by RenameResult is found under the kind of the one it
// was made from.
int CGEHelper::IsResult(const CLQGUID& id, GEResultString kind)
{
    return GetGEResultStringManager().IsResultString(id, kind);
}
