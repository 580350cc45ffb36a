#pragma once
// Array of LQSize3D; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQSize3D.h>

class LQDATA_EXPORT LQSize3DArray : public lq::ValueArray<LQSize3D, lq::ArrayFamily::Sizes>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQSize3DArray() = default;
    LQSize3DArray(const LQSize3DArray&) = default;
    LQSize3DArray& operator=(const LQSize3DArray&) = default;
    ~LQSize3DArray() override;
};
