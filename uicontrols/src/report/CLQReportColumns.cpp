#include <lquiex/CLQReportColumns.h>

#include <lquiex/CLQReportHeader.h>

CLQReportColumns::CLQReportColumns(LQUiReportControl* control) : LQUiReportColumns(control, false)
{
    if (control)
        SetHeader(new CLQReportHeader(control, this));
}
