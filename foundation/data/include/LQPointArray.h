#pragma once
// Array of LQPoint; conversion and equality rules in LQValueArray.h.

#include "lqdata_export.h"

#include "LQValueArray.h"
#include "LQPoint.h"

class LQDATA_EXPORT LQPointArray : public lq::ValueArray<LQPoint, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQPointArray() = default;
    LQPointArray(const LQPointArray&) = default;
    LQPointArray& operator=(const LQPointArray&) = default;
    ~LQPointArray() override;
};
