/*
 * Fits a slot to five input points by reusing the five-point rectangle preview with its own fit,
 * figure and bounds. FitOutline yields the outline points, and both BuildOutline and
 * GetResultBoundRect turn such points into the same slot figure, so the drawn shape and its bounds
 * agree.
 */
#include <gaugeengine/CGEOptionObjectSlot5Points.h>

#include "GEOptionOutline.h"

#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryFit.h>

CGEOptionObjectSlot5Points::CGEOptionObjectSlot5Points(CLQGraphicObjectManager* manager)
    : CGEOptionObjectSlot5Points(manager, GEID_OPTION_SLOT_5POINTS, 0)
{
}

CGEOptionObjectSlot5Points::CGEOptionObjectSlot5Points(CLQGraphicObjectManager* manager, const CLQGUID& kind,
                                                       int lineSide)
    : CGEOptionObjectRectangle5Points(manager, kind, lineSide)
{
}

CGEOptionObjectSlot5Points::CGEOptionObjectSlot5Points(CGEOptionObjectSlot5Points& other)
    : CGEOptionObjectSlot5Points(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectSlot5Points::FitOutline(const LQPointF* in, LQPointFArray& outline)
{
    // The fit call also returns centre, radius and value; they are dropped here and only the
    // outline goes back to the caller.
    LQPointF centre;
    float radius = 0.0f, value = 0.0f;
    return GetSlotFrom5Points(in[0], in[1], in[2], in[3], in[4], centre, outline, radius, value);
}

int CGEOptionObjectSlot5Points::BuildOutline(Gdiplus::GraphicsPath& path, const LQPointF* outline)
{
    return geoption::SlotOutline(path, outline);
}

int CGEOptionObjectSlot5Points::GetResultBoundRect(LQRectF& rect)
{
    // Measured on the figure and not on the four points, because the half-circle ends reach beyond
    // them.
    return IsResultComplete() ? geoption::SlotBound(GetResultGroup(0)->GetData(), rect) : 0;
}

CLQGraphicObjectBase* CGEOptionObjectSlot5Points::GetClone() { return new CGEOptionObjectSlot5Points(*this); }
