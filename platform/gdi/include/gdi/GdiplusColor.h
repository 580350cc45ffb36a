/*
 * Packs a colour into one 32-bit word and converts it to and from COLORREF, which holds red and
 * blue the other way round. Separate components are packed by MakeARGB, and the getters shift the
 * same word back down.
 */
#pragma once
// Gdiplus::Color: one 32-bit ARGB value, blue in the low byte and alpha in the high byte.

#include <win32/Types.h>

#include <cstdint>

namespace Gdiplus {

using ARGB = std::uint32_t;

class Color
{
public:
    enum : ARGB
    {
        AlphaShift = 24,
        RedShift = 16,
        GreenShift = 8,
        BlueShift = 0
    };
    enum : ARGB
    {
        AlphaMask = 0xFF000000u,
        RedMask = 0x00FF0000u,
        GreenMask = 0x0000FF00u,
        BlueMask = 0x000000FFu
    };
    enum : ARGB
    {
        Black = 0xFF000000u,
        White = 0xFFFFFFFFu,
        Red = 0xFFFF0000u,
        Green = 0xFF008000u,
        Blue = 0xFF0000FFu,
        Yellow = 0xFFFFFF00u,
        // White with zero alpha, so it compares unequal to a zero-alpha black.
        Transparent = 0x00FFFFFFu
    };

    constexpr Color() = default; // opaque black
    constexpr Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
    constexpr Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    // Implicit, so the named constants convert to Color; the value is taken as it is, alpha
    // included.
    constexpr Color(ARGB argb) : m_argb(argb) {}

    // The cast keeps only the low 8 bits, so no mask is needed: Green, 0xFF008000, shifted right
    // by 8 is 0x00FF0080, giving 0x80.
    constexpr BYTE GetA() const { return static_cast<BYTE>(m_argb >> AlphaShift); }
    constexpr BYTE GetR() const { return static_cast<BYTE>(m_argb >> RedShift); }
    constexpr BYTE GetG() const { return static_cast<BYTE>(m_argb >> GreenShift); }
    constexpr BYTE GetB() const { return static_cast<BYTE>(m_argb >> BlueShift); }
    constexpr BYTE GetAlpha() const { return GetA(); }
    constexpr BYTE GetRed() const { return GetR(); }
    constexpr BYTE GetGreen() const { return GetG(); }
    constexpr BYTE GetBlue() const { return GetB(); }
    constexpr ARGB GetValue() const { return m_argb; }
    constexpr void SetValue(ARGB argb) { m_argb = argb; }

    // COLORREF is 0x00BBGGRR; the alpha becomes opaque.
    constexpr void SetFromCOLORREF(COLORREF rgb)
    {
        // Pure red, 0x000000FF, becomes 0xFFFF0000.
        m_argb = MakeARGB(255, GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }
    // Alpha is dropped, so a round trip through COLORREF returns an opaque colour.
    constexpr COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }

    static constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        // Widened before shifting, since a BYTE would promote to signed int and an alpha of 128 or
        // more would reach its sign bit.
        return (static_cast<ARGB>(a) << AlphaShift) | (static_cast<ARGB>(r) << RedShift) |
               (static_cast<ARGB>(g) << GreenShift) | (static_cast<ARGB>(b) << BlueShift);
    }

    friend constexpr bool operator==(const Color& a, const Color& b) { return a.m_argb == b.m_argb; }

private:
    ARGB m_argb = Black;
};

static_assert(sizeof(Color) == 4);

} // namespace Gdiplus
