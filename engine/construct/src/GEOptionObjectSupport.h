#pragma once
// Small geometry and selection helpers shared by the construction previews.

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqdata/LQPointF.h>

#include <cmath>

namespace geoption {

inline float Distance(const LQPointF& a, const LQPointF& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The one of a and b nearer to (or farther from) target; a tie gives b when tieSecond is set, else a.
inline LQPointF Nearer(const LQPointF& target, const LQPointF& a, const LQPointF& b, int tieSecond)
{
    const float da = Distance(target, a), db = Distance(target, b);
    if (da == db)
        return tieSecond ? b : a;
    return da < db ? a : b;
}

inline LQPointF Farther(const LQPointF& target, const LQPointF& a, const LQPointF& b, int tieSecond)
{
    const float da = Distance(target, a), db = Distance(target, b);
    if (da == db)
        return tieSecond ? b : a;
    return da > db ? a : b;
}

// Exactly count elements, each a line or a distance.
inline int AllLinesOrDistances(CGEMeasurePtrArray& selected, int count)
{
    if (selected.GetSize() != count)
        return 0;
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
        if (!selected[i] ||
            (!CGEHelper::IsLineObject(selected[i]) && !CGEHelper::IsDistanceObject(selected[i])))
            return 0;
    return 1;
}

// More than `points` elements that are all points, or one to three elements of which the first is a
// polyline or a polygon.
inline int PointsOrPolyFirst(CGEMeasurePtrArray& selected, int points)
{
    const INT_PTR n = selected.GetSize();
    if (n >= 1 && n <= 3 && selected[0]) {
        const GEObjectType type = CGEHelper::GetObjectType(selected[0]);
        if (type == GEOBJECT_POLYLINE || type == GEOBJECT_POLYGON)
            return 1;
    }
    if (n <= points)
        return 0;
    for (INT_PTR i = 0; i < n; ++i)
        if (!selected[i] || !CGEHelper::IsPointObject(selected[i]))
            return 0;
    return 1;
}

} // namespace geoption
