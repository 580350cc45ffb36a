#pragma once
// The display property of the profile inputs: besides the input property, the colours of the marks of
// included and excluded points.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include <gdi/GdiplusColor.h>

class GAUGEENGINE_EXPORT CGEInputObjectRangeProfileProperty : public CGEInputObjectBaseProperty
{
public:
    CGEInputObjectRangeProfileProperty() = default;
    CGEInputObjectRangeProfileProperty(CGEInputObjectRangeProfileProperty& other);

    Gdiplus::Color GetIncludeColor() const { return m_includeColor; }
    void SetIncludeColor(const Gdiplus::Color& color) { m_includeColor = color; }
    Gdiplus::Color GetExcludeColor() const { return m_excludeColor; }
    void SetExcludeColor(const Gdiplus::Color& color) { m_excludeColor = color; }

    // The colours too when the other is a profile property.
    CLQGraphicObjectBaseProperty& operator=(CLQGraphicObjectBaseProperty& other) override;
    CLQGraphicObjectBaseProperty* GetClone() override;
    CGEInputObjectRangeProfileProperty& operator=(CGEInputObjectRangeProfileProperty& other)
    {
        operator=(static_cast<CLQGraphicObjectBaseProperty&>(other));
        return *this;
    }

    // Opaque green and red.
    static constexpr Gdiplus::Color kDefaultIncludeColor{0, 160, 0};
    static constexpr Gdiplus::Color kDefaultExcludeColor{255, 0, 0};

private:
    Gdiplus::Color m_includeColor = kDefaultIncludeColor;
    Gdiplus::Color m_excludeColor = kDefaultExcludeColor;
};
