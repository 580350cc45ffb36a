#pragma once
// The observer pane: the current measure and the device points of its current step, one line per point
// in the point list (control 821). The hub's engine messages refresh the list.

#include <quendalpanes/CGVLPaneWnd.h>

#include <vector>

class CGEMeasureBase;
class CLQTooltipListBox;

class CGVLObserverWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLObserverWnd)

public:
    static constexpr UINT kPointListId = 821;

    CGVLObserverWnd();
    ~CGVLObserverWnd() override;

    // Also makes the point list.
    CWnd* Create(CWnd* parent) override;

    // With a current measure and an active input: the input processes again, rebuilds its result path
    // and its points go to the program; the confirmation sound plays when sounds are on.
    void GetPoint();
    // Ends the current measure's multi-point mode.
    void FinishMultiMode();
    // Switches the multi-point mode to the opposite of the current measure's.
    void ToggleMultiMode();
    // A program is active, the list has a selected line (CanDeleteAll: any line), and the current
    // measure is the one shown.
    BOOL CanDeleteSelected();
    BOOL CanDeleteAll();
    // The selected points, respectively all points, of the current measure's current step.
    void DeleteSelectedPoints();
    void DeleteAllPoints();

    // The list shows the device points of the measure's current step; null: the current measure.
    void ShowPoints(CGEMeasureBase* measure = nullptr);
    // Selects the lines of those indices (the others are unselected).
    void SelectPoints(const std::vector<int>& lines);
    // Null before Create.
    CLQTooltipListBox* GetPointList() const { return m_pPointList; }
    // "%d/%d" (taken, required) or "%d/N" for an open number of points.
    CString GetPointCountText() const { return m_strPointCount; }
    // The measure list's selection; the current measure's index unless the operator looks at another.
    int m_nShownMeasure = -1;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    // Only the current measure's points may be deleted.
    BOOL IsCurrentMeasureShown();
    std::vector<int> GetSelectedLines() const;
    void OnDevicePointsChanged();

    CLQTooltipListBox* m_pPointList = nullptr;
    CString m_strPointCount;
};
