#include <gaugeengine/CGEOptionObjectDistanceCircleArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistanceCircleArc::CGEOptionObjectDistanceCircleArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_DISTANCE_CIRCLE_ARC, "Option Object Distance CircleArc",
                               0x100ul, 0x10000ul, 3)
{
}

CGEOptionObjectDistanceCircleArc::CGEOptionObjectDistanceCircleArc(CGEOptionObjectDistanceCircleArc& other)
    : CGEOptionObjectDistanceCircleArc(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectDistanceCircleArc::PrepareInputPath(float scale) { PrepareArcInput(scale, 2, 2); }

void CGEOptionObjectDistanceCircleArc::DrawInput(Gdiplus::Graphics& graphics,
                                                 CGEOptionObjectBaseProperty* property)
{
    DrawDistanceArcInput(graphics, property, false);
}

CLQGraphicObjectBase* CGEOptionObjectDistanceCircleArc::GetClone()
{
    return new CGEOptionObjectDistanceCircleArc(*this);
}
