#pragma once
// The record list's item base and the drawing and editing every item kind shares: DrawItem clips to
// the cell, fills its background, draws the tree, check box, stretched icon and caption; BeginEdit opens
// the item's in-place buttons and the control's edit. Both serve item classes of other kit kinds too.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

class LQUIEX_EXPORT CLQReportRecordItem : public LQUiReportRecordItem
{
    DECLARE_DYNAMIC(CLQReportRecordItem)

public:
    CLQReportRecordItem() = default;

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;

    // The width of the caption drawn.
    static int DrawItem(LQUI_REPORTRECORDITEM_DRAWARGS* args, LQUiReportRecordItem* item);
    static void BeginEdit(LQUI_REPORTRECORDITEM_ARGS* args, LQUiReportRecordItem* item);
    // Clips to the cell and fills its background as DrawItem does; the metrics filled. The caller
    // removes the clip.
    static void DrawBackground(LQUI_REPORTRECORDITEM_DRAWARGS* args, LQUiReportRecordItem* item,
                               LQUI_REPORTRECORDITEM_METRICS& metrics);
};
