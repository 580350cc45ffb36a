#pragma once
// The engine's string table: English built into the library, other display languages from a language
// module that the engine facade selects. Texts are loaded from the current resource module.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

// Texts of the angle settings.
enum GEStringID : UINT
{
    IDS_GE_ANGLE_POLAR = 18001,
    IDS_GE_ANGLE_INTERSECT_X = 18002,
    IDS_GE_ANGLE_INTERSECT_Y = 18003,
    IDS_GE_ANGLE_OUTPUT_DMS = 18004,
    IDS_GE_ANGLE_OUTPUT_DECIMAL = 18005,
    IDS_GE_ANGLE_DIRECTION_CCW = 18006,
    IDS_GE_ANGLE_DIRECTION_CW = 18007,
};

// The engine library's own module (its built-in resources).
GAUGEENGINE_EXPORT HMODULE GEGetEngineModule();
// The module texts are loaded from: the language module set last, else the library itself.
GAUGEENGINE_EXPORT HMODULE GEGetResourceModule();
// Null goes back to the built-in resources. The caller keeps the module loaded while it is set.
GAUGEENGINE_EXPORT void GESetResourceModule(HMODULE module);
// The text of id in the current resource module; empty for id 0 or a missing string.
GAUGEENGINE_EXPORT CString GELoadString(UINT id);
