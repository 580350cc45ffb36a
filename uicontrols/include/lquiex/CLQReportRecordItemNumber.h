/*
 * A number cell for the record list: the kit's number item holds the value and format, and this
 * class replaces the drawing and the start of editing.
 */
#pragma once

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

class LQUIEX_EXPORT CLQReportRecordItemNumber : public LQUiReportRecordItemNumber
{
    DECLARE_DYNAMIC(CLQReportRecordItemNumber)

public:
    // Leaves the format to the kit's number item.
    explicit CLQReportRecordItemNumber(double value) : LQUiReportRecordItemNumber(value) {}
    // The format becomes the item's format string.
    CLQReportRecordItemNumber(double value, const CString& format) : LQUiReportRecordItemNumber(value, format)
    {
    }

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
};
