#pragma once
// The diagram pane: the engine's measure objects as a drawing, with its own two tool bars "Diagram"
// (string 415) and "Construct" (string 416), whose layout it keeps under
// "CommandBarLayouts\DIAGRAM_COMMAND_BARS_VERSION_1.2".

#include <quendalpanes/CGVLPaneWnd.h>

#include <lqui/LQUiCommandBars.h>

class LQUiToolBar;

class CGVLDiagramWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLDiagramWnd)

public:
    static constexpr UINT kDiagramBarId = 415;
    static constexpr UINT kConstructBarId = 416;
    static constexpr const char* kCommandBarsSection = "CommandBarLayouts\\DIAGRAM_COMMAND_BARS_VERSION_1.2";

    CGVLDiagramWnd();
    ~CGVLDiagramWnd() override;
    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CGVLDiagramWnd); }

    // Also makes the two tool bars.
    CWnd* Create(CWnd* parent) override;
    LQUiCommandBars& GetCommandBars() { return m_commandBars; }
    // The first ("Diagram") and second ("Construct") tool bar; null before Create.
    LQUiToolBar* GetToolBar(int index) const;
    // Each tool bar: gripper and closable when allowed, neither otherwise.
    void ApplyLayoutLock(BOOL allowed);
    BOOL AreBarsAllowed() const { return m_bBarsAllowed; }
    // The tool bars' layout below the root key; FALSE when none is stored or it does not parse.
    BOOL LoadCommandBars(const CString& rootKey);
    BOOL SaveCommandBars(const CString& rootKey) const;

    static constexpr UINT kNewDiagramString = 495;
    static constexpr UINT kDeleteQuestion = 494;
    static constexpr UINT kNoCalibrationString = 546;
    static constexpr UINT kSaveFailedString = 24710;
    static constexpr UINT kReadFailedString = 24711;

    // The diagram as a document: the measures of the program logic manager, a name ("New Diagram - %d"
    // until saved or opened) and a modified flag.
    // After the question 494 (only when modified): every program and result goes, and the active
    // program's tool is armed again.
    void NewDiagram();
    // The same question when modified; an empty path asks with the diagram-file dialog. A file that
    // cannot be read is reported and changes nothing.
    void OpenDiagram(const CString& path);
    // A new diagram asks for a path. FALSE when cancelled or when the file could not be written (then
    // reported; the diagram stays modified and the old file whole).
    BOOL SaveDiagram();
    // Always asks for the path.
    void SaveDiagramAs();
    // The diagram file itself: written through a temporary file; FALSE with a message when it fails.
    BOOL WriteDiagram(const CString& path);
    // FALSE with a message when the file is missing or not a diagram; the diagram is left as it was.
    BOOL ReadDiagram(const CString& path);
    // Without an active calibration message 546; with one the stage navigator's alignment for the DXF
    // export (task 0) or import (task 1).
    void ExportDXF();
    void ImportDXF();
    void ZoomIn();
    void ZoomOut();
    void ZoomFit();
    void UnselectAll();
    // The drawing holds objects / has a selected one / changed since it was saved.
    BOOL HasObjects();
    BOOL HasSelectedObject();
    BOOL IsModified();
    void SetModified(BOOL modified) { m_bModified = modified; }
    CString GetDiagramPath() const { return m_strDiagramPath; }
    // Deletes the selected measures and their results.
    void DeleteSelectedResults(int withResults, int flags);
    // Every program and result goes without a question; the active program's tool is armed again.
    void ClearResults(int flags);

    // Measures changed since the drawing was refreshed.
    BOOL m_bChanged = FALSE;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void MakeNewDiagramName();
    // Steps of a new diagram after the question.
    void ClearDiagram();
    // Asks the question of a modified diagram; TRUE to go on.
    BOOL ConfirmDiscard();
    void StartDXF(int task);

    LQUiCommandBars m_commandBars;
    BOOL m_bBarsAllowed = TRUE;
    BOOL m_bModified = FALSE;
    CString m_strDiagramPath;
    int m_nNewDiagramCounter = 0;
};
