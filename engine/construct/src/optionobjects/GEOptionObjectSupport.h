#pragma once
// Small geometry and selection helpers shared by the construction previews.

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQIntArray.h>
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

// At least `minimum` elements, every one a point.
inline int AllPoints(CGEMeasurePtrArray& selected, int minimum)
{
    if (selected.GetSize() < minimum)
        return 0;
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
        if (!selected[i] || !CGEHelper::IsPointObject(selected[i]))
            return 0;
    return 1;
}

// The ids of the previews whose user picks a point and reorders the points: a bit of 0x1111 hands the
// cell's int to select; else a bit of 0x11110000 hands its int array to order; other ids do nothing.
template <class Select, class Order>
void SelectOrOrder(unsigned long id, CLQDataCell& value, Select select, Order order)
{
    if (id & 0x1111ul) {
        int index = 0;
        if (value.GetData(index))
            select(index);
    } else if (id & 0x11110000ul) {
        CLQIntArray indices;
        if (value.GetData(indices))
            order(indices);
    }
}

// At least `elements` elements, exactly one of them a line or a distance and between minPoints and
// maxPoints of them points (other kinds are not counted); on success the line moves to the front and the
// others keep their order.
inline int OneLineFirst(CGEMeasurePtrArray& selected, int elements, int minPoints, int maxPoints)
{
    if (selected.GetSize() < elements)
        return 0;
    INT_PTR line = -1;
    int lines = 0, points = 0;
    for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
        if (!selected[i])
            continue;
        if (CGEHelper::IsLineObject(selected[i]) || CGEHelper::IsDistanceObject(selected[i])) {
            if (lines++ == 0)
                line = i;
        } else if (CGEHelper::IsPointObject(selected[i])) {
            ++points;
        }
    }
    if (lines != 1 || points < minPoints || points > maxPoints)
        return 0;
    CGEMeasureBase* first = selected[line];
    selected.RemoveAt(line);
    selected.InsertAt(0, first);
    return 1;
}

} // namespace geoption
