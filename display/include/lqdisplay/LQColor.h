#pragma once
// A 32-bit ARGB colour value (alpha in the top byte), default opaque black.

#include <lqdisplay/lqdisplay_export.h>

#include <gdi/GdiplusColor.h>

class LQDISPLAY_EXPORT LQColor
{
public:
    LQColor() = default;
    LQColor(const LQColor&) = default;
    LQColor& operator=(const LQColor&) = default;
    virtual ~LQColor() = default;

    // Both store the 32-bit value unchanged.
    virtual LQColor& operator=(const Gdiplus::Color& color);
    virtual LQColor& operator=(Gdiplus::ARGB argb);
    virtual int operator==(const Gdiplus::Color& color) const;
    virtual int operator!=(const Gdiplus::Color& color) const;

    void SetValue(const Gdiplus::Color& color) { m_argb = color.GetValue(); }
    Gdiplus::ARGB GetValue() const { return m_argb; }

private:
    Gdiplus::ARGB m_argb = 0xFF000000;
};
