#pragma once
// What every DXF writer of the engine shares: device points into drawing coordinates, and a block of one
// line.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

// In place: into the active coordinate system, from the stage's output unit into millimetres, then
// turned about the origin by the measure view's DXF angle (degrees, counter-clockwise).
GAUGEENGINE_EXPORT void GEConvertDXFPoints(LQPoint3DArray& points);
// A new block of the dime model named `name` followed by the model's next handle, holding one LINE from
// a to b (z 0) on the layer in the colour, with a handle of its own. The caller inserts it; null without
// model or layer.
GAUGEENGINE_EXPORT void* GEWriteDXFLineBlock(void* model, void* layer, const char* name, const LQPoint3D& a,
                                             const LQPoint3D& b, int colour);
