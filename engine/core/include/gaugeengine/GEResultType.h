#pragma once
// Kinds of results; the number is stored as "Type" and re-creates the result.

enum GEResultType : int
{
    GERT_BASE = 0,
    GERT_POINT = 1,
    GERT_POLAR = 2,
    GERT_LENGTH = 3,
    GERT_AREA = 4,
    GERT_ANGLE = 5,
    GERT_DIFF = 6,
    GERT_TOLERANCE = 7,
    GERT_PROFILE = 8,
    GERT_CMIL_AREA = 9,
};
