#include <lquiex/CLQReportRecord.h>

#include <lqui/LQUiReportRow.h>

IMPLEMENT_DYNCREATE(CLQReportRecord, LQUiReportRecord)

void CLQReportRecord::GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                     LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    LQUiReportRecord::GetItemMetrics(args, metrics);
    if (metrics && args && args->pRow && m_clrBackground != LQUI_REPORT_COLOR_NONE &&
        args->pRow->GetIndex() % 2 == 1)
        metrics->clrBackground = m_clrBackground;
}
