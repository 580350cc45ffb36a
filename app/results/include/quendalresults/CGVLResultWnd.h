#pragma once
// A result pane: rows of results in one report control over the whole client area, which the edit
// commands delete, rename or edit while the pane has the focus.

#include <quendalpanes/CGVLPaneWnd.h>

class CLQReportControl;
class LQUiReportRow;

class CGVLResultWnd : public CGVLPaneWnd
{
    DECLARE_DYNAMIC(CGVLResultWnd)

public:
    // The report control's id: the frame's first pane.
    static constexpr UINT kReportId = 0xE900;

    CGVLResultWnd();
    ~CGVLResultWnd() override;

    // Also makes the report control.
    CWnd* Create(CWnd* parent) override;
    // Null before Create.
    CLQReportControl* GetReportControl() const { return m_pReport; }

    // Nonzero when rows are selected that may be deleted.
    virtual BOOL CanDeleteSelected();
    // Nonzero when there are rows.
    virtual BOOL CanDeleteAll();
    // Nonzero when exactly one row is selected and it is a top-level row.
    virtual BOOL CanRename();
    // The selected rows (a selected child goes with its own row only), respectively every row.
    virtual void DeleteSelected();
    virtual void DeleteAll();
    // Starts in-place editing of the selected row's cell in the column of that item index; nothing
    // without such a column, a single selected row or an editable cell.
    virtual void EditItem(int column, int flags);

protected:
    void OnSize(UINT type, int cx, int cy) override;
    // Adds the window's columns once the control exists; the base adds none.
    virtual void CreateColumns() {}
    // A column per shown column of the result-column manager, its item index the column's Index.
    void AddManagerColumns();
    // The one selected row, else null.
    LQUiReportRow* GetSingleSelectedRow();

private:
    CLQReportControl* m_pReport = nullptr;
};
