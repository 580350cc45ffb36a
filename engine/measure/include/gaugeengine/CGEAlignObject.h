#pragma once
// What the coordinate-system kinds share: one object that is a polyline display shape and a system
// (CGEAlignBase) at once. Its polyline holds the four preview points (X axis 0-1, Y axis 2-3, canvas
// pixels) or nothing; the keyed-in and Z-origin kinds draw nothing. No kind is ever hit by the mouse.
// Archive form: the shape's common data, then the kind's own child with the system's data.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignBase.h>

#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

class CGEMeasureBase;
class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObject : public CLQGraphicObjectPolyline, public CGEAlignBase
{
public:
    CGEAlignObject(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    // The engine part only; the shape is a new one of the same kind.
    CGEAlignObject(CGEAlignObject& other);
    CGEAlignObject& operator=(const CGEAlignObject&) = delete;

    // The archive child of a kind ("Align XYOrigin" ...); null for a kind that is no align kind.
    static const char* GetArchiveName(const CLQGUID& kind);
    // 1 for the kinds that show their axes (all but keyed in and Z origin).
    static int HasPreview(const CLQGUID& kind);

    // A measure is point-like when it offers a construct point or a centre; its point is the construct
    // point, else the centre. Line-like when it offers a construct line (two points, appended).
    static int IsPointLike(CGEMeasureBase* measure);
    static int GetMeasurePoint(CGEMeasureBase* measure, LQPoint3D& point);
    static int IsLineLike(CGEMeasureBase* measure);
    // The construct line appended; for a measure that is no line (rectangle, slot, ellipse) its first
    // point becomes the middle of the two, so an origin sits in the middle of the element.
    static int AppendMeasureLine(CGEMeasureBase* measure, LQPoint3DArray& points);
    // Selections of the one-point kinds and of the axis-and-origin kinds (one line-like or two
    // point-like measures).
    static int QueryOnePoint(CGEMeasurePtrArray& measures);
    static int QueryAxisAndOrigin(CGEMeasurePtrArray& measures);
    // The point of the first measure; further measures are ignored. 0 when it offers none.
    static int GetFirstPoint(CGEMeasurePtrArray& measures, LQPoint3D& point);
    // Origin and direction point of the axis-and-origin kinds: the line of one measure, or the points of
    // two (one that offers none skipped). 1 when exactly two points result.
    static int GetAxisAndOriginPoints(CGEMeasurePtrArray& measures, LQPoint3DArray& points);

    void PrepareDrawPath() override;
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF) override { return 0; }
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // Both parts when the other is a system too.
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override = 0;

protected:
    int Initialize() override;
    // The datum of the active system, the reference of every alignment but Z origin.
    static const CLQGeometryDatum* GetReferenceDatum();
    // Canvas points of the measure view: a measured device point (first taken into the active system),
    // respectively a point given in the active system.
    static LQPointF ToCanvasMeasured(const LQPoint3D& device);
    static LQPointF ToCanvasActive(const LQPoint3D& point);
    // The canvas size of the measure view; 0 when it has none.
    static int GetCanvasSize(float& width, float& height);
    // Replaces the preview by the axes and rebuilds the drawing paths.
    void SetPreview(LQPointF x0, LQPointF x1, LQPointF y0, LQPointF y1);
    // Axes through canvas points a and b and its perpendicular through a, each from border to border of
    // the view; yAxisFirst makes a-b the Y axis. A view without size or an axis that misses it leaves
    // the preview empty (the datum stands all the same). Always 1.
    int SetClippedPreview(LQPointF a, LQPointF b, int yAxisFirst);
    // The preview where a kind draws horizontal and vertical axes through canvas points.
    int SetCrossPreview(float xAxisY, float yAxisX);
};
