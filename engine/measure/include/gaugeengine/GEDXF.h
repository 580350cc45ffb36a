#pragma once
// What every DXF writer of the engine shares: device points into drawing coordinates, blocks and their
// entities.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPoint3DArray.h>

class CGEMeasureBase;
class CLQDXFEntity;

// In place: into the active coordinate system, from the stage's output unit into millimetres, then
// turned about the origin by the measure view's DXF angle (degrees, counter-clockwise).
GAUGEENGINE_EXPORT void GEConvertDXFPoints(LQPoint3DArray& points);
// The same turned by the DXF angle of the view the measure is drawn in.
GAUGEENGINE_EXPORT void GEConvertDXFPoints(const CGEMeasureBase& measure, LQPoint3DArray& points);
// The steps of the conversion. In place: into the active coordinate system and into millimetres.
GAUGEENGINE_EXPORT void GEToDXFUnits(LQPoint3DArray& points);
// A length from the stage's output unit into millimetres.
GAUGEENGINE_EXPORT double GEToDXFLength(double length);
// In place: turned about the origin by the angle (degrees, counter-clockwise); z stays.
GAUGEENGINE_EXPORT void GERotateDXFPoints(LQPoint3DArray& points, double degrees);
// The DXF angle (degrees) of the view the measure is drawn in: its shape's measure-object manager, else
// the process's one.
GAUGEENGINE_EXPORT double GEGetDXFTheta(const CGEMeasureBase& measure);

// A new, empty block of the dime model named `name` followed by the model's next handle, known to the
// model by that name. The caller inserts it into the BLOCKS section; null without model or name.
GAUGEENGINE_EXPORT void* GENewDXFBlock(void* model, const char* name);
// Appends the dime entity to the block, on the layer, in the colour (a DXF colour number) and, when
// `handle` is nonzero, with the model's next handle as its group 5.
GAUGEENGINE_EXPORT void GEAddDXFEntity(void* model, void* layer, void* block, void* entity, int colour,
                                       int handle);

// A new LINE from a to b, both with z 0, its reals written whole.
GAUGEENGINE_EXPORT CLQDXFEntity* GENewDXFLine(const LQPoint3D& a, const LQPoint3D& b);
// A new block of the dime model named `name` followed by the model's next handle, holding one LINE from
// a to b (z 0) on the layer in the colour, with a handle of its own. The caller inserts it; null without
// model or layer.
GAUGEENGINE_EXPORT void* GEWriteDXFLineBlock(void* model, void* layer, const char* name, const LQPoint3D& a,
                                             const LQPoint3D& b, int colour);
