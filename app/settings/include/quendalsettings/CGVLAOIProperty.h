#pragma once
// The frame drawn around an image window's area of interest, stored as the child "AOI". Each image
// window copies it with an empty rectangle; the rectangle is never stored.

#include <lqdata/CLQArchiveElement.h>

#include <win32/Types.h>

// The UI kit's light red, RGB(255, 128, 128).
constexpr COLORREF kGVLLightRed = 0x008080FF;

class CGVLAOIProperty
{
public:
    CGVLAOIProperty() { Initialize(); }
    virtual ~CGVLAOIProperty() = default;

    // The four stored fields to their defaults.
    void Initialize();
    // 1 after writing, 0 when the child cannot be added.
    int Write(CLQArchiveElement* parent) const;
    // 0 without the child (nothing changes); a "Version" other than 1.0 keeps the stored fields.
    int Read(const CLQArchiveElement* parent);

    RECT m_rect{0, 0, 0, 0};
    int m_nShow = 0;
    int m_nPenStyle = 2;
    int m_nPenWeight = 2;
    COLORREF m_crPenColor = kGVLLightRed;
};
