/*
 * Specialises the common value array for LQPointF without adding data members.
 */
#pragma once
// Array of LQPointF; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQPointF.h>

class LQDATA_EXPORT LQPointFArray : public lq::ValueArray<LQPointF, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQPointFArray() = default;
    LQPointFArray(const LQPointFArray&) = default;
    LQPointFArray& operator=(const LQPointFArray&) = default;
    // Declared without a body here, so code that destroys an array must link the library's
    // definition.
    ~LQPointFArray() override;
};
