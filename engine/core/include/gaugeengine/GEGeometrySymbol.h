#pragma once
// Tolerance symbols drawn in a small box beside a relation or distance.

enum GEGeometrySymbol : int
{
    GESYMBOL_DISTANCE = 50,
    GESYMBOL_PARALLELISM = 110,
    GESYMBOL_PERPENDICULARITY = 111,
    GESYMBOL_ANGULARITY = 112,
    GESYMBOL_CONCENTRICITY = 141,
};
