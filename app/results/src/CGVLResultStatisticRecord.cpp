/*
 * One row of the statistics table: a label for its kind, then an empty text cell per result
 * column, which the statistics window fills in later.
 */
#include <quendalresults/CGVLResultStatisticRecord.h>

#include "GVLResultCells.h"

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/GVLResultColumnIDs.h>

#include <lquiex/CLQReportRecordItemText.h>

#include <gdi/SysColor.h>

IMPLEMENT_DYNAMIC(CGVLResultStatisticRecord, CGVLResultRecord)

CGVLResultStatisticRecord::CGVLResultStatisticRecord(int kind)
    : CGVLResultRecord(nullptr, nullptr, nullptr), m_nKind(kind)
{
    // A kind out of range gives a record without cells.
    if (kind < kAverage || kind > kSample)
        return;
    // The label resources must be numbered in the order of the kinds, since the kind is added to
    // the first ID.
    AddItem(
        new CLQReportRecordItemText(gvlresults::LoadText(IDS_GVL_STATISTIC_FIRST + static_cast<UINT>(kind))));
    const int columns = GetGVLResultColumnManager().GetResultColumnCount();
    for (int i = 0; i < columns; ++i)
        AddItem(new CLQReportRecordItemText());
}

void CGVLResultStatisticRecord::GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                               LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    CGVLResultRecord::GetItemMetrics(args, metrics);
    // Without the test for a null pItem, a missing item would match a row whose GetItem(0) is null
    // too.
    if (args && metrics && args->pItem && args->pItem == GetItem(0))
        metrics->clrBackground = GetSysColor(COLOR_BTNFACE);
}
