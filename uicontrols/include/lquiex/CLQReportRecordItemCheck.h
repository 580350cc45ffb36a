#pragma once
// A text item with a check box. A click on the box toggles it, recomputes the column's header check
// box and then tells the owner (-53). In check-only mode the box sits 10 pixels left of the cell's
// middle; the check area is 14 pixels wide from there (else from the cell's left edge).

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiReportRecordItem.h>

class LQUIEX_EXPORT CLQReportRecordItemCheck : public LQUiReportRecordItemText
{
    DECLARE_DYNAMIC(CLQReportRecordItemCheck)

public:
    CLQReportRecordItemCheck(const CString& caption, BOOL checked, BOOL checkOnly);

    int Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) override;
    void OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    void OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS* args) override;
    void DrawCheckBox(LQUI_REPORTRECORDITEM_DRAWARGS* args, CRect& rcItem) override;
    void OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) override;

    void SetCheckOnly(BOOL checkOnly) { m_bCheckOnly = checkOnly ? TRUE : FALSE; }
    BOOL IsCheckOnly() const { return m_bCheckOnly; }

protected:
    CRect GetCheckRect(const CRect& rcItem) const override;

private:
    BOOL m_bCheckOnly;
};
