#pragma once
// Array of Gdiplus::Point; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <gdi/GdiplusTypes.h>

class LQDATA_EXPORT PointArray : public lq::ValueArray<Gdiplus::Point, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    PointArray() = default;
    PointArray(const PointArray&) = default;
    PointArray& operator=(const PointArray&) = default;
    ~PointArray() override;
};
