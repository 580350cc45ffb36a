/*
 * Fills a cell with the colour of the alignment its measure refers to, looking the alignment up by
 * id at each drawing. Without a measure or a matching alignment the cell is left unpainted.
 */
#include <quendalresults/CGVLResultRecordItemAlign.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureBase.h>

#include <lqui/LQUiPaintDC.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemAlign, CLQReportRecordItem)

CGVLResultRecordItemAlign::CGVLResultRecordItemAlign(CGEMeasureBase* measure)
{
    SetItemData(reinterpret_cast<DWORD_PTR>(measure));
}

int CGVLResultRecordItemAlign::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    const CGEMeasureBase* measure = GVLItemMeasure(this);
    if (!args || !args->pDC || !measure)
        return 0;
    CGEAlignBase* align = GetGEAlignManager().GetAlign(measure->GetAlignID());
    if (!align)
        return 0;
    LQUiPaintDC* dc = LQUiPaintDC::From(args->pDC);
    if (!dc)
        return 0;
    dc->Fill(args->rcItem, align->GetPCSColor());
    // The clip is removed only on screen; when printing it stays in force.
    if (!args->pDC->IsPrinting())
        dc->RemoveClip();
    return 0;
}
