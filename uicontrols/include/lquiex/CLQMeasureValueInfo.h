#pragma once
// One measure value a cell keeps for its binding: an identifier, two reals, an integer and a list of
// unsigned integers. The library keeps, copies and stores them without reading their meaning.

#include <lquiex/lquiex_export.h>

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

#include <vector>

class LQUIEX_EXPORT CLQMeasureValueInfo
{
public:
    CLQGUID m_guid;
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    int m_nValue = 0;
    std::vector<UINT> m_arValues;
};
