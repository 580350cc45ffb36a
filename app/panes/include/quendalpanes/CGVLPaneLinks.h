#pragma once
// How the panes reach one another and the frame that owns them. The frame sets the hooks it offers; a
// hook left empty does nothing. Each pane kind registers its latest object, so the tool panes find the
// others without knowing the frame.

#include <lqdata/CLQGUID.h>

#include <win32/Types.h>

#include <functional>

class CGEMeasureBase;
class CGVLDiagramWnd;
class CLQGUIDArray;
class CGVLInputWnd;
class CGVLMeasureWnd;
class CGVLPartProgramStatusWnd;
class CGVLPartProgramWnd;
class CWnd;

struct CGVLPaneHooks
{
    // An input tool was armed: the frame's "Input Mode" arms it again.
    std::function<void(const CLQGUID& toolId)> inputToolArmed;
    // Brings the docking pane of that id to the front.
    std::function<void(UINT paneId)> showPane;
    // Closes the docking pane of the part-program status.
    std::function<void()> closePartProgramStatus;
    // Repaints the diagram's drawing surface.
    std::function<void()> repaintDiagram;
    // Plays the confirmation sound of a taken point when the program's sound setting is on.
    std::function<void()> playConfirmSound;
    // Empties the result windows (the result export manager's ClearResults).
    std::function<void()> clearResults;
    // The stage navigator dialog that runs the DXF alignment; null for none.
    std::function<CWnd*()> navigatorDialog;
    // The navigator's picture control, whose DC the drawing's preview is made for; null for none.
    std::function<CWnd*()> navigatorView;
    // Starts the navigator's alignment for task 0 (DXF export) or 1 (DXF import), shown and in front.
    std::function<void(CWnd* navigator, int task)> startAlignment;

    // The diagram's selection mirrored into the result windows (shape ids, in selection order), and its
    // Delete key: the result export manager's SelectMeasures, UnselectMeasures and
    // DeleteSelectedResults(FALSE).
    std::function<void(const CLQGUIDArray& shapeIds)> selectMeasures;
    std::function<void(const CLQGUIDArray& shapeIds)> unselectMeasures;
    std::function<void()> deleteSelectedResults;

    // The diagram pane's document: the result export manager's AddMeasureResults, RefreshResults and
    // GetResultCount, and the history pane's DeleteAllSteps (without it the step list is emptied).
    std::function<void(CGEMeasureBase* measure)> addMeasureResults;
    std::function<void()> refreshResults;
    std::function<int()> resultCount;
    std::function<void()> deleteAllSteps;
};

class CGVLPaneLinks
{
public:
    static void SetHooks(CGVLPaneHooks hooks);
    static CGVLPaneHooks& Hooks();

    static void InputToolArmed(const CLQGUID& toolId);
    static void ShowPane(UINT paneId);
    // Closes the part-program status pane and empties its list (only closes its docking pane while no
    // status pane exists).
    static void ClosePartProgramStatus();
    // Only the docking pane of the status: what the status pane's own CloseStatus uses.
    static void CloseStatusDockingPane();
    static void RepaintDiagram();
    static void ClearResults();
    static void PlayConfirmSound();
    static void SelectMeasures(const CLQGUIDArray& shapeIds);
    static void UnselectMeasures(const CLQGUIDArray& shapeIds);
    // FALSE when nobody deletes results (no hook).
    static BOOL DeleteSelectedResults();
    static void AddMeasureResults(CGEMeasureBase* measure);
    static void RefreshResults();
    // 0 without the hook.
    static int GetResultCount();
    static void DeleteAllSteps();
    // Null without the hooks.
    static CWnd* GetNavigatorDialog();
    static CWnd* GetNavigatorView();
    // FALSE when there is no navigator to start (no dialog or no hook).
    static BOOL StartAlignment(int task);

    // The latest pane of each kind, null when there is none (a pane leaves when destroyed). Registering
    // a tool pane also lets the tool-state record select tools on the registered panes.
    static CGVLInputWnd* GetInputPane();
    static CGVLMeasureWnd* GetMeasurePane();
    static CGVLPartProgramWnd* GetPartProgramPane();
    static CGVLPartProgramStatusWnd* GetPartProgramStatusPane();
    static void Register(CGVLInputWnd* pane);
    static void Register(CGVLMeasureWnd* pane);
    static void Register(CGVLPartProgramWnd* pane);
    static void Register(CGVLPartProgramStatusWnd* pane);
    static void Unregister(const void* pane);
};
