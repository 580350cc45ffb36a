/*
 * A text cell with its own drawing and edit start; CLQReportRecordItemCheck derives from the kit's
 * text item instead, so casts to this class miss it.
 */
#pragma once

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

class LQUIEX_EXPORT CLQReportRecordItemText : public LQUiReportRecordItemText
{
    DECLARE_DYNAMIC(CLQReportRecordItemText)

public:
    explicit CLQReportRecordItemText(const CString& text = CString()) : LQUiReportRecordItemText(text) {}

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
};
