#pragma once
// Rendering of regions into 8-bit masks. With create nonzero the mask is made at the given size and set
// to the outside value; every pixel of the region inside the size (and inside the mask) gets the inside
// value. Returns 1, or 0 when the mask has no pixels.

#include <lqdata/lqdata_export.h>
#include <lqdata/LQSize.h>

#include <win32/Types.h>

class CLQGImage;
class CRgn;
class CSize;
namespace Gdiplus {
class Region;
}

LQDATA_EXPORT int LQF_Rgn2MaskImage(CLQGImage& mask, const CSize& size, const CRgn& region, int create,
                                    BYTE inside, BYTE outside);
LQDATA_EXPORT int LQF_Rgn2MaskImage(CLQGImage& mask, const LQSize& size, const Gdiplus::Region& region,
                                    int create, BYTE inside, BYTE outside);
