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

    // The drawing's commands as far as its shell goes.
    void NewDiagram();
    // An empty path asks for one.
    void OpenDiagram(const CString& path);
    void SaveDiagram();
    void SaveDiagramAs();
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
    // Deletes the selected measures and their results.
    void DeleteSelectedResults(int withResults, int flags);
    void ClearResults(int flags);

    // Measures changed since the drawing was refreshed.
    BOOL m_bChanged = FALSE;

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    LQUiCommandBars m_commandBars;
    BOOL m_bBarsAllowed = TRUE;
};
