#pragma once
// Array of LQSize3; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQSize3.h>

class LQDATA_EXPORT LQSize3Array : public lq::ValueArray<LQSize3, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQSize3Array() = default;
    LQSize3Array(const LQSize3Array&) = default;
    LQSize3Array& operator=(const LQSize3Array&) = default;
    ~LQSize3Array() override;
};
