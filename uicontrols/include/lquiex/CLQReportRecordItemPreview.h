/*
 * A preview text item that replaces only the start of editing; drawing stays with the kit's
 * preview item.
 */
#pragma once

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

class LQUIEX_EXPORT CLQReportRecordItemPreview : public LQUiReportRecordItemPreview
{
    DECLARE_DYNAMIC(CLQReportRecordItemPreview)

public:
    explicit CLQReportRecordItemPreview(const CString& text) : LQUiReportRecordItemPreview(text) {}

    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
};
