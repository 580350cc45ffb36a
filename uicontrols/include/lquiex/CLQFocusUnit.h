#pragma once
// One sample of the focus graph: a stage position and the focus value measured there.

#include <lquiex/lquiex_export.h>

#include <lqdata/LQValueTypes.h>

class LQUIEX_EXPORT CLQFocusUnit
{
public:
    CLQFocusUnit() = default;
    CLQFocusUnit(const LQPoint3D& position, double value) : m_position(position), m_value(value) {}
    CLQFocusUnit(const CLQFocusUnit&) = default;
    CLQFocusUnit& operator=(const CLQFocusUnit&) = default;

    LQPoint3D m_position;
    double m_value = 0.0;
};
