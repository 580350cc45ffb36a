#pragma once
// Small vector steps shared by the annotations' layouts (image pixels, degrees).

#include <lqmath/Geometry2D.h>

#include <lqdata/LQPointF.h>

// p moved by length along the direction of d degrees (exact at quarter turns).
inline LQPointF LQF_Along(LQPointF p, float length, float d)
{
    const LQPointF u = GetUnitDirection(d);
    return LQPointF(p.X + length * u.X, p.Y + length * u.Y);
}

// The signed distance of p from a along the unit direction u.
inline float LQF_SignedAlong(LQPointF a, LQPointF u, LQPointF p)
{
    return (p.X - a.X) * u.X + (p.Y - a.Y) * u.Y;
}

// The unit vector from a to b; (0, 0) when they coincide.
LQPointF LQF_UnitBetween(LQPointF a, LQPointF b);

// Whether the first corner lies on the same side in x and y as the layouts of four-corner pivots ask:
// (P0.x < P1.x) equals (P0.y < P3.y).
inline bool LQF_SameTurn(LQPointF p0, LQPointF p1, LQPointF p3) { return (p0.X < p1.X) == (p0.Y < p3.Y); }
