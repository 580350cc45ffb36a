/*
 * Runs the five-point slot preview under its own kind, with a line side of 1 where the plain slot
 * passes 0. Fitting and drawing come from that base unchanged.
 */
#include <gaugeengine/CGEOptionObjectSlotLine3Points.h>

#include <gaugeengine/CGEOptionObjectRectangleLine3Points.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectSlotLine3Points::CGEOptionObjectSlotLine3Points(CLQGraphicObjectManager* manager)
    : CGEOptionObjectSlot5Points(manager, GEID_OPTION_SLOT_LINE_3POINTS, 1)
{
}

CGEOptionObjectSlotLine3Points::CGEOptionObjectSlotLine3Points(CGEOptionObjectSlotLine3Points& other)
    : CGEOptionObjectSlotLine3Points(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectSlotLine3Points::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    // Shares the rectangle's test, so the slot and the rectangle of this form accept the same
    // selections.
    return CGEOptionObjectRectangleLine3Points::QueryCanConstruct(selected);
}

CLQGraphicObjectBase* CGEOptionObjectSlotLine3Points::GetClone()
{
    return new CGEOptionObjectSlotLine3Points(*this);
}
