/*
 * Fixes the element type and family of lq::ValueArray for LQPoint.
 */
#pragma once
// Array of LQPoint; conversion and equality rules in LQValueArray.h.

#include <lqdata/lqdata_export.h>

#include <lqdata/LQValueArray.h>
#include <lqdata/LQPoint.h>

// The Points tag is the same for the two- and three-component point arrays; rectangle arrays pass
// Rects.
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
