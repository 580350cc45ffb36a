#pragma once
// A fourteen-segment character: 0 upper centre stroke, 1-4 the diagonals (upper left, upper right,
// lower left, lower right), 5 lower centre stroke, 6 and 7 the middle halves, 8 upper left, 9 lower
// left, 10 bottom, 11 lower right, 12 upper right, 13 top.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDigiChar.h>

class LQUIEX_EXPORT CLQDigiChar14 : public CLQDigiChar
{
public:
    CLQDigiChar14() { m_width = 49; }
    void DefineSegments(WORD bits, DWORD style) override;
};
