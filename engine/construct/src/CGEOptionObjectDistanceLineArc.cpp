/*
 * Previews the distance between a line and an arc, taking the line-and-circle input paths and
 * adding the arc as a third one. Both constructors pass identical settings to the base; the
 * copying one then assigns the source's shape data over the fresh object.
 */
#include <gaugeengine/CGEOptionObjectDistanceLineArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectDistanceLineArc::CGEOptionObjectDistanceLineArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_DISTANCE_LINE_ARC, "Option Object Distance LineArc",
                               0x100ul, 0x10000ul, 3)
{
}

CGEOptionObjectDistanceLineArc::CGEOptionObjectDistanceLineArc(CGEOptionObjectDistanceLineArc& other)
    : CGEOptionObjectArcAngles(other.GetGraphicManager(), GEID_OPTION_DISTANCE_LINE_ARC,
                               "Option Object Distance LineArc", 0x100ul, 0x10000ul, 3)
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectDistanceLineArc::PrepareInputPath(float scale)
{
    // The base call comes first because it prepares the input paths as a whole, and the arc is
    // then written to slot 2.
    CGEOptionObjectDistanceLineCircle::PrepareInputPath(scale);
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    ArcPath(GetInputPaths(), 2, in[2], in[3], GetStartAngle(), GetSweepAngle());
}

void CGEOptionObjectDistanceLineArc::DrawInput(Gdiplus::Graphics& graphics,
                                               CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    // The arc in path 2 is drawn last, so it stays visible over path 1, which uses the second pen.
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 0);
    DrawOne(graphics, property->GetInputPen2(), GetInputPaths(), 1);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 2);
}

CLQGraphicObjectBase* CGEOptionObjectDistanceLineArc::GetClone()
{
    return new CGEOptionObjectDistanceLineArc(*this);
}
