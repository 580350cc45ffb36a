/*
 * Binds the shared array template to LQRectF in the Rects family.
 */
#pragma once
// Array of LQRectF; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQRectF.h>

// Elements match Gdiplus::RectF in size and field offsets, which LQRectTypes.h asserts at compile
// time.
class LQDATA_EXPORT LQRectFArray : public lq::ValueArray<LQRectF, lq::ArrayFamily::Rects>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQRectFArray() = default;
    LQRectFArray(const LQRectFArray&) = default;
    LQRectFArray& operator=(const LQRectFArray&) = default;
    ~LQRectFArray() override;
};
