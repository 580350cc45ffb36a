#pragma once
// Colour attributes of the input records: written as typed colours, read only when the attribute holds
// one, so a damaged file leaves the colour as it was.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/LQTypedAttribute.h>

#include <gdi/GdiplusColor.h>

inline void GEWriteColorAttribute(CLQArchiveElement* element, const char* name, const Gdiplus::Color& color)
{
    element->AddAttribute(CLQDataCell(color), name);
}

inline void GEReadColorAttribute(CLQArchiveElement* element, const char* name, Gdiplus::Color& color)
{
    LQF_ReadTypedAttribute(element, name, LQDT_GPCOLOR, color);
}

// The colour with red, green and blue from a COLORREF (0x00BBGGRR) and the alpha of `keep`.
inline Gdiplus::Color GEColorKeepingAlpha(const Gdiplus::Color& keep, COLORREF rgb)
{
    return Gdiplus::Color(keep.GetA(), static_cast<BYTE>(rgb & 0xFF), static_cast<BYTE>((rgb >> 8) & 0xFF),
                          static_cast<BYTE>((rgb >> 16) & 0xFF));
}

// The "CrossHair Shape" of the cross-hair records, in the level's own child element.
inline void GEWriteCrossHairShape(CLQArchiveElement* element, const char* child, int shape)
{
    if (CLQArchiveElement* own = element ? element->AddChild(child) : nullptr)
        own->AddAttribute(CLQDataCell(shape), "CrossHair Shape");
}

inline void GEReadCrossHairShape(CLQArchiveElement* element, const char* child, int& shape)
{
    LQF_ReadTypedAttribute(element ? element->GetChild(child) : nullptr, "CrossHair Shape", LQDT_INT, shape);
}
