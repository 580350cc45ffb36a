/*
 * Sets up the shared arc-angle option object for a line related to an arc, passing its kind and
 * constants to the base and drawing the two input paths with separate pens.
 */
#include <gaugeengine/CGEOptionObjectLineArc.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEOptionObjectKinds.h>

CGEOptionObjectLineArc::CGEOptionObjectLineArc(CLQGraphicObjectManager* manager)
    : CGEOptionObjectArcAngles(manager, GEID_OPTION_LINE_ARC, "Option Object Line Arc", 0x10ul, 0x100ul, 2)
{
}

// Builds a complete object on the same manager before the shape state is assigned to it.
CGEOptionObjectLineArc::CGEOptionObjectLineArc(CGEOptionObjectLineArc& other)
    : CGEOptionObjectLineArc(other.GetGraphicManager())
{
    CGEOptionObjectShape::operator=(other);
}

void CGEOptionObjectLineArc::PrepareInputPath(float scale) { PrepareArcInput(scale, 1, 1); }

void CGEOptionObjectLineArc::DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    DrawOne(graphics, property->GetInputPen2(), GetInputPaths(), 0);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 1);
}

CLQGraphicObjectBase* CGEOptionObjectLineArc::GetClone() { return new CGEOptionObjectLineArc(*this); }
