/*
 * Makes lq::ValueArray usable for LQPoint3F under one exported class name.
 */
#pragma once
// Array of LQPoint3F; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQPoint3F.h>

class LQDATA_EXPORT LQPoint3FArray : public lq::ValueArray<LQPoint3F, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQPoint3FArray() = default;
    // With copies and a destructor declared, the compiler adds no move constructor or move
    // assignment.
    LQPoint3FArray(const LQPoint3FArray&) = default;
    LQPoint3FArray& operator=(const LQPoint3FArray&) = default;
    ~LQPoint3FArray() override;
};
