#pragma once
// The number format of result values: the same record as the readout's.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEDROProperty.h>

class GAUGEENGINE_EXPORT CGEResultProperty : public CGEDROProperty
{
public:
    CGEResultProperty() = default;
    CGEResultProperty(const CGEResultProperty&) = default;
    CGEResultProperty& operator=(const CGEResultProperty& other)
    {
        CGEDROProperty::operator=(other);
        return *this;
    }
};
