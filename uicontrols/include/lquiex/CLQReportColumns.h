#pragma once
// The record list's columns, shown by a CLQReportHeader.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportColumn.h>

class LQUIEX_EXPORT CLQReportColumns : public LQUiReportColumns
{
public:
    explicit CLQReportColumns(LQUiReportControl* control);
};
