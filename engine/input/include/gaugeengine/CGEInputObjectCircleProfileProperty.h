#pragma once
// The record of the circle profile input: the profile scan record whose default measure is the measured
// circle.

#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectCircleProfileProperty : public CGEInputObjectRangeProfileProperty
{
public:
    CGEInputObjectCircleProfileProperty() { CGEInputObjectCircleProfileProperty::Initialize(); }
    CGEInputObjectCircleProfileProperty(CGEInputObjectCircleProfileProperty& other)
        : CGEInputObjectCircleProfileProperty()
    {
        operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    }

    CLQGraphicObjectBaseProperty* GetClone() override
    {
        return new CGEInputObjectCircleProfileProperty(*this);
    }
    using CGEInputObjectRangeProfileProperty::operator=;

protected:
    void Initialize() override;
};
