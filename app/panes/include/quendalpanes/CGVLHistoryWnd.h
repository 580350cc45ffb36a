#pragma once
// The history pane: the recorded steps of the interactive measuring as a tree, one row per listed step
// and, under a construction, relation or deletion, one row per measure it produced or removed. Which
// kinds are listed follows the program's history settings. Rows are deleted, the list cleared, and the
// whole list saved as a new measure or part-program tool from its tool bar; selecting a row selects its
// measures in the result windows and the diagram.

#include <quendalhub/GVLHubLinks.h>

#include <lquiex/CLQDockingDialog.h>

#include <memory>

class CGEActionRecord;
class CGEToolManager;
class CLQAction;
class CLQReportControl;
class CLQToolBarEx;

class CGVLHistoryWnd : public CLQDockingDialog, public IGVLHubHistoryPane
{
    DECLARE_DYNCREATE(CGVLHistoryWnd)

public:
    static constexpr UINT kTemplateId = 835;
    static constexpr UINT kPaneId = 142;
    static constexpr UINT kToolBarId = 142;
    static constexpr UINT kStepTreeId = 100;
    static constexpr UINT kIconBitmap = 242;
    static constexpr UINT kToolBarBitmap = 231;
    static constexpr UINT kAlphaToolBarBitmap = 232;
    static constexpr UINT kLargeToolBitmap = 241;
    static constexpr UINT kSmallToolBitmap = 240;
    static constexpr UINT kAcceleratorTable = 110;
    static constexpr UINT kPropertyId = 1425;
    static constexpr UINT kDeleteId = 1220;
    static constexpr UINT kDeleteAllId = 1221;
    static constexpr UINT kSaveMeasureToolId = 1429;
    static constexpr UINT kSavePartProgramToolId = 1428;

    CGVLHistoryWnd();
    ~CGVLHistoryWnd() override;

    using CLQDockingDialog::Create;
    // The pane's window as a child of the parent; the pane when it exists already, null on failure.
    CWnd* Create(CWnd* parent);

    // The rows of one step the step list has taken, when its kind is listed; the last row is scrolled
    // into view.
    void AddActionRecord(CLQAction* action);
    void AddActionRow(CLQAction* action) override { AddActionRecord(action); }
    // Empties the step list and the rows (no confirmation).
    void DeleteAllSteps();
    // The rows again from the step list under the current settings.
    void Rebuild();
    // One above the largest command id of the manager's shown and hidden tools; without tools the first
    // id of its range (1 without a range).
    static UINT GetNextCmdID(CGEToolManager* manager);

    // The tool bar's commands.
    void ShowHistoryProperty();
    void DeleteSelectedRows();
    // Saves the recorded steps as a new measure tool (TRUE) or part-program tool (FALSE) through the
    // program property wizard; nothing changes when it is cancelled.
    void SaveAsTool(BOOL measureTool);
    BOOL IsCommandEnabled(UINT id);
    void UpdateControls();
    // Selects the measures of the first selected row in the result windows and the diagram (while
    // "DiagramResult Sync" is on).
    void SyncSelection();

    // Null before the window exists.
    CLQReportControl* GetStepTree() const { return m_pStepTree; }
    CLQToolBarEx* GetToolBar() const { return m_pToolBar.get(); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    BOOL OnInitDialog() override;
    void UpdatePaneBars() override { UpdateControls(); }

private:
    void Layout();
    void RemoveAllRecords();
    void Repopulate();
    int GetTopLevelCount() const;

    std::unique_ptr<CLQToolBarEx> m_pToolBar;
    CLQReportControl* m_pStepTree = nullptr;
};
