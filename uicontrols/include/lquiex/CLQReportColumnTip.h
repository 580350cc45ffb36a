#pragma once
// The tooltip of the record list's column headers.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportTip.h>

class LQUIEX_EXPORT CLQReportColumnTip : public LQUiReportTip
{
public:
    CLQReportColumnTip() = default;
};
