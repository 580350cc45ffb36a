/*
 * Turns the X axis towards one picked point. The preview line runs from the current origin through
 * that point, with the Y axis perpendicular at the origin; a failed alignment leaves the former
 * preview as it was.
 */
#include <gaugeengine/CGEAlignObjectXAxisRotate.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectXAxisRotate::CGEAlignObjectXAxisRotate(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_X_AXIS_ROTATE))
{
}

int CGEAlignObjectXAxisRotate::QueryCanAlign(CGEMeasurePtrArray& measures) { return QueryOnePoint(measures); }

int CGEAlignObjectXAxisRotate::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3D p;
    if (!GetFirstPoint(measures, p) || GetGeometryDatum().AlignXAxisRotate(p, GetReferenceDatum()) <= 0)
        return 0;
    return SetClippedPreview(ToCanvasActive(LQPoint3D(0.0, 0.0, 0.0)), ToCanvasMeasured(p), 0);
}
