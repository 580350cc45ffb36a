/*
 * Sets up the range profile defaults, then makes line the measure kind.
 */
#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

void CGEInputObjectBoxProfileProperty::Initialize()
{
    CGEInputObjectRangeProfileProperty::Initialize();
    SetMeasureID(CLQGUID(GEID_MEASURE_LINE));
}
