#pragma once
// Array of Gdiplus::Rect; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <gdi/GdiplusTypes.h>

class LQDATA_EXPORT RectArray : public lq::ValueArray<Gdiplus::Rect, lq::ArrayFamily::Rects>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    RectArray() = default;
    RectArray(const RectArray&) = default;
    RectArray& operator=(const RectArray&) = default;
    ~RectArray() override;
};
