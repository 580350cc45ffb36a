#pragma once
// The record of the arc profile input: the profile scan record whose default measure is the measured circle.

#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectArcProfileProperty : public CGEInputObjectRangeProfileProperty
{
public:
    CGEInputObjectArcProfileProperty() { CGEInputObjectArcProfileProperty::Initialize(); }
    CGEInputObjectArcProfileProperty(CGEInputObjectArcProfileProperty& other)
        : CGEInputObjectArcProfileProperty()
    {
        operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    }

    CLQGraphicObjectBaseProperty* GetClone() override { return new CGEInputObjectArcProfileProperty(*this); }
    using CGEInputObjectRangeProfileProperty::operator=;

protected:
    void Initialize() override;
};
