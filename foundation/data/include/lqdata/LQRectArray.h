#pragma once
// Array of LQRect; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQRect.h>

class LQDATA_EXPORT LQRectArray : public lq::ValueArray<LQRect, lq::ArrayFamily::Rects>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQRectArray() = default;
    LQRectArray(const LQRectArray&) = default;
    LQRectArray& operator=(const LQRectArray&) = default;
    ~LQRectArray() override;
};
