#include <gaugeengine/CGEOptionObjectDistanceLineArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistanceLineArc::CGEOptionObjectDistanceLineArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_DISTANCE_LINE_ARC, "Option Object Distance LineArc",
                               0x100ul, 0x10000ul, 3)
{
}

CGEOptionObjectDistanceLineArc::CGEOptionObjectDistanceLineArc(CGEOptionObjectDistanceLineArc& other)
    : CGEOptionObjectDistanceLineArc(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectDistanceLineArc::PrepareInputPath(float scale) { PrepareArcInput(scale, 2, 2); }

void CGEOptionObjectDistanceLineArc::DrawInput(Gdiplus::Graphics& graphics,
                                               CGEOptionObjectBaseProperty* property)
{
    DrawDistanceArcInput(graphics, property, false);
}

CLQGraphicObjectBase* CGEOptionObjectDistanceLineArc::GetClone()
{
    return new CGEOptionObjectDistanceLineArc(*this);
}
