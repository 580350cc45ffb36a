#include <gaugeengine/CGEInputObjectBaseProperty.h>

CGEInputObjectBaseProperty::CGEInputObjectBaseProperty(CGEInputObjectBaseProperty& other)
    : CLQGraphicObjectBaseProperty()
{
    operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
}

CLQGraphicObjectBaseProperty& CGEInputObjectBaseProperty::operator=(CLQGraphicObjectBaseProperty& other)
{
    if (this == &other)
        return *this;
    CLQGraphicObjectBaseProperty::operator=(other);
    if (auto* input = dynamic_cast<CGEInputObjectBaseProperty*>(&other))
        m_execution = input->m_execution;
    return *this;
}

CLQGraphicObjectBaseProperty* CGEInputObjectBaseProperty::GetClone()
{
    return new CGEInputObjectBaseProperty(*this);
}
