#pragma once
// The steps of an input tool, in the order they run.

#include <gaugeengine/CGEEnumArray.h>
#include <gaugeengine/GEPropertyTypes.h>

using CGEExecutionArray = CGEEnumArray<GEExecution>;
