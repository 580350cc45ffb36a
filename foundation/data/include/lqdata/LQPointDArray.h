/*
 * Derives an exported LQPointD array from lq::ValueArray, reusing its constructors and
 * assignments.
 */
#pragma once
// Array of LQPointD; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQPointD.h>

class LQDATA_EXPORT LQPointDArray : public lq::ValueArray<LQPointD, lq::ArrayFamily::Points>
{
public:
    using ValueArray::ValueArray;
    using ValueArray::operator=;
    // Keeps an empty argument list valid, since inherited constructors exclude the base's default
    // one.
    LQPointDArray() = default;
    LQPointDArray(const LQPointDArray&) = default;
    LQPointDArray& operator=(const LQPointDArray&) = default;
    ~LQPointDArray() override;
};
