#pragma once
// The record list's in-place edit: opened over the item's caption rectangle less 2 pixels at the left,
// top and bottom and 1 at the right, with the row's font and no margins; hidden for an empty width.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportInplaceEdit.h>

class LQUIEX_EXPORT CLQReportInplaceEdit : public LQUiReportInplaceEdit
{
public:
    CLQReportInplaceEdit() = default;
    using LQUiReportInplaceEdit::Create;

    void Create(LQUI_REPORTRECORDITEM_ARGS* args) override;
};
