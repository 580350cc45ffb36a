#pragma once
// The part-program status pane: one row per recorded step of the part program that became active (its
// icon and name), following the program while it plays: the row of the running step is highlighted, the
// rows before it lose their colour. Made from dialog template 835; the hub fills and moves it.

#include <lquiex/CLQDockingDialog.h>

#include <lqui/LQUiReportDefs.h>

class CGEProgramBase;
class CLQReportControl;
class LQUiReportRecord;

class CGVLPartProgramStatusWnd : public CLQDockingDialog
{
    DECLARE_DYNCREATE(CGVLPartProgramStatusWnd)

public:
    static constexpr UINT kTemplateId = 835;
    static constexpr UINT kPaneId = 143;
    static constexpr UINT kStepListId = 100;
    // The icons of the list (16 x 16, from 0); icon 0 heads the icon column.
    static constexpr UINT kIconBitmap = 242;
    static constexpr UINT kAcceleratorTable = 110;
    // Row colours: not reached yet, passed (the list's own background) and running now.
    static COLORREF GetPendingColor();
    static constexpr COLORREF kPassedColor = LQUI_REPORT_COLOR_NONE;
    static COLORREF GetCurrentColor();

    CGVLPartProgramStatusWnd();
    ~CGVLPartProgramStatusWnd() override;

    using CLQDockingDialog::Create;
    // The pane's window as a child of the parent; the pane when it exists already, null on failure.
    CWnd* Create(CWnd* parent);

    // Brings the pane to the front and lists the steps of the logic manager's active program (none
    // without one).
    void ShowProgramSteps();
    // Highlights the row of the program's current command index and clears the rows before it; nothing
    // without a program or for an index outside the rows.
    void ShowCurrentStep();
    // Closes the docking pane and empties the list; the program stays until the next fill.
    void CloseStatus();

    // Null before the window exists.
    CLQReportControl* GetStepList() const { return m_pStepList; }
    CGEProgramBase* GetProgram() const { return m_pProgram; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnInitDialog() override;

private:
    void FitStepList();
    void RemoveAllRecords();
    static void SetRecordColor(LQUiReportRecord* record, COLORREF color);

    CLQReportControl* m_pStepList = nullptr;
    CGEProgramBase* m_pProgram = nullptr;
};
