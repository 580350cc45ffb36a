#pragma once
// What the key-in align dialog hands back: whether the origin is a measured point plus an offset, the
// offset (Z 0), the keyed-in origin and the X angle in decimal degrees within [0, 360).

#include <lqdata/LQPoint3D.h>

struct CGEAlignInputKeyData
{
    int m_offsetUse = 0;
    LQPoint3D m_offset;
    LQPoint3D m_origin;
    double m_xAngle = 0.0;
};
