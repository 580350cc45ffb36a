#pragma once
// A record of the record list: rows with an odd index take the record's background colour (0xF5F5F5
// unless set; 0xFFFFFFFF leaves the row alone), so default records give alternating light grey rows.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecord.h>

class LQUIEX_EXPORT CLQReportRecord : public LQUiReportRecord
{
    DECLARE_DYNCREATE(CLQReportRecord)

public:
    CLQReportRecord() = default;

    void SetBKColor(COLORREF color) { m_clrBackground = color; }
    COLORREF GetBKColor() const { return m_clrBackground; }

    void GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                        LQUI_REPORTRECORDITEM_METRICS* metrics) override;

private:
    COLORREF m_clrBackground = 0xF5F5F5;
};
