/*
 * Supplies the default look of the alignment preview: a line of weight 2 with arrows at both ends.
 * CGEAlignObject::Initialize adopts one instance for each object.
 */
#include <gaugeengine/CGEAlignObjectBaseProperty.h>

#include <lqdisplay/LQGraphicObjectStyles.h>

CGEAlignObjectBaseProperty::CGEAlignObjectBaseProperty() { CGEAlignObjectBaseProperty::Initialize(); }

CGEAlignObjectBaseProperty::CGEAlignObjectBaseProperty(CGEAlignObjectBaseProperty& other)
    : CLQGraphicObjectLineProperty()
{
    // The cast selects the assignment that takes the general property base; it copies the other's
    // style into the default-built line property.
    CLQGraphicObjectLineProperty::operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

void CGEAlignObjectBaseProperty::Initialize()
{
    CLQGraphicObjectLineProperty::Initialize();
    SetLineColor(DWORD{0xFF0000FF});
    SetLineTransparent(128);
    SetLineWeight(2.0f);
    SetArrowStyle(static_cast<LQArrowStyle>(LQAS_START_ARROW | LQAS_END_ARROW));
}

CLQGraphicObjectBaseProperty* CGEAlignObjectBaseProperty::GetClone()
{
    return new CGEAlignObjectBaseProperty(*this);
}
