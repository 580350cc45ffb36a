#pragma once
// The measure tool pane: the measure tools in a task panel (control 1511). Choosing a tool creates and
// activates its measure program.

#include <quendalpanes/CGVLToolPaneWnd.h>

class CGVLMeasureWnd : public CGVLToolPaneWnd
{
    DECLARE_DYNCREATE(CGVLMeasureWnd)

public:
    CGVLMeasureWnd();
    ~CGVLMeasureWnd() override;
    static constexpr UINT kPanelId = 1511;
    // The message box after the current tool's information was edited.
    static constexpr UINT kCurrentToolEditedString = 542;

    void SelectTool(UINT commandId) override;
    // The engine's program property dialog for the tool's program.
    void ShowProgramProperty(UINT commandId);
    // Deletes a user program and its tool; built-in ones stay.
    void DeleteProgramTool(UINT commandId);
    // Makes the tool of that command current again so that it picks up changed default styles.
    void RearmCurrentTool(UINT commandId);
    CGEToolManager& GetToolManager() const override;
};
