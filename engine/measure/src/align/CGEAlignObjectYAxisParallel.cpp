/*
 * Aligns the Y axis parallel through one picked point. The preview shows the Y axis at the X of
 * that point and the X axis at the current origin: point (300,200) and origin (50,400) on the
 * canvas give X 300 and Y 400.
 */
#include <gaugeengine/CGEAlignObjectYAxisParallel.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectYAxisParallel::CGEAlignObjectYAxisParallel(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_Y_AXIS_PARALLEL))
{
}

int CGEAlignObjectYAxisParallel::QueryCanAlign(CGEMeasurePtrArray& measures)
{
    return QueryOnePoint(measures);
}

int CGEAlignObjectYAxisParallel::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3D p;
    if (!GetFirstPoint(measures, p) || GetGeometryDatum().AlignYAxisParallel(p, GetReferenceDatum()) <= 0)
        return 0;
    const LQPointF canvas = ToCanvasMeasured(p);
    const LQPointF origin = ToCanvasActive(LQPoint3D(0.0, 0.0, 0.0));
    return SetCrossPreview(origin.Y, canvas.X);
}
