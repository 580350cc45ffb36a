#pragma once
// Array of Gdiplus::Size; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <gdi/GdiplusTypes.h>

class LQDATA_EXPORT SizeArray : public lq::ValueArray<Gdiplus::Size, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    SizeArray() = default;
    SizeArray(const SizeArray&) = default;
    SizeArray& operator=(const SizeArray&) = default;
    ~SizeArray() override;
};
