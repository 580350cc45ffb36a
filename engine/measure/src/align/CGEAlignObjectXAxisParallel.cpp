/*
 * Aligns the X axis parallel through one picked point. The preview shows the X axis at the height
 * of that point and the Y axis at the current origin: point (300,200) and origin (50,400) on the
 * canvas give Y 200 and X 50.
 */
#include <gaugeengine/CGEAlignObjectXAxisParallel.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectXAxisParallel::CGEAlignObjectXAxisParallel(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_X_AXIS_PARALLEL))
{
}

int CGEAlignObjectXAxisParallel::QueryCanAlign(CGEMeasurePtrArray& measures)
{
    return QueryOnePoint(measures);
}

int CGEAlignObjectXAxisParallel::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3D p;
    if (!GetFirstPoint(measures, p) || GetGeometryDatum().AlignXAxisParallel(p, GetReferenceDatum()) <= 0)
        return 0;
    const LQPointF canvas = ToCanvasMeasured(p);
    const LQPointF origin = ToCanvasActive(LQPoint3D(0.0, 0.0, 0.0));
    return SetCrossPreview(canvas.Y, origin.X);
}
