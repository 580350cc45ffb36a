/*
 * Moves the origin in X and Y to one picked point. The axes keep their direction in the preview,
 * which is a cross parallel to the canvas edges with its centre on that point.
 */
#include <gaugeengine/CGEAlignObjectXYOrigin.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectXYOrigin::CGEAlignObjectXYOrigin(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_XY_ORIGIN))
{
}

int CGEAlignObjectXYOrigin::QueryCanAlign(CGEMeasurePtrArray& measures) { return QueryOnePoint(measures); }

int CGEAlignObjectXYOrigin::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3D p;
    if (!GetFirstPoint(measures, p) || GetGeometryDatum().AlignXYOrigin(p, GetReferenceDatum()) <= 0)
        return 0;
    const LQPointF canvas = ToCanvasMeasured(p);
    return SetCrossPreview(canvas.Y, canvas.X);
}
