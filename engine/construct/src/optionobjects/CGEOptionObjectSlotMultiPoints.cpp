/*
 * Fits a slot to four groups of points, one group per side, by reusing the multi-point rectangle
 * preview with its own fit, figure and bounds. The outline points from FitOutline are what
 * BuildOutline draws, and GetResultBoundRect measures that same figure from the first result
 * group.
 */
#include <gaugeengine/CGEOptionObjectSlotMultiPoints.h>

#include "GEOptionOutline.h"

#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryFit.h>

CGEOptionObjectSlotMultiPoints::CGEOptionObjectSlotMultiPoints(CLQGraphicObjectManager* manager)
    : CGEOptionObjectSlotMultiPoints(manager, GEID_OPTION_SLOT_MULTI_POINTS, 0)
{
}

CGEOptionObjectSlotMultiPoints::CGEOptionObjectSlotMultiPoints(CLQGraphicObjectManager* manager,
                                                               const CLQGUID& kind, int lineSide)
    : CGEOptionObjectRectangleMultiPoints(manager, kind, lineSide)
{
}

CGEOptionObjectSlotMultiPoints::CGEOptionObjectSlotMultiPoints(CGEOptionObjectSlotMultiPoints& other)
    : CGEOptionObjectSlotMultiPoints(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

// Needs four non-null arrays in sides, as each one is dereferenced unchecked. Their order is
// handed to the fit as it stands.
int CGEOptionObjectSlotMultiPoints::FitOutline(LQPointFArray* const* sides, LQPointFArray& outline)
{
    LQPointF centre;
    float radius = 0.0f, value = 0.0f;
    return GetSlotFromMultiPoints(*sides[0], *sides[1], *sides[2], *sides[3], centre, outline, radius, value);
}

int CGEOptionObjectSlotMultiPoints::BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline)
{
    return geoption::SlotOutline(path, outline);
}

int CGEOptionObjectSlotMultiPoints::GetResultBoundRect(LQRectF& rect)
{
    // An incomplete result returns 0 before the result group is touched, and rect then stays as it
    // was.
    return IsResultComplete() ? geoption::SlotBound(GetResultGroup(0)->GetData(), rect) : 0;
}

CLQGraphicObjectBase* CGEOptionObjectSlotMultiPoints::GetClone()
{
    return new CGEOptionObjectSlotMultiPoints(*this);
}
