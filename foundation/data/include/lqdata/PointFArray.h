#pragma once
// Array of Gdiplus::PointF; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <gdi/GdiplusTypes.h>

class LQDATA_EXPORT PointFArray : public lq::ValueArray<Gdiplus::PointF, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    PointFArray() = default;
    PointFArray(const PointFArray&) = default;
    PointFArray& operator=(const PointFArray&) = default;
    ~PointFArray() override;
};
