#pragma once
// Kinds of option data records; the number is stored as "Option Type" and re-creates the record.

enum GEOptionType : int
{
    GEOPTION_BASE = 0,
    GEOPTION_SEGMENT_POINT = 1,
    GEOPTION_INTERSECT_POINT = 2,
    GEOPTION_RECTANGLE = 3,
    GEOPTION_SLOT = 4,
    GEOPTION_ARC = 5,
    GEOPTION_DISTANCE = 6,
    GEOPTION_GAGE = 7,
    GEOPTION_LINE = 8,
    GEOPTION_TANGENT_LINE = 9,
    GEOPTION_ORIENTATION = 10,
};
