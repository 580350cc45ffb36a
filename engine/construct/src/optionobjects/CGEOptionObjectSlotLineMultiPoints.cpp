/*
 * Runs the multi-point slot preview under its own kind, with a line side of 1 where the plain slot
 * passes 0. Fitting and drawing come from that base unchanged.
 */
#include <gaugeengine/CGEOptionObjectSlotLineMultiPoints.h>

#include <gaugeengine/CGEOptionObjectRectangleLineMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectSlotLineMultiPoints::CGEOptionObjectSlotLineMultiPoints(CLQGraphicObjectManager* manager)
    : CGEOptionObjectSlotMultiPoints(manager, GEID_OPTION_SLOT_LINE_MULTI_POINTS, 1)
{
}

CGEOptionObjectSlotLineMultiPoints::CGEOptionObjectSlotLineMultiPoints(
    CGEOptionObjectSlotLineMultiPoints& other)
    : CGEOptionObjectSlotLineMultiPoints(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectSlotLineMultiPoints::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    // Shares the rectangle's test, so a change to the rectangle's selection rule changes this one
    // too.
    return CGEOptionObjectRectangleLineMultiPoints::QueryCanConstruct(selected);
}

CLQGraphicObjectBase* CGEOptionObjectSlotLineMultiPoints::GetClone()
{
    return new CGEOptionObjectSlotLineMultiPoints(*this);
}
