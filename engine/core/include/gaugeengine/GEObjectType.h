#pragma once
// What kind of element an engine object or tool command holds, whatever its class.

enum GEObjectType : int
{
    GEOBJECT_NONE = 0,
    GEOBJECT_POINT = 1,
    GEOBJECT_LINE = 2,
    GEOBJECT_CIRCLE = 3,
    GEOBJECT_ELLIPSE = 4,
    GEOBJECT_RECTANGLE = 5,
    GEOBJECT_SLOT = 6,
    GEOBJECT_ARC = 7,
    GEOBJECT_POLYLINE = 8,
    GEOBJECT_POLYGON = 9,
    GEOBJECT_PLANE = 10,
    GEOBJECT_DISTANCE = 11,
    GEOBJECT_DISTANCE_EX = 12,
    GEOBJECT_ANGLE = 13,
    GEOBJECT_ZDIFF = 14,
    GEOBJECT_RELATION = 15,
};
