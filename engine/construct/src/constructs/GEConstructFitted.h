#pragma once
// What the fitted-shape, arc and attach-line constructs share: the points of the selection into the
// current group, and the point orders of a record checked against the selection before use.

#include <lqdata/LQPoint3D.h>

class CGEInt2DArray;
class CGEMeasureBase;
class CGEMeasurePtrArray;
class CLQIntArray;

namespace GEConstructFitted {

// Every measure's construct point (null entries skipped) into the current group.
void AddConstructPoints(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures);
// The poly points of the measure (a polyline's or polygon's corners) into the current group.
void AddPolyPoints(CGEMeasureBase& construct, CGEMeasureBase* measure);
// Each measure's construct point, then FinishMultiMode when the record is in multi mode; fails the
// construct without a record or when it is not finished then.
void AddPolyMeasures(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures);
// 1 when every index lies inside the selection.
int IsInSelection(const CLQIntArray& order, const CGEMeasurePtrArray& measures);
// The groups of the point order in turn: each listed measure's construct point, and FinishMultiMode after
// a group the record marks multi mode. With lineFirst the first index of group 0 names a line whose two
// points fill group 0. 0, and nothing added, when the order names an index outside the selection or more
// groups than the construct has.
int AddByPointOrder(CGEMeasureBase& construct, const CGEMeasurePtrArray& measures, const CGEInt2DArray& order,
                    int lineFirst);

} // namespace GEConstructFitted
