#pragma once
// The narrow dot character: segments 0 and 1 the colon's dots, 2 the decimal point.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQDigiChar.h>

class LQUIEX_EXPORT CLQDigiCharColon : public CLQDigiChar
{
public:
    CLQDigiCharColon() { m_width = 18; }
    void DefineSegments(WORD bits, DWORD style) override;
};
