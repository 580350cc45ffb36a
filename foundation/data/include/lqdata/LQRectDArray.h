/*
 * Binds the shared array template to LQRectD in the Rects family.
 */
#pragma once
// Array of LQRectD; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQRectD.h>

// Copy-constructing an LQRectD normalises it (X 5, Width -2 becomes X 3, Width 2); same-class
// assignment keeps the negative extent.
class LQDATA_EXPORT LQRectDArray : public lq::ValueArray<LQRectD, lq::ArrayFamily::Rects>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQRectDArray() = default;
    LQRectDArray(const LQRectDArray&) = default;
    LQRectDArray& operator=(const LQRectDArray&) = default;
    ~LQRectDArray() override;
};
