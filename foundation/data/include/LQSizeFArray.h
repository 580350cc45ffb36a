#pragma once
// Array of LQSizeF; conversion and equality rules in LQValueArray.h.

#include "lqdata_export.h"

#include "LQValueArray.h"
#include "LQSizeF.h"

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
