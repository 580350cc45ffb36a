#pragma once
// Array of LQSizeF; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQSizeF.h>

class LQDATA_EXPORT LQSizeFArray : public lq::ValueArray<LQSizeF, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQSizeFArray() = default;
    LQSizeFArray(const LQSizeFArray&) = default;
    LQSizeFArray& operator=(const LQSizeFArray&) = default;
    ~LQSizeFArray() override;
};
