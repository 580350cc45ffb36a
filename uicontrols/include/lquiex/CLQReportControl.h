#pragma once
// The record list: columns with ids and header check boxes, tooltips on cut header captions, its own
// paint manager, in-place edit, records and items. The owner hears by WM_NOTIFY, the record in lParam:
// a click below the last row (-60, no record), a header check box changed (-61, the record-item record
// with its column), an item check box toggled (-53, row, item, column and point) and an item's in-place
// button (-58, LQUI_REPORTINPLACEBUTTON_NOTIFY). Notifications go out after the control's own changes;
// rows and items reached before one may be gone after it.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQReportColumnTip.h>
#include <lquiex/CLQReportPaintManager.h>

#include <lqui/LQUiReportControl.h>

constexpr UINT LQUXM_REPORT_ITEMCHECKED = static_cast<UINT>(-53);
constexpr UINT LQUXM_REPORT_INPLACEBUTTON = static_cast<UINT>(-58);
constexpr UINT LQUXM_REPORT_EMPTYCLICK = static_cast<UINT>(-60);
constexpr UINT LQUXM_REPORT_HEADERCHECK = static_cast<UINT>(-61);

class LQUIEX_EXPORT CLQReportControl : public LQUiReportControl
{
    DECLARE_DYNCREATE(CLQReportControl)

public:
    CLQReportControl();
    ~CLQReportControl() override;

    // Relays every message to the header tooltip first.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // No focused row, then the rows are built.
    void Populate() override;

    // A null row or collection does nothing, except UnSelectRows(nullptr), which deselects all rows.
    void SelectRow(LQUiReportRow* row);
    void UnSelectRow(LQUiReportRow* row);
    void SelectRows(LQUiReportRows* rows);
    void UnSelectRows(LQUiReportRows* rows);
    // The row at the top index, null past the last row.
    LQUiReportRow* GetTopRow();
    CLQReportPaintManager* GetPaintManager() const;
    CLQReportColumnTip* GetReportColumnTip() { return &m_columnTip; }
    BOOL IsEnableToolTips() const { return IsToolTipsEnabled(); }

protected:
    void OnLButtonDown(UINT flags, CPoint point) override;
    void RelayToolTipEvent(UINT message);

private:
    CLQReportColumnTip m_columnTip;
    bool m_relaying = false;
};
