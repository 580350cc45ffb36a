#include <gaugeengine/CGEOptionObjectDistance2Arcs.h>

#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistance2Arcs::CGEOptionObjectDistance2Arcs(CLQGraphicObjectManager* manager)
    : CGEOptionObjectTwoArcAngles(manager, GEID_OPTION_DISTANCE_2ARCS, "Option Object Distance 2Arcs")
{
}

CGEOptionObjectDistance2Arcs::CGEOptionObjectDistance2Arcs(CGEOptionObjectDistance2Arcs& other)
    : CGEOptionObjectDistance2Arcs(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

CLQGraphicObjectBase* CGEOptionObjectDistance2Arcs::GetClone()
{
    return new CGEOptionObjectDistance2Arcs(*this);
}
