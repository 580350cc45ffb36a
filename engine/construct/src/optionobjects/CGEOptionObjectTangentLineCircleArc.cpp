/*
 * Sets up the shared arc-angle preview for the tangent lines of a circle and an arc. The
 * constructor supplies the kind, name and settings, and only the input side is overridden here, by
 * forwarding to inherited helpers with fixed arguments; calculation and result drawing stay with
 * the base.
 */
#include <gaugeengine/CGEOptionObjectTangentLineCircleArc.h>

#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectTangentLineCircleArc::CGEOptionObjectTangentLineCircleArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_TANGENT_LINE_CIRCLE_ARC,
                               "Option Object TangentLine CircleArc", 0x100ul, 0x10000ul, 3)
{
}

CGEOptionObjectTangentLineCircleArc::CGEOptionObjectTangentLineCircleArc(
    CGEOptionObjectTangentLineCircleArc& other)
    : CGEOptionObjectTangentLineCircleArc(other.GetGraphicManager())
{
    // The delegated constructor sets the kind and settings again on the same manager, then this
    // assignment brings over the other object's state.
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectTangentLineCircleArc::PrepareInputPath(float scale) { PrepareArcInput(scale, 2, 2); }

void CGEOptionObjectTangentLineCircleArc::DrawInput(Gdiplus::Graphics& graphics,
                                                    CGEOptionObjectBaseProperty* property)
{
    DrawDistanceArcInput(graphics, property, false);
}

CLQGraphicObjectBase* CGEOptionObjectTangentLineCircleArc::GetClone()
{
    return new CGEOptionObjectTangentLineCircleArc(*this);
}
