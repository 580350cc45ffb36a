/*
 * Previews the distance between a point and an arc, adding the arc as a third input path to those
 * of the point-and-circle version. The drawing order follows the path order, with the point filled
 * by a brush and the other two paths stroked.
 */
#include <gaugeengine/CGEOptionObjectDistancePointArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistancePointArc::CGEOptionObjectDistancePointArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_DISTANCE_POINT_ARC, "Option Object Distance PointArc",
                               0x100ul, 0x10000ul, 3)
{
}

CGEOptionObjectDistancePointArc::CGEOptionObjectDistancePointArc(CGEOptionObjectDistancePointArc& other)
    : CGEOptionObjectArcAngles(other.GetGraphicManager(), GEID_OPTION_DISTANCE_POINT_ARC,
                               "Option Object Distance PointArc", 0x100ul, 0x10000ul, 3)
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectDistancePointArc::PrepareInputPath(float scale)
{
    CGEOptionObjectDistancePointCircle::PrepareInputPath(scale);
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    // The single point takes up index 0, so the arc's pair is 1 and 2 here, not 2 and 3 as it
    // would be after a line or a circle.
    ArcPath(GetInputPaths(), 2, in[1], in[2], GetStartAngle(), GetSweepAngle());
}

void CGEOptionObjectDistancePointArc::DrawInput(Gdiplus::Graphics& graphics,
                                                CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    // Path 0 is filled rather than outlined, hence the brush; the two pens then separate path 1
    // from the arc.
    FillOne(graphics, property->GetInputBrush(), GetInputPaths(), 0);
    DrawOne(graphics, property->GetInputPen2(), GetInputPaths(), 1);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 2);
}

CLQGraphicObjectBase* CGEOptionObjectDistancePointArc::GetClone()
{
    return new CGEOptionObjectDistancePointArc(*this);
}
