#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

CGEInputObjectRangeProfileProperty::CGEInputObjectRangeProfileProperty(
    CGEInputObjectRangeProfileProperty& other)
    : CGEInputObjectBaseProperty()
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

CLQGraphicObjectBaseProperty&
CGEInputObjectRangeProfileProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CGEInputObjectBaseProperty::operator=(other);
    if (auto* profile = dynamic_cast<CGEInputObjectRangeProfileProperty*>(&other)) {
        m_includeColor = profile->m_includeColor;
        m_excludeColor = profile->m_excludeColor;
    }
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectRangeProfileProperty::GetClone()
{
    return new CGEInputObjectRangeProfileProperty(*this);
}
