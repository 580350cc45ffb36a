#pragma once
// Array of LQSize3F; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQSize3F.h>

class LQDATA_EXPORT LQSize3FArray : public lq::ValueArray<LQSize3F, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQSize3FArray() = default;
    LQSize3FArray(const LQSize3FArray&) = default;
    LQSize3FArray& operator=(const LQSize3FArray&) = default;
    ~LQSize3FArray() override;
};
