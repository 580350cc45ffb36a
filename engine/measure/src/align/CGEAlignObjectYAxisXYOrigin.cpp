/*
 * Sets Y axis and origin from one line or two points. The preview line through both points is the
 * Y axis here, hence the final 1; the X axis crosses it at the first point.
 */
#include <gaugeengine/CGEAlignObjectYAxisXYOrigin.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectYAxisXYOrigin::CGEAlignObjectYAxisXYOrigin(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_Y_AXIS_XY_ORIGIN))
{
}

int CGEAlignObjectYAxisXYOrigin::QueryCanAlign(CGEMeasurePtrArray& measures)
{
    return QueryAxisAndOrigin(measures);
}

int CGEAlignObjectYAxisXYOrigin::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3DArray points;
    if (!GetAxisAndOriginPoints(measures, points) ||
        GetGeometryDatum().AlignYAxisXYOrigin(points, GetReferenceDatum()) <= 0)
        return 0;
    return SetClippedPreview(ToCanvasMeasured(points[0]), ToCanvasMeasured(points[1]), 1);
}
