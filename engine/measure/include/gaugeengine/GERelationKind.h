#pragma once
// What tells the five relation kinds apart: ids, symbol, caption, names and point counts.

#include <gaugeengine/GEGeometrySymbol.h>

#include <win32/Types.h>
#include <win32/Uuid.h>

enum GERelationValue : int
{
    GERELATION_PARALLELISM,
    GERELATION_PERPENDICULARITY,
    GERELATION_ANGULARITY,
    GERELATION_CONCENTRICITY,
    GERELATION_FLATNESS,
};

struct GERelationKind
{
    GERelationValue value;
    GUID kind;
    GUID result;
    // 0: the plain line shape without symbol or selection style.
    int symbol;
    UINT caption;
    // "Parallelism" ...: the archive child is "Relation Object " + name, the DXF block name + handle.
    const char* name;
    int groups;
    int minCount;
    int resultMinCount;
};
