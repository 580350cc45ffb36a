/*
 * Loads the range profile defaults, then selects the circle measure.
 */
#include <gaugeengine/CGEInputObjectArcProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

void CGEInputObjectArcProfileProperty::Initialize()
{
    CGEInputObjectRangeProfileProperty::Initialize();
    SetMeasureID(CLQGUID(GEID_MEASURE_CIRCLE));
}
