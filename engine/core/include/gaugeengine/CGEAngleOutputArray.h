#pragma once
// The lists of allowed angle settings.

#include <gaugeengine/CGEEnumArray.h>
#include <gaugeengine/GEPropertyTypes.h>

using CGEAngleOutputArray = CGEEnumArray<GEAngleOutput>;
using CGEAngleDirectionArray = CGEEnumArray<GEAngleDirection>;
using CGEAngleCalculateArray = CGEEnumArray<GEAngleCalculate>;
