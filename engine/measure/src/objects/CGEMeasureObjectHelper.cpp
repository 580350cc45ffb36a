/*
 * Static helpers that move points into and out of a measured element and test them before a
 * calculation. They work only on the objects passed in and keep no state between calls.
 */
#include "CGEMeasureObjectHelper.h"

#include <algorithm>
#include <cmath>

void CGEMeasureObjectHelper::OverwriteGroup(CGEMeasureBase& measure, int group, const LQPoint3DArray& points)
{
    LQPoint3DArray* target = measure.GetDevicePointArray(group);
    if (!target)
        return;
    // The smaller size bounds the loop: five points for a group of three write three, and three
    // points for a group of five leave the last two as they were.
    const INT_PTR n = std::min(points.GetSize(), target->GetSize());
    for (INT_PTR i = 0; i < n; ++i)
        (*target)[i] = points[i];
}

int CGEMeasureObjectHelper::IsFinite(const LQPoint3D& point)
{
    return std::isfinite(point.X) && std::isfinite(point.Y) && std::isfinite(point.Z) ? 1 : 0;
}

int CGEMeasureObjectHelper::IsFinite(const LQPoint3DArray& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
        if (!IsFinite(points[i]))
            return 0;
    return 1;
}

LQPoint3D CGEMeasureObjectHelper::To2DPoint(const LQPoint3D& point)
{
    return LQPoint3D(static_cast<double>(static_cast<float>(point.X)),
                     static_cast<double>(static_cast<float>(point.Y)), 0.0);
}

void CGEMeasureObjectHelper::AppendResultPoints(CGEMeasureBase& measure, LQPoint3DArray& points, int first,
                                                int last)
{
    const int count = measure.GetResultPointCount();
    // With two result points, a range of 0 to 4 appends two.
    for (int i = first; i <= last && i < count; ++i)
        points.Add(measure.CGEMeasureBase::GetResultPoint(i));
}
