#pragma once
// The record of the box profile input: the profile scan record whose default measure is the measured line.

#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectBoxProfileProperty : public CGEInputObjectRangeProfileProperty
{
public:
    CGEInputObjectBoxProfileProperty() { CGEInputObjectBoxProfileProperty::Initialize(); }
    CGEInputObjectBoxProfileProperty(CGEInputObjectBoxProfileProperty& other)
        : CGEInputObjectBoxProfileProperty()
    {
        operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    }

    CLQGraphicObjectBaseProperty* GetClone() override { return new CGEInputObjectBoxProfileProperty(*this); }
    using CGEInputObjectRangeProfileProperty::operator=;

protected:
    void Initialize() override;
};
