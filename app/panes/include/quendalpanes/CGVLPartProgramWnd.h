#pragma once
// The part-program tool pane: the part-program tools in a task panel (control 1512). Choosing a tool
// creates and starts its part program.

#include <quendalpanes/CGVLToolPaneWnd.h>

class CGVLPartProgramWnd : public CGVLToolPaneWnd
{
    DECLARE_DYNCREATE(CGVLPartProgramWnd)

public:
    CGVLPartProgramWnd();
    ~CGVLPartProgramWnd() override;
    static constexpr UINT kPanelId = 1512;

    void SelectTool(UINT commandId) override;
    // The engine's program property dialog for the tool's program.
    void ShowProgramProperty(UINT commandId);
    // Deletes a part program and its tool.
    void DeleteProgramTool(UINT commandId);
    // Creates and starts the part program of that tool id.
    void StartPartProgram(const CLQGUID& toolId);
    CGEToolManager& GetToolManager() const override;

protected:
    // The part-program status pane closes with the selection.
    void OnSelectionCleared() override;
};
