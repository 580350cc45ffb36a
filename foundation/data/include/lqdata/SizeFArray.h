#pragma once
// Array of Gdiplus::SizeF; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <gdi/GdiplusTypes.h>

class LQDATA_EXPORT SizeFArray : public lq::ValueArray<Gdiplus::SizeF, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    SizeFArray() = default;
    SizeFArray(const SizeFArray&) = default;
    SizeFArray& operator=(const SizeFArray&) = default;
    ~SizeFArray() override;
};
