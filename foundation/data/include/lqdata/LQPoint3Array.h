/*
 * Binds the shared array template to LQPoint3 and passes on its constructors and assignments.
 */
#pragma once
// Array of LQPoint3; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQPoint3.h>

class LQDATA_EXPORT LQPoint3Array : public lq::ValueArray<LQPoint3, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    // The copy constructor below suppresses the implicit default one, and inheriting constructors
    // does not supply it.
    LQPoint3Array() = default;
    LQPoint3Array(const LQPoint3Array&) = default;
    LQPoint3Array& operator=(const LQPoint3Array&) = default;
    ~LQPoint3Array() override;
};
