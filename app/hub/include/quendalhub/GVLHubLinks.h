#pragma once
// What the hub reaches of the panes and services the main frame owns: one narrow interface each. The frame
// hands them out once its panes exist (CGVLExtMessageManager::SetLinks) and takes them back when it goes;
// while one is missing, the hub skips its effect.

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class CGEMeasureBase;
class CGEProgramBase;
class CLQAction;
class CLQGUIDArray;
class CLQReportSettingProperty;

// A pane the hub sends its notifications to: synchronously, with lParam 0; 0 when the pane has no window.
class IGVLHubPane
{
public:
    virtual ~IGVLHubPane() = default;
    virtual LRESULT Send(UINT message, WPARAM wParam) = 0;
};

class IGVLHubObserverPane : public IGVLHubPane
{
public:
    // The foot switch or pedal: the observer takes the active input's point.
    virtual void TakePoint() = 0;
};

class IGVLHubToolPane : public IGVLHubPane
{
public:
    virtual void SelectToolByID(const CLQGUID& toolId) = 0;
};

class IGVLHubStatusPane
{
public:
    virtual ~IGVLHubStatusPane() = default;
    virtual void ShowProgramSteps(CGEProgramBase* program) = 0;
    virtual void ShowCurrentStep() = 0;
    // Closes the pane and clears its rows.
    virtual void CloseStatus() = 0;
};

class IGVLHubDiagramPane : public IGVLHubPane
{
public:
    // Whether the pane has its window: a refresh is posted only then.
    virtual bool HasWindow() = 0;
    // Queued on the pane's window with lParam 0.
    virtual void Post(UINT message, WPARAM wParam) = 0;
    virtual void SetModified(BOOL modified) = 0;
    // Refits the diagram display to the measures (recomputing them when asked).
    virtual void FitDiagram(BOOL recompute) = 0;
    // Unselects every object of the diagram display and repaints it.
    virtual void UnSelectObjects() = 0;
};

class IGVLHubDROPane
{
public:
    virtual ~IGVLHubDROPane() = default;
    virtual void FillPCSList() = 0;
    virtual void UpdateUnitCaption() = 0;
};

class IGVLHubFocusPane
{
public:
    virtual ~IGVLHubFocusPane() = default;
    virtual void RefreshFocusText(BOOL recompute) = 0;
};

class IGVLHubHistoryPane
{
public:
    virtual ~IGVLHubHistoryPane() = default;
    // A row for a step the step list has just taken.
    virtual void AddActionRow(CLQAction* action) = 0;
};

class IGVLHubResultExport
{
public:
    virtual ~IGVLHubResultExport() = default;
    virtual void AddMeasureResults(CGEMeasureBase* measure) = 0;
    virtual void AddProgramResults(CGEProgramBase* program) = 0;
    virtual void RefreshResults() = 0;
    virtual void SelectMeasures(CLQGUIDArray* ids) = 0;
    // Unselects every result row.
    virtual void UnselectAll() {}
    virtual void DeleteSelectedResults(BOOL ask) = 0;
    virtual void ClearResults() = 0;
    virtual void SendToExcel(CLQReportSettingProperty* setting) = 0;
    // Writes the results as CSV to the path (the caller has checked it): 0 when nothing was written.
    virtual int SaveAsCSV(const CString& path, CLQReportSettingProperty* setting) = 0;
};

class IGVLHubStageMonitor
{
public:
    virtual ~IGVLHubStageMonitor() = default;
    virtual void RefreshDRO() = 0;
    virtual void SetDecimals(int decimals, int minIntegerPlaces) = 0;
};

// What the hub asks of the main frame and its image windows.
class IGVLHubFrame
{
public:
    virtual ~IGVLHubFrame() = default;
    virtual bool HasWindow() = 0;
    // The live image window re-evaluates its live-response input on the current frame.
    virtual void ReevaluateLiveInput() = 0;
    // The active image window synchronises its live copies of measured objects (argument 0).
    virtual void SyncLiveCopies() = 0;
    virtual void PrintImages() = 0;
    // A replayed input was placed: the live image window goes into input mode (2, state 3) with the input
    // objects as its active graphic manager.
    virtual void ArmLiveInput() = 0;
    // The calibration changed: the calibration selectors refilled.
    virtual void CalibrationChanged() = 0;
    // After a calibration change: the live image window's active input searches again on the new scale,
    // the window is repainted and its chart takes the active calibration's scale; nothing without a live
    // window.
    virtual void RefreshLiveCalibration() = 0;
    // The calibration window closed: selectors refilled, the live window's managers shown and its mode,
    // the frame's image mode, bars and layout restored.
    virtual void CalibrationWindowClosed() = 0;
};

struct GVLHubLinks
{
    IGVLHubFrame* frame = nullptr;
    IGVLHubObserverPane* observer = nullptr;
    IGVLHubToolPane* inputTools = nullptr;
    IGVLHubToolPane* measureTools = nullptr;
    IGVLHubToolPane* partProgramTools = nullptr;
    IGVLHubStatusPane* status = nullptr;
    IGVLHubDiagramPane* diagram = nullptr;
    IGVLHubDROPane* dro = nullptr;
    IGVLHubFocusPane* focus = nullptr;
    IGVLHubHistoryPane* history = nullptr;
    IGVLHubResultExport* results = nullptr;
    IGVLHubStageMonitor* stageMonitor = nullptr;
};
