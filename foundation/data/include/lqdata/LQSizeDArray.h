#pragma once
// Array of LQSizeD; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQSizeD.h>

class LQDATA_EXPORT LQSizeDArray : public lq::ValueArray<LQSizeD, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQSizeDArray() = default;
    LQSizeDArray(const LQSizeDArray&) = default;
    LQSizeDArray& operator=(const LQSizeDArray&) = default;
    ~LQSizeDArray() override;
};
