/*
 * Gives LQPoint3D arrays a named, exported class over lq::ValueArray, with no fields added.
 */
#pragma once
// Array of LQPoint3D; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQPoint3D.h>

class LQDATA_EXPORT LQPoint3DArray : public lq::ValueArray<LQPoint3D, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    LQPoint3DArray() = default;
    LQPoint3DArray(const LQPoint3DArray&) = default;
    LQPoint3DArray& operator=(const LQPoint3DArray&) = default;
    // Overrides a virtual base destructor, so deletion through a base pointer also runs it.
    ~LQPoint3DArray() override;
};
