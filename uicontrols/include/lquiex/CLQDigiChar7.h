#pragma once
// A seven-segment character: 0 top, 1 upper left, 2 upper right, 3 middle, 4 lower left, 5 lower
// right, 6 bottom.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDigiChar.h>

class LQUIEX_EXPORT CLQDigiChar7 : public CLQDigiChar
{
public:
    CLQDigiChar7() { m_width = 49; }
    void DefineSegments(WORD bits, DWORD style) override;
};
