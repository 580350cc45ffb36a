#pragma once
// The intake of the kinds built on two references, each into a device-point group of its own.

#include "GEConstructFrame.h"

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEObjectType.h>

#include <lqdata/LQPoint3DArray.h>

namespace GEConstructFrame {

// For each of the first two measures (null skipped) the record of class Record takes its object type
// and take(measure, type, i, points) appends its points for group i; then the groups are taken and
// calculated. Nothing with fewer than two measures or without such a record.
template <class Record, class Take>
void TakeReferencePair(CGEMeasureBase& construct, CGEMeasurePtrArray& measures, Take take)
{
    auto* record = dynamic_cast<Record*>(construct.GetOptionData());
    if (measures.GetSize() < 2 || !record)
        return;
    LQPoint3DArray groups[2];
    for (int i = 0; i < 2; ++i)
        if (CGEMeasureBase* m = measures[i]) {
            const GEObjectType type = CGEHelper::GetObjectType(m);
            record->SetObjectType(type, i);
            take(m, type, i, groups[i]);
        }
    TakeGroups(construct, groups, 2);
}

} // namespace GEConstructFrame
