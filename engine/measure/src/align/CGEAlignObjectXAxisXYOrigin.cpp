/*
 * Sets X axis and origin from one line or two points. The datum gets both points in pick order,
 * and the preview draws the X axis through them with the Y axis crossing at the first point.
 */
#include <gaugeengine/CGEAlignObjectXAxisXYOrigin.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectXAxisXYOrigin::CGEAlignObjectXAxisXYOrigin(CLQGraphicObjectManager* manager)
    : CGEAlignObject(manager, CLQGUID(GEID_ALIGN_X_AXIS_XY_ORIGIN))
{
}

int CGEAlignObjectXAxisXYOrigin::QueryCanAlign(CGEMeasurePtrArray& measures)
{
    return QueryAxisAndOrigin(measures);
}

int CGEAlignObjectXAxisXYOrigin::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3DArray points;
    if (!GetAxisAndOriginPoints(measures, points) ||
        GetGeometryDatum().AlignXAxisXYOrigin(points, GetReferenceDatum()) <= 0)
        return 0;
    return SetClippedPreview(ToCanvasMeasured(points[0]), ToCanvasMeasured(points[1]), 0);
}
