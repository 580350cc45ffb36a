#pragma once
// The diagram pane: the drawing surface of the engine's measure objects with two tool bars, "Diagram"
// (string 415: the diagram commands of tool bar 136, then a button per shown alignment tool) and
// "Construct" (string 416: a button per shown construction, then relation tool), whose layout it keeps
// under "CommandBarLayouts\DIAGRAM_COMMAND_BARS_VERSION_1.2". It keeps the diagram as a document: a
// name, a modified flag, new, open, save, save as, clear, and the DXF exchange.

#include <quendalpanes/CGVLDiagramDisplayWnd.h>

#include <lquiex/CLQDockingFrame.h>

#include <lqui/LQUiCommandBars.h>

#include <mfc/CString.h>

#include <functional>

class CGEMeasurePtrArray;
class CGETool;
class CGEToolManager;
class CLQGUID;
class LQUiToolBar;

class CGVLDiagramWnd : public CLQDockingFrame
{
    DECLARE_DYNCREATE(CGVLDiagramWnd)

public:
    // Tool bar 136 is the "Diagram" bar; the "Construct" bar has id 137.
    static constexpr UINT kDiagramBarId = 136;
    static constexpr UINT kConstructBarId = 137;
    static constexpr UINT kDiagramBarTitle = 415;
    static constexpr UINT kConstructBarTitle = 416;
    static constexpr UINT kAccelerators = 110;
    static constexpr const char* kCommandBarsSection = "CommandBarLayouts\\DIAGRAM_COMMAND_BARS_VERSION_1.2";

    static constexpr UINT ID_NEW_DIAGRAM = 1400;
    static constexpr UINT ID_EXPORT_DXF = 1404;
    static constexpr UINT ID_HAND_TOOL = 1405;
    static constexpr UINT ID_ZOOM_IN = 1406;
    static constexpr UINT ID_ZOOM_OUT = 1408;
    static constexpr UINT ID_ZOOM_FIT = 1409;
    static constexpr UINT ID_REVOKE_SELECTION = 1410;
    static constexpr UINT ID_EXPORT_TO_IMAGE = 1411;
    static constexpr UINT ID_SELECTIVE_EXPORT_TO_IMAGE = 1412;
    static constexpr UINT ID_IMPORT_DXF = 1457;
    static constexpr UINT ID_EDIT_DELETE = 1220;
    static constexpr UINT ID_EDIT_DELETE_ALL = 1221;
    static constexpr UINT kFirstAlignTool = 1640;
    static constexpr UINT kLastAlignTool = 1669;
    static constexpr UINT kFirstConstructTool = 1670;
    static constexpr UINT kLastConstructTool = 1699;
    static constexpr UINT kFirstRelationTool = 1700;
    static constexpr UINT kLastRelationTool = 1729;

    static constexpr UINT kNewDiagramString = 495;
    static constexpr UINT kDeleteQuestion = 494;
    static constexpr UINT kAlignQuestion = 533;
    static constexpr UINT kNoCalibrationString = 546;
    static constexpr UINT kSaveFailedString = 24710;
    static constexpr UINT kReadFailedString = 24711;
    static constexpr UINT kDXFReadFailedString = 24712;
    static constexpr UINT kDXFWriteFailedString = 24713;

    CGVLDiagramWnd();
    ~CGVLDiagramWnd() override;
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CGVLDiagramWnd); }

    CGVLDiagramDisplayWnd& GetDisplayWnd() { return m_wndDisplay; }
    LQUiCommandBars& GetCommandBars() { return m_commandBars; }
    // The "Diagram" (0) and "Construct" (1) tool bar; null before creation (the second also while no
    // construction or relation tool is shown).
    LQUiToolBar* GetToolBar(int index) const;
    // The main frame's layout lock: TRUE lets the user move and close the bars, FALSE fixes them.
    void SetToolBarsUnlocked(BOOL unlocked);
    BOOL AreToolBarsUnlocked() const { return m_bBarsUnlocked; }
    // The tool bars' layout below the root key; FALSE when none is stored or it does not parse. The
    // pane loads it when created and saves it when destroyed.
    BOOL LoadCommandBars(const CString& rootKey);
    BOOL SaveCommandBars(const CString& rootKey) const;

    // The buttons of the shown tools again, after the tool manager's list changed.
    void RebuildAlignTools();
    void RebuildConstructTools();

    // Document commands. A modified diagram asks question 494 before new and open; anything but Yes
    // keeps everything.
    void NewDiagram();
    // Every program, result, recorded step and live copy goes without a question; a new name; the tool
    // the operator had chosen stays armed.
    void ClearDiagram();
    // Empty path: asks with the diagram-file dialog. The file is read whole first: only a good file
    // replaces the current diagram; a bad one is reported and changes nothing.
    void OpenDiagram(const CString& path);
    // A new diagram, or one whose path names a DXF drawing, asks for a path. FALSE when cancelled or not
    // written (reported; the diagram stays modified and an older file whole).
    BOOL SaveDiagram();
    // Always asks for the path.
    void SaveDiagramAs();
    // The stage navigator's tasks these start.
    static constexpr int kNavigatorExportTask = 0;
    static constexpr int kNavigatorImportTask = 1;
    // Without an active calibration message 546 and nothing else. Then the stage navigator's alignment
    // for the export (import) task, whose ALIGN calls ExportDXF (ImportDXF) with the axis angle; without a
    // navigator the export (import) runs at once at angle 0.
    void ShowDXFExport();
    void ShowDXFImport();
    // Asks for a DXF path and writes every finished measure there, each point turned by the angle.
    void ExportDXF(double angle);
    // Asks for a DXF file and checks it is a drawing first: cancel, or a bad file (reported), leaves the
    // diagram as it is. Then the diagram is cleared and the drawing imported; the last DXF path is kept
    // only after a good import. The navigator gets the drawing's preview (WM_COPYDATA) during the import.
    void ImportDXF(double angle);
    // The same with the last DXF path and no dialog.
    void ReimportDXF(double angle);

    void ZoomIn();
    void ZoomOut();
    void ZoomFit();
    void RevokeSelection();
    // The finished measure objects into the active image window (all, or the selected ones).
    void ExportToImage(BOOL selectedOnly);
    // The selected measures and their results, through the result export manager.
    void DeleteSelectedResults();

    // Tool buttons: a coordinate system (after the question 533), constructions or relations from the
    // selected measures, reported to the notification hub.
    void OnAlignTool(UINT commandId);
    void OnConstructTool(UINT commandId);
    void OnRelationTool(UINT commandId);

    // The measure-object manager holds a finished object / has a selected one.
    BOOL HasObjects();
    BOOL HasSelectedObject();
    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL modified) { m_bModified = modified; }
    CString GetDiagramPath() const { return m_strDiagramPath; }
    CString GetLastDXFPath() const { return m_strLastDXFPath; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void RegisterCommands();
    LQUiToolBar* EnsureConstructBar();
    // Appends a button per shown tool of the manager; the first starts a group when asked.
    void AddToolButtons(LQUiToolBar* bar, CGEToolManager& tools, BOOL firstBeginsGroup);
    void AddAlignTools();
    void AddConstructTools();
    void AddRelationTools();
    void RemoveToolButtons(LQUiToolBar* bar, UINT first, UINT last);
    void LayoutChanged();
    void MakeNewDiagramName();
    // Everything ClearDiagram empties; the id of the program that was active (empty for none).
    CLQGUID ClearWithoutTool();
    void Refit();
    // Asks the question of a modified diagram; TRUE to go on.
    BOOL ConfirmDiscard();
    // Deletes the live copies of the diagram's objects in the image window.
    static void DeleteLiveCopies(class CGVLImageWnd* image);
    BOOL ImportFrom(const CString& path, double angle);
    // A construction or relation tool: the created measures join the diagram, then the hub hears of them.
    void RunCreationTool(const CGETool* tool, UINT message,
                         const std::function<int(const CLQGUID&, CGEMeasurePtrArray&)>& create);

    CGVLDiagramDisplayWnd m_wndDisplay;
    LQUiCommandBars m_commandBars;
    BOOL m_bBarsUnlocked = TRUE;
    BOOL m_bModified = FALSE;
    CString m_strDiagramPath;
    int m_nNewDiagramCounter = 0;
    CString m_strLastDXFPath;
};
