#pragma once

#include <mfc/CGdiObject.h>

#include <gdi/Bitmap.h>

class CDC;

class MFCLAYER_EXPORT CBitmap : public CGdiObject
{
public:
    CBitmap() = default;

    // A bitmap of the DC's format (see ::CreateCompatibleBitmap).
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // The bitmap resource with that id (low 16 bits) from the module the resource search names for it
    // (FindResourceModule), as a 32-bit DIB section. FALSE when the object already holds a bitmap or
    // the resource is missing or not a whole bitmap.
    BOOL LoadBitmap(UINT id);
    // The bitmap's description; 0 without a bitmap.
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
