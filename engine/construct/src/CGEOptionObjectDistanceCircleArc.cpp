/*
 * Previews the distance between a circle and an arc: the two-circle input paths are built first
 * and the arc is added in a third slot. The constructors hand the base the archive name, the two
 * SetInfo-style bits and the number 3, and must pass the same values in both places.
 */
#include <gaugeengine/CGEOptionObjectDistanceCircleArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistanceCircleArc::CGEOptionObjectDistanceCircleArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_DISTANCE_CIRCLE_ARC, "Option Object Distance CircleArc",
                               0x100ul, 0x10000ul, 3)
{
}

CGEOptionObjectDistanceCircleArc::CGEOptionObjectDistanceCircleArc(CGEOptionObjectDistanceCircleArc& other)
    : CGEOptionObjectArcAngles(other.GetGraphicManager(), GEID_OPTION_DISTANCE_CIRCLE_ARC,
                               "Option Object Distance CircleArc", 0x100ul, 0x10000ul, 3)
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectDistanceCircleArc::PrepareInputPath(float scale)
{
    CGEOptionObjectDistance2Circles::PrepareInputPath(scale);
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    // The arc lies on the second circle, so it reuses points 2 and 3 and adds the stored angles.
    ArcPath(GetInputPaths(), 2, in[2], in[3], GetStartAngle(), GetSweepAngle());
}

void CGEOptionObjectDistanceCircleArc::DrawInput(Gdiplus::Graphics& graphics,
                                                 CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 0);
    // Path 1 gets the second pen, which sets it apart from the arc drawn over it afterwards.
    DrawOne(graphics, property->GetInputPen2(), GetInputPaths(), 1);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 2);
}

CLQGraphicObjectBase* CGEOptionObjectDistanceCircleArc::GetClone()
{
    return new CGEOptionObjectDistanceCircleArc(*this);
}
