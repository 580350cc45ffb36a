#pragma once
// Turns, flips and resizes. The destination is created anew with the source's colour model at the size
// of the result (zero-filled) and the palette of an indexed source is copied. Every method returns 0,
// writing nothing, when source or destination is not bound.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>
#include <lqip/LQIPInterpolation.h>

#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <win32/Types.h>

#include <cstdint>

class LQIP_EXPORT CLQIPGeometry : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;

    // These use the whole image (the AOI is ignored).
    int Flip();   // top-bottom: row y = source row h - 1 - y
    int Mirror(); // left-right: column x = source column w - 1 - x
    int FlipMirror();
    int Rotate180();
    int Rotate90CW();  // h x w: (x, y) = source (y, h - 1 - x)
    int Rotate90CCW(); // h x w: (x, y) = source (w - 1 - y, x)

    // Clockwise as displayed, about the image centre, onto a canvas that holds the turned image; corners
    // outside the source are 0. 0 for an interpolation other than nearest neighbour.
    int Rotate(double degrees, LQIPInterpolation interpolation);
    int Rotate_NearestNeighbor(double degrees);

    // Scales the AOI rectangle to `size` (with keepAspect the height, or for an image not wider than high
    // the width, follows the source's aspect ratio). 0 for an interpolation other than nearest
    // neighbour, a size below 1 or an empty AOI.
    int Resize(CSize size, int keepAspect, LQIPInterpolation interpolation);
    // AOI size times factor, rounded; the interpolation is not consulted.
    int Resize(double factor, LQIPInterpolation interpolation);
    int Resize_NearestNeighbor(CSize size, int keepAspect);

    // Row-table resizers for raw buffers: not implemented, always 0.
    static int Resize8b(BYTE** dst, BYTE** src, CRect dstRect, CRect srcRect, LQIPInterpolation);
    static int Resize8b3(BYTE** dst, BYTE** src, CRect dstRect, CRect srcRect, LQIPInterpolation);
    static int Resize16b(WORD** dst, WORD** src, CRect dstRect, CRect srcRect, LQIPInterpolation);
    static int Resize32b4(DWORD** dst, DWORD** src, CRect dstRect, CRect srcRect, LQIPInterpolation);
    static int Resize32bf(float** dst, float** src, CRect dstRect, CRect srcRect, LQIPInterpolation);
    static int Resize64b4(uint64_t** dst, uint64_t** src, CRect dstRect, CRect srcRect, LQIPInterpolation);
};
