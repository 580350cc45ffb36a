/*
 * Sets up the range profile defaults, then makes circle the measure kind.
 */
#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

void CGEInputObjectCircleProfileProperty::Initialize()
{
    CGEInputObjectRangeProfileProperty::Initialize();
    SetMeasureID(CLQGUID(GEID_MEASURE_CIRCLE));
}
