/*
 * Paints the whole cell in one solid colour, green unless m_clrColor is changed, and draws no
 * text.
 */
#include <quendalresults/CGVLResultRecordItemColor.h>

#include <lqui/LQUiPaintDC.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemColor, CLQReportRecordItem)

CGVLResultRecordItemColor::CGVLResultRecordItemColor() : m_clrColor(RGB(0, 200, 0)) {}

int CGVLResultRecordItemColor::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args)
{
    // Null arguments or a null pDC leave the cell unpainted.
    LQUiPaintDC* dc = args && args->pDC ? LQUiPaintDC::From(args->pDC) : nullptr;
    if (!dc)
        return 0;
    dc->Fill(args->rcItem, m_clrColor);
    if (!args->pDC->IsPrinting())
        dc->RemoveClip();
    return 0;
}
