#pragma once
// What the measured elements do alike besides units, systems, results, archive frame, nominal forms and
// dimension groups: the assignment of both parts, writing device points back into a group, the check of
// device points and the copies of result points.

#include <gaugeengine/CGEMeasureBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

class CGEMeasureObjectHelper
{
public:
    CGEMeasureObjectHelper() = delete;

    // Assigns the shape part (TShape's own assignment) and the measure part of another object that has
    // them.
    template <class TShape, class TObject>
    static void Assign(TObject& object, CLQGraphicObjectBase* shape, CGEMeasureBase* measure)
    {
        if (shape && shape != static_cast<CLQGraphicObjectBase*>(&object)) {
            // A shape class without an assignment of its own only has the base's.
            if constexpr (requires(TObject & o, CLQGraphicObjectBase & b) { o.TShape::operator=(b); })
                object.TShape::operator=(*shape);
            else
                object.CLQGraphicObjectBase::operator=(*shape);
        }
        if (measure && measure != static_cast<CGEMeasureBase*>(&object))
            object.CGEMeasureBase::operator=(*measure);
    }
    // Overwrites the group's points from its first one; points beyond the group are ignored, so nothing is
    // written past it.
    static void OverwriteGroup(CGEMeasureBase& measure, int group, const LQPoint3DArray& points);
    // 1 when every coordinate is finite.
    static int IsFinite(const LQPoint3D& point);
    static int IsFinite(const LQPoint3DArray& points);
    // Through a single-precision 2-D point: x and y rounded to float, z 0.
    static LQPoint3D To2DPoint(const LQPoint3D& point);
    // Appends to the array result points first to last (none when there are fewer than first + 1).
    static void AppendResultPoints(CGEMeasureBase& measure, LQPoint3DArray& points, int first, int last);
};
