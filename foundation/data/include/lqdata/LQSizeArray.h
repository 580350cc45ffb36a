#pragma once
// Array of LQSize; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQSize.h>

class LQDATA_EXPORT LQSizeArray : public lq::ValueArray<LQSize, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQSizeArray() = default;
    LQSizeArray(const LQSizeArray&) = default;
    LQSizeArray& operator=(const LQSizeArray&) = default;
    ~LQSizeArray() override;
};
