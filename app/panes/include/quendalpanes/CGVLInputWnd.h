#pragma once
// The input tool pane: the input tools in a task panel (control 1510). Choosing a tool arms it on the
// live image window, else on the engine's input-object manager.

#include <quendalpanes/CGVLToolPaneWnd.h>

class CGVLInputWnd : public CGVLToolPaneWnd
{
    DECLARE_DYNCREATE(CGVLInputWnd)

public:
    CGVLInputWnd();
    ~CGVLInputWnd() override;
    static constexpr UINT kPanelId = 1510;
    // The frame's command that switches the image window into annotation mode (the selector tool).
    static constexpr UINT kAnnotationModeCommand = 1271;

    // Highlights the tool, stores it as the chosen input tool and arms it; the selector tool switches
    // the image window into annotation mode instead.
    void SelectTool(UINT commandId) override;
    // Selects and arms the input tool of that tool id (SelectToolByID).
    void ArmInputTool(const CLQGUID& toolId) { SelectToolByID(toolId); }
    // The modal property dialog of an input tool; 0: the current tool.
    void ShowToolProperty(UINT commandId);
    CGEToolManager& GetToolManager() const override;
};
