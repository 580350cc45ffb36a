#pragma once
// Steps every calibration object shares: the quiet style change at construction, the creation cursors,
// the report to the facade, and the plain ring and tick geometry.

#include <lqdata/LQPointF.h>

#include <win32/Types.h>

#include <cmath>
#include <functional>

class CLQGraphicObjectBase;
class CLQGraphicObjectBaseProperty;
class CLQGraphicObjectManager;

namespace lqcal {

// Runs the change with the style's owner cleared, so nothing is reported during construction.
void QuietStyleChange(CLQGraphicObjectBase& object,
                      const std::function<void(CLQGraphicObjectBaseProperty&)>& change);
void SetQuietLineColor(CLQGraphicObjectBase& object, COLORREF color);
// Makes the creation cursor current (on the manager's display window too); 0 for an unknown id.
int SetCreationCursor(CLQGraphicObjectManager* manager, UINT id);
// Tells the facade (the manager window's open wizard) of the created or moved object.
void Report(CLQGraphicObjectBase* object);

inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(LQPointF p) { return std::isfinite(p.X) && std::isfinite(p.Y); }
// The point at fraction f of the way from a to b.
inline LQPointF Along(LQPointF a, LQPointF b, float f)
{
    return LQPointF(a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y));
}
// p turned by 90 degrees about c.
inline LQPointF Turned90(LQPointF p, LQPointF c) { return LQPointF(c.X - (p.Y - c.Y), c.Y + (p.X - c.X)); }
// The tick of half length `half` through `at`, perpendicular to a-b: 0 when a-b has no direction.
int PerpendicularTick(LQPointF a, LQPointF b, LQPointF at, float half, LQPointF& from, LQPointF& to);

} // namespace lqcal
