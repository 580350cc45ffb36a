#pragma once
// A date item shown as "%Y.%m.%d". Its in-place button tells the owner (-58) instead of opening a
// picker: the owner decides what to show.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

class LQUIEX_EXPORT CLQReportRecordItemDateTime : public LQUiReportRecordItemDateTime
{
    DECLARE_DYNAMIC(CLQReportRecordItemDateTime)

public:
    explicit CLQReportRecordItemDateTime(const COleDateTime& value);

    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;
    void OnInplaceButtonDown(LQUiReportInplaceButton* button) override;
};
