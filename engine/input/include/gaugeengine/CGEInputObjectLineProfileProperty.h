#pragma once
// The record of the profile edge points; the profile record with an arrow pen.

#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>

class GAUGEENGINE_EXPORT CGEInputObjectLineProfileProperty : public CGEInputObjectProfileBaseProperty
{
public:
    CGEInputObjectLineProfileProperty() = default;
    CGEInputObjectLineProfileProperty(CGEInputObjectLineProfileProperty& other)
        : CGEInputObjectProfileBaseProperty()
    {
        operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
    }

    CLQGraphicObjectBaseProperty* GetClone() override { return new CGEInputObjectLineProfileProperty(*this); }
    using CGEInputObjectProfileBaseProperty::operator=;
    // The style's pen with an open arrow at its end; the caller frees it with DeletePen.
    virtual Gdiplus::Pen* GetArrowPen();
};
