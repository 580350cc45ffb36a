#include <lquiex/CLQReportInplaceEdit.h>

#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

void CLQReportInplaceEdit::Create(LQUI_REPORTRECORDITEM_ARGS* args)
{
    if (!args || !args->pItem || !args->pControl || !args->pRow)
        return;
    SetItemArgs(*args);
    LQUI_REPORTRECORDITEM_DRAWARGS drawArgs;
    drawArgs.pControl = args->pControl;
    drawArgs.pRow = args->pRow;
    drawArgs.pColumn = args->pColumn;
    drawArgs.pItem = args->pItem;
    drawArgs.rcItem = args->rcItem;
    LQUI_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = args->pItem->GetCaption(args->pColumn);
    args->pRow->GetItemMetrics(&drawArgs, &metrics);
    CRect rect;
    args->pItem->GetCaptionRect(args, rect);
    rect.DeflateRect(2, 2, 1, 2);
    SetValue(metrics.strText);
    if (!CreateEdit(WS_CHILD | ES_AUTOHSCROLL, CRect(), args->pControl, 0))
        return;
    SetFont(metrics.pFont);
    SetWindowText(metrics.strText);
    if (rect.Width() <= 0) {
        ShowWindow(SW_HIDE);
    } else {
        MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
        ShowWindow(SW_SHOW);
        raise();
        // Focused once shown: a hidden edit cannot take the focus.
        SetFocus();
    }
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}
