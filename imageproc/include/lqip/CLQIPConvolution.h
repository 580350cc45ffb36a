#pragma once
// Filter operator: kernel convolution, the predefined filters of LQIPFilter, Roberts and Sobel edge
// magnitudes and neighbourhood filters. Bind images with SetImage first; results go to the destination,
// only inside the AOI rectangle and where the mask is nonzero (Roberts and Sobel fill the whole rectangle).

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>
#include <lqip/LQIPFilter.h>

class LQIP_EXPORT CLQIPConvolution : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;

    // Kernel of `height` rows of `width` weights, row 0 over the row above the pixel (a window reaches
    // width/2 columns left and height/2 rows up). Only pixels whose whole window lies inside the AOI
    // rectangle are written: a 3x3 kernel leaves the first column and row and the last two untouched.
    // Gray formats: |sum| / divisor (when nonzero) + offset, saturated; 32-bit colour per channel with
    // rounding and no absolute value. 0 when unbound or the kernel is empty, else 1 (also for formats
    // that are not processed).
    int Convolution(const int* kernel, int width, int height, int divisor, int offset);
    int Convolution(const int* kernel, int size, int divisor, int offset);
    // Result of the filter the code names; 0 for a code outside the table (nothing is touched).
    int Convolution(LQIPFilter code);

    // Larger of the two 2x2 Roberts (or 3x3 Sobel) responses over the whole AOI rectangle, 0 where the
    // kernels do not reach; 8-bit gray only (0 for other formats).
    int Roberts();
    int Sobel();

    // n x n neighbourhood filters with the border replicated, for 8-bit gray and 24/32-bit colour (per
    // channel, the fourth byte of a 32-bit pixel written as 0). Other formats are left as they are
    // (result 1). 0 when unbound or n < 1.
    int Mean(int n);
    // Gray: the middle value; colour: the whole pixel of middle luminance.
    int Median(int n);
    // Mean of |neighbour - centre|.
    int Diff(int n);
    // Largest |neighbour - centre|.
    int DiffMax(int n);
    // Largest minus smallest value of the window.
    int DiffMinMax(int n);
};
