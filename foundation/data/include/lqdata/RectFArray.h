#pragma once
// Array of Gdiplus::RectF; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <gdi/GdiplusTypes.h>

class LQDATA_EXPORT RectFArray : public lq::ValueArray<Gdiplus::RectF, lq::ArrayFamily::Rects>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    RectFArray() = default;
    RectFArray(const RectFArray&) = default;
    RectFArray& operator=(const RectFArray&) = default;
    ~RectFArray() override;
};
