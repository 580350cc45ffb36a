/*
 * Sets up the shared arc-angle option object for the distance between a point and an arc: the
 * constructor hands its kind and constants to the base, and the input methods forward to base
 * helpers with fixed arguments.
 */
#include <gaugeengine/CGEOptionObjectDistancePointArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistancePointArc::CGEOptionObjectDistancePointArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_DISTANCE_POINT_ARC, "Option Object Distance PointArc",
                               0x100ul, 0x10000ul, 3)
{
}

// Delegates to the manager constructor first, so the kind and base constants are in place before
// the shape state is assigned.
CGEOptionObjectDistancePointArc::CGEOptionObjectDistancePointArc(CGEOptionObjectDistancePointArc& other)
    : CGEOptionObjectDistancePointArc(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectDistancePointArc::PrepareInputPath(float scale) { PrepareArcInput(scale, 2, 1); }

void CGEOptionObjectDistancePointArc::DrawInput(Gdiplus::Graphics& graphics,
                                                CGEOptionObjectBaseProperty* property)
{
    DrawDistanceArcInput(graphics, property, true);
}

CLQGraphicObjectBase* CGEOptionObjectDistancePointArc::GetClone()
{
    return new CGEOptionObjectDistancePointArc(*this);
}
