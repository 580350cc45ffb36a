#pragma once
// The style every coordinate-system object shares: half-transparent blue axes, 2 pixels wide, with an
// arrow anchor at both ends.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectLineProperty.h>

class GAUGEENGINE_EXPORT CGEAlignObjectBaseProperty : public CLQGraphicObjectLineProperty
{
public:
    CGEAlignObjectBaseProperty();
    CGEAlignObjectBaseProperty(CGEAlignObjectBaseProperty& other);

    CLQGraphicObjectBaseProperty* GetClone() override;
    void RemoveAll() override {}

protected:
    void Initialize() override;
};
