/*
 * Sets up the shared two-arc preview for tangent lines by giving it a kind and a name; calculation
 * and drawing are inherited as they are.
 */
#include <gaugeengine/CGEOptionObjectTangentLine2Arcs.h>

#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectTangentLine2Arcs::CGEOptionObjectTangentLine2Arcs(CLQGraphicObjectManager* manager)
    : CGEOptionObjectTwoArcAngles(manager, GEID_OPTION_TANGENT_LINE_2ARCS, "Option Object TangentLine 2Arcs")
{
}

CGEOptionObjectTangentLine2Arcs::CGEOptionObjectTangentLine2Arcs(CGEOptionObjectTangentLine2Arcs& other)
    : CGEOptionObjectTangentLine2Arcs(other.GetGraphicManager())
{
    // The delegated constructor receives only the manager, so the other object's state has to come
    // through this assignment.
    CGEOptionObjectShape::operator=(other);
}

CLQGraphicObjectBase* CGEOptionObjectTangentLine2Arcs::GetClone()
{
    return new CGEOptionObjectTangentLine2Arcs(*this);
}
