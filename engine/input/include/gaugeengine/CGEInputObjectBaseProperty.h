#pragma once
// The display property of an input kind: the display style of its shape and the execution steps of the
// kind.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEExecutionProperty.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectBaseProperty : public CLQGraphicObjectBaseProperty
{
public:
    CGEInputObjectBaseProperty() = default;
    CGEInputObjectBaseProperty(CGEInputObjectBaseProperty& other);

    CGEExecutionProperty* GetExecutionProperty() { return &m_execution; }

    // The execution steps too when the other is an input property.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    CGEInputObjectBaseProperty& operator=(CGEInputObjectBaseProperty& other)
    {
        operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
        return *this;
    }

private:
    CGEExecutionProperty m_execution;
};
