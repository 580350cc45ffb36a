#pragma once
// Static helpers of the engine: flattening of 3-D point lists, conversion between device points (stage
// units) and the canvas of the measure view, and classification of objects and tool commands by their kind
// identifier. Predicates answer 1 or 0.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEObjectType.h>
#include <gaugeengine/GEResultString.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQPointFArray.h>

class CGEMeasureBase;
class CGEMeasureObjectManager;

class GAUGEENGINE_EXPORT CGEHelper
{
public:
    CGEHelper() = delete;

    // In place: onto the XY plane (Z = 0), or onto one axis.
    static void Prepare2DPoints(LQPoint3D* points, int count);
    static void Prepare2DPoints(LQPoint3DArray& points);
    static void PrepareXPoints(LQPoint3D* points, int count);
    static void PrepareXPoints(LQPoint3DArray& points);
    static void PrepareYPoints(LQPoint3D* points, int count);
    static void PrepareYPoints(LQPoint3DArray& points);
    static void PrepareZPoints(LQPoint3D* points, int count);
    static void PrepareZPoints(LQPoint3DArray& points);

    // Device to canvas of the view: canvas = (device - centre of the measures' rectangle) / units per
    // pixel + half the canvas, Y pointing down. With alignFlag the device point is first taken into the
    // active coordinate system. A view without units per pixel (0) or a null view leaves the output as it
    // was; the array forms append.
    static void ConvertToGraphicPoint(LQPoint3D device, LQPointF& canvas, CGEMeasureObjectManager* view,
                                      int alignFlag);
    // Transforms a copy: the caller's points stay as they are.
    static void ConvertToGraphicPoint(const LQPoint3DArray& device, LQPointFArray& canvas,
                                      CGEMeasureObjectManager* view, int alignFlag);
    // Appends the corners (X - r, Y - r) and (X + r, Y + r) of the circle's bounding square, r in pixels.
    static void ConvertToGraphicPoint(LQPoint3D centre, double radius, LQPointFArray& canvas,
                                      CGEMeasureObjectManager* view, int alignFlag);
    // The inverse; the device Z keeps its value (0 in the array form, which appends).
    static void ConvertToDevicePoint(LQPointF canvas, LQPoint3D& device, CGEMeasureObjectManager* view,
                                     int alignFlag);
    static void ConvertToDevicePoint(const LQPointFArray& canvas, LQPoint3DArray& device,
                                     CGEMeasureObjectManager* view, int alignFlag);

    // The element kind of a kind identifier; 0 for any other identifier. The measure form takes its
    // display shape's kind (0 for a null measure or one without shape).
    static GEObjectType GetObjectType(const CLQGUID& kind);
    static GEObjectType GetObjectType(const CGEMeasureBase* measure);

    static int IsMeasureObject(const CLQGUID& kind);
    static int IsMeasureObject(const CGEMeasureBase* measure);
    static int IsPointObject(const CLQGUID& kind);
    static int IsPointObject(const CGEMeasureBase* measure);
    static int Is2DPointObject(const CLQGUID& kind);
    static int Is2DPointObject(const CGEMeasureBase* measure);
    static int Is3DPointObject(const CLQGUID& kind);
    static int Is3DPointObject(const CGEMeasureBase* measure);
    static int IsLineObject(const CLQGUID& kind);
    static int IsLineObject(const CGEMeasureBase* measure);
    static int IsCircleObject(const CLQGUID& kind);
    static int IsCircleObject(const CGEMeasureBase* measure);
    static int IsEllipseObject(const CLQGUID& kind);
    static int IsEllipseObject(const CGEMeasureBase* measure);
    static int IsRectangleObject(const CLQGUID& kind);
    static int IsRectangleObject(const CGEMeasureBase* measure);
    static int IsSlotObject(const CLQGUID& kind);
    static int IsSlotObject(const CGEMeasureBase* measure);
    static int IsArcObject(const CLQGUID& kind);
    static int IsArcObject(const CGEMeasureBase* measure);
    static int IsPolylineObject(const CLQGUID& kind);
    static int IsPolylineObject(const CGEMeasureBase* measure);
    static int IsPolygonObject(const CLQGUID& kind);
    static int IsPolygonObject(const CGEMeasureBase* measure);
    static int IsPlaneObject(const CLQGUID& kind);
    static int IsPlaneObject(const CGEMeasureBase* measure);
    static int IsDistanceObject(const CLQGUID& kind);
    static int IsDistanceObject(const CGEMeasureBase* measure);
    static int IsDistanceExObject(const CLQGUID& kind);
    static int IsDistanceExObject(const CGEMeasureBase* measure);
    static int IsAngleObject(const CLQGUID& kind);
    static int IsAngleObject(const CGEMeasureBase* measure);
    static int IsZDiffObject(const CLQGUID& kind);
    static int IsZDiffObject(const CGEMeasureBase* measure);
    static int IsProfileObject(const CLQGUID& kind);
    static int IsProfileObject(const CGEMeasureBase* measure);

    static int IsCrossHairTool(const CLQGUID& kind);
    static int IsClickTool(const CLQGUID& kind);
    static int IsNormalTool(const CLQGUID& kind);
    static int IsKeyInputTool(const CLQGUID& kind);
    static int IsSelecterInputTool(const CLQGUID& kind);
    static int IsRangeEdgeTool(const CLQGUID& kind);
    static int IsLineEdgeTool(const CLQGUID& kind);
    static int IsProfileMultiPointTool(const CLQGUID& kind);
    static int IsProfileBoxPointTool(const CLQGUID& kind);
    static int IsProfileBoxTool(const CLQGUID& kind);
    static int IsProfileCircleTool(const CLQGUID& kind);
    static int IsProfileArcTool(const CLQGUID& kind);
    static int IsStageResponseTool(const CLQGUID& kind);
    static int IsVideoResponseTool(const CLQGUID& kind);
    static int IsInputToolCommand(const CLQGUID& kind);
    static int IsAlignToolCommand(const CLQGUID& kind);
    static int IsConstructToolCommand(const CLQGUID& kind);
    static int IsTemplateToolCommand(const CLQGUID& kind);
    static int IsRelationToolCommand(const CLQGUID& kind);

    // Whether the result id belongs to the result-name kind (the process-wide result names).
    static int IsResult(const CLQGUID& id, GEResultString kind);
};
