#pragma once
// Thinning of binary images and n x n square erosion, dilation, opening and closing.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>

class LQIP_EXPORT CLQIPMorphology : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;

    // Thins the foreground (nonzero) of the destination, first made a copy of the source, to lines one
    // pixel wide inside the AOI rectangle; the image edges the rectangle touches become background.
    // 8-bit gray only (else 0, nothing touched).
    int Thinning();
    // Minimum (maximum) over the n x n window (x - n/2 .. x - n/2 + n - 1) for the pixels of the AOI
    // rectangle shrunk by n/2 left and up and by n - n/2 right and down, where the mask is nonzero; 8, 16
    // and 32-bit gray and per channel 32 and 64-bit colour (other formats untouched, result 1). 0 when
    // unbound or n < 1.
    int Erode(int n);
    int Dilate(int n);
    // Erosion of the source (its own AOI) into a zero-filled temporary, then dilation of that into the
    // destination under this operator's AOI; Close the other way round.
    int Open(int n);
    int Close(int n);
};
