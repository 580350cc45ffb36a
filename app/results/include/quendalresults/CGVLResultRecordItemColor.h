/*
 * Keeps a single fill colour for Draw, separate from the text colour held in the link base.
 */
#pragma once
// A cell filled with one colour, RGB(0, 200, 0) unless set.

#include <quendalresults/CGVLResultRecordItemLink.h>

#include <lquiex/CLQReportRecordItem.h>

class CGVLResultRecordItemColor : public CLQReportRecordItem, public CGVLResultRecordItemLink
{
    DECLARE_DYNAMIC(CGVLResultRecordItemColor)

public:
    CGVLResultRecordItemColor();

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
    COLORREF GetColor() const { return m_clrColor; }
    // Stores the value without requesting a redraw, so a visible cell changes when next drawn.
    void SetColor(COLORREF color) { m_clrColor = color; }

private:
    COLORREF m_clrColor;
};
