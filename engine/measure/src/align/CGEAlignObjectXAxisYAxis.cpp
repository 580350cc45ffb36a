/*
 * Sets the X axis from a line or two points, and the origin from a further point. QueryCanAlign
 * accepts a line and a point in either order, or three points of which the last is the further
 * one.
 */
#include <gaugeengine/CGEAlignObjectXAxisYAxis.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEKindIDs.h>

CGEAlignObjectXAxisYAxis::CGEAlignObjectXAxisYAxis(CLQGraphicObjectManager* manager)
    : CGEAlignObjectXAxisXYOrigin(manager, CLQGUID(GEID_ALIGN_X_AXIS_Y_AXIS))
{
}

int CGEAlignObjectXAxisYAxis::QueryCanAlign(CGEMeasurePtrArray& measures)
{
    if (measures.GetSize() == 2) {
        const int line0 = IsLineLike(measures[0]);
        const int line1 = IsLineLike(measures[1]);
        return (line0 && IsPointLike(measures[1])) || (line1 && IsPointLike(measures[0]));
    }
    return measures.GetSize() == 3 && IsPointLike(measures[0]) && IsPointLike(measures[1]) &&
           IsPointLike(measures[2]);
}

int CGEAlignObjectXAxisYAxis::Process(CGEMeasurePtrArray& measures)
{
    LQPoint3DArray axis;
    LQPoint3D third;
    int hasThird = 0;
    if (measures.GetSize() == 2) {
        // A rectangle gives both its line and its centre; a later measure's point wins.
        for (int i = 0; i < 2; ++i) {
            CGEMeasureBase* m = measures[i];
            if (IsLineLike(m))
                AppendMeasureLine(m, axis);
            if (GetMeasurePoint(m, third))
                hasThird = 1;
        }
    } else if (measures.GetSize() == 3) {
        for (int i = 0; i < 2; ++i) {
            LQPoint3D p;
            if (GetMeasurePoint(measures[i], p))
                axis.Add(p);
        }
        hasThird = GetMeasurePoint(measures[2], third);
    }
    // Exactly two axis points are required: two line-like measures would have added four, and a
    // point that could not be read leaves fewer.
    if (!hasThird || axis.GetSize() != 2 ||
        GetGeometryDatum().AlignXAxisYAxis(axis, third, GetReferenceDatum()) <= 0)
        return 0;
    // The Y axis runs through the new origin (the foot of the third point), not through the first axis
    // point.
    const LQPointD o = GetGeometryDatum().GetOrigin();
    const LQPoint3D origin(o.X, o.Y, axis[0].Z);
    // The axis direction is moved to start at the new origin. With axis points (2,3) and (6,3) and
    // a third point (4,8), the origin is (4,3) and the point ahead (8,3).
    const LQPoint3D ahead(o.X + axis[1].X - axis[0].X, o.Y + axis[1].Y - axis[0].Y, axis[0].Z);
    return SetClippedPreview(ToCanvasMeasured(origin), ToCanvasMeasured(ahead), 0);
}
