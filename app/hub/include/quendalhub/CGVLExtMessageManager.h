#pragma once
// The notification hub: the one invisible window that the engine managers, the calibration and stage
// interfaces, the foot switch and the result export report their events to. Each event becomes its effect
// in the user interface here: a recorded step, a running name, result rows, a saved tool or program file,
// a refreshed pane. The panes and services are reached through the links the main frame hands out; an
// absent one skips its effect.

#include <quendalhub/GVLHubLinks.h>

#include <lqbase/CLQMessageOnlyWnd.h>
#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <string>
#include <vector>

class CLQReportSettingProperty;

class CGVLExtMessageManager : public CLQMessageOnlyWnd
{
public:
    CGVLExtMessageManager() = default;
    ~CGVLExtMessageManager() override;

    // The messages of the hub's map; everything else goes to the base window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Whether the message is one of the map's.
    static bool Handles(UINT message);

    // Replaces the links (the step list's history pane with them); default links when the frame goes.
    void SetLinks(const GVLHubLinks& links);
    const GVLHubLinks& GetLinks() const { return m_links; }

    // The program's current output unit, set at start and on a unit change of the stage setup.
    static LQCalibrationUnit GetCurrentOutputUnit();
    static void SetCurrentOutputUnit(LQCalibrationUnit unit);

    // Where a stored part program may write its results without asking: the document and report folders.
    // Elsewhere the user confirms once per folder and run; false when refused or the path is unusable.
    bool AllowResultPath(const CString& path);
    // Forgets the folders confirmed in this run.
    void ForgetConfirmedFolders() { m_confirmed.clear(); }

private:
    LRESULT OnInputAction(class CGEActionInput* action);
    LRESULT OnBuiltInMeasureDone();
    LRESULT OnUserMeasureDone();
    LRESULT OnDiagramMeasures(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPartProgramFinished();
    LRESULT OnStageSetupChanged(WPARAM flags);
    LRESULT OnRefreshDiagram(WPARAM wParam);
    void SaveResultsAsFile(class CGEProgramBaseAssignCommandSaveAsFile& command);
    // Writes a tool or program file; a failure is told once for that file until it is written again.
    void Written(UINT message, int result, const CString& what);
    // Saves a program manager's programs, told the same way.
    void WrittenPrograms(UINT message, class CGEProgramManager& programs);
    void MarkDiagram();
    void RecomputeDiagram();
    void SyncLiveCopies();
    LRESULT SendTo(IGVLHubPane* pane, UINT message, WPARAM wParam);

    GVLHubLinks m_links;
    std::vector<std::string> m_confirmed;
    std::vector<UINT> m_failedWrites;
};

// The process-wide hub; its window handle is null until start-up creates the window.
CGVLExtMessageManager& GetGVLExtMessageManager();

// "ObjectSyncLive" below the product's registry root: 0 only when stored as the number 0.
int GVLIsObjectSyncLive();
