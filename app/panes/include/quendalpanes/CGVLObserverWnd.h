#pragma once
// The observer pane: the measurement in progress. It shows the active program's icon and name, for a
// program of several measures the current measure's position and a list of its measures, the device
// points of the current step (one line per point) with their count against the required count, the
// multi-point state and a guide picture of the current measure. Its buttons take a point, finish and
// switch the multi-point mode; its tool bar deletes points and undoes and redoes those point edits. The
// hub's engine messages refresh it.

#include <quendalpanes/CGVLObserverGuideDlg.h>

#include <lqframework/CLQUndoRedoManager.h>

#include <lquiex/CLQButton.h>
#include <lquiex/CLQDockingDialog.h>
#include <lquiex/CLQMeasureListCtrl.h>
#include <lquiex/CLQResizeStatic.h>
#include <lquiex/CLQSplitStatic.h>
#include <lquiex/CLQTooltipListBox.h>

#include <lqdata/LQPoint3DArray.h>
#include <lqdata/LQPoint3FArray.h>

#include <mfc/CRect.h>
#include <mfc/CSize.h>

#include <memory>
#include <vector>

class CGEMeasureBase;
class CLQToolBarEx;

class CGVLObserverWnd : public CLQDockingDialog
{
    DECLARE_DYNAMIC(CGVLObserverWnd)

public:
    static constexpr UINT IDD = 815;
    static constexpr UINT kHeaderId = 816;
    static constexpr UINT kProgramNameId = 817;
    static constexpr UINT kMeasurePositionId = 818;
    static constexpr UINT kMeasureListPlaceId = 819;
    static constexpr UINT kPointCountId = 820;
    static constexpr UINT kPointListId = 821;
    static constexpr UINT kGuidePlaceId = 822;
    static constexpr UINT kGuideId = 823;
    static constexpr UINT kFinishId = 824;
    static constexpr UINT kMultiId = 825;
    static constexpr UINT kMultiStateId = 826;
    static constexpr UINT kGetPointId = 827;
    static constexpr UINT kMeasureListId = 828;
    static constexpr UINT kUndoId = 57643;
    static constexpr UINT kRedoId = 57644;
    static constexpr UINT kDeleteId = 1220;
    static constexpr UINT kDeleteAllId = 1221;

    CGVLObserverWnd();
    ~CGVLObserverWnd() override;

    using CLQDockingDialog::Create;
    // The pane's dialog as a child of the parent; null when it cannot be made.
    CWnd* Create(CWnd* parent);

    // With a current measure and an active input: the input processes again, rebuilds its result path
    // and its points go to the program; the confirmation sound plays when sounds are on.
    void GetPoint();
    // Ends the current measure's multi-point mode.
    void FinishMultiMode();
    // Switches the multi-point mode to the opposite of the current measure's.
    void ToggleMultiMode();
    // A program is active, the list has a selected line (CanDeleteAll: any line), and the program has one
    // measure or the measure list shows its current one.
    BOOL CanDeleteSelected();
    BOOL CanDeleteAll();
    // The selected points, respectively all points, of the current measure's current step.
    void DeleteSelectedPoints();
    void DeleteAllPoints();
    // The tool bar's Delete and Delete All: one undo step for the whole deletion.
    void OnDeletePoints();
    void OnDeleteAllPoints();
    // The current measure's points of its current step become these (an undo step going back or forth).
    void SetPoints(LQPoint3FArray& points);
    void Undo();
    void Redo();
    // Whether the command (a button or a tool bar command) can run now.
    BOOL IsCommandEnabled(UINT id);
    // Enables the buttons and the tool bar's commands.
    void UpdateControls();

    // The list shows the device points of the measure's current step; null: the current measure.
    void ShowPoints(CGEMeasureBase* measure = nullptr);
    // Selects the lines of those indices (the others are unselected).
    void SelectPoints(const std::vector<int>& lines);
    CLQTooltipListBox* GetPointList() { return m_pointList.GetSafeHwnd() ? &m_pointList : nullptr; }
    CLQMeasureListCtrl& GetMeasureList() { return m_measureList; }
    CGVLObserverGuideDlg& GetGuideDlg() { return m_guideDlg; }
    CLQUndoRedoManager& GetUndoHistory() { return m_undo; }
    CLQToolBarEx* GetToolBar() const { return m_pToolBar.get(); }
    // "%d/%d" (taken, required) or "%d/N" for an open number of points.
    CString GetPointCountText() const;
    CString GetMeasurePositionText() const;
    CString GetProgramNameText() const;
    CString GetMultiStateText() const;
    COLORREF GetMultiStateColor() const { return m_multiState.GetTextColor(); }
    BOOL IsMultiMeasureLayout() const { return m_bMultiMeasureLayout; }
    // Where the guide window sits in each layout.
    CRect GetGuideRect(BOOL multiMeasure) const { return multiMeasure ? m_rcGuideMulti : m_rcGuideSingle; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void UpdatePaneBars() override { UpdateControls(); }

private:
    void SetMultiMode(int on);
    void UpdateProgramView(BOOL rebuild);
    void RefreshFromProgram();
    void OnDevicePointsChanged();
    void OnActiveProgramChanged();
    void OnMeasureListChanged(int index);
    void OnGuideStep(int step);
    // Adds the step from the last recorded points to the current measure's points, which are then the
    // last recorded.
    void RecordPointsStep();
    void ClearHistory();
    void ChooseLayout(BOOL multiMeasure);
    // The guide window in its layout's place, grown by the resize rule (0.4, 0, 1, 1).
    void PlaceGuide();
    void LayoutToolBar(int width);
    void RepaintViews();
    std::vector<int> GetSelectedLines() const;
    BOOL IsCurrentMeasureShown();

    CLQSplitStatic m_header;
    CLQResizeStatic m_programName;
    CLQResizeStatic m_measurePosition;
    CLQResizeStatic m_pointCount;
    CLQResizeStatic m_multiState;
    CLQTooltipListBox m_pointList;
    CLQButton m_finish;
    CLQButton m_multi;
    CLQButton m_getPoint;
    CLQMeasureListCtrl m_measureList;
    CGVLObserverGuideDlg m_guideDlg;
    std::unique_ptr<CLQToolBarEx> m_pToolBar;

    int m_nMultiModeShown = -1;
    BOOL m_bMultiMeasureLayout = TRUE;
    int m_nSelectedMeasureShown = -1;
    CRect m_rcGuideMulti;
    CRect m_rcGuideSingle;
    CSize m_initialClient;
    LQPoint3DArray m_lastPoints;
    CLQUndoRedoManager m_undo;
    BOOL m_bSuppressRecording = FALSE;
};
