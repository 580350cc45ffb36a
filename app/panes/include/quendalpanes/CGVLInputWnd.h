#pragma once
// The input tool pane: the input tools in a task panel (control 1510).

#include <quendalpanes/CGVLPaneWnd.h>

#include <lqdata/CLQGUID.h>

class LQUiTaskPanel;

class CGVLInputWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLInputWnd)

public:
    CGVLInputWnd();
    ~CGVLInputWnd() override;
    static constexpr UINT kPanelId = 1510;

    // Makes the task panel (the pane's control id) with the one group of the manager's shown tools; null
    // when the panel cannot be made; the pane itself when its window exists already.
    CWnd* Create(CWnd* parent) override;
    // Refills the group from the tool manager.
    void RebuildTools();
    // The item of the old command shown unselected, the new one selected; the current command stays.
    void HighlightTool(UINT oldCommandId, UINT newCommandId);
    // Chooses and arms a tool by its command id; nothing for an id the pane does not show.
    void SelectTool(UINT commandId);
    // By tool id; the null id clears the highlight.
    void SelectToolByID(const CLQGUID& toolId);
    UINT GetCurrentCommandId() const { return m_nCurrentCommand; }
    // Null before Create.
    LQUiTaskPanel* GetTaskPanel() const { return m_pTaskPanel; }
    // Selects and arms the input tool of that tool id (SelectToolByID).
    void ArmInputTool(const CLQGUID& toolId) { SelectToolByID(toolId); }
    // The modal property dialog of an input tool; 0: the current tool.
    void ShowToolProperty(UINT commandId);

private:
    LQUiTaskPanel* m_pTaskPanel = nullptr;
    UINT m_nCurrentCommand = 0;
};
