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
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
