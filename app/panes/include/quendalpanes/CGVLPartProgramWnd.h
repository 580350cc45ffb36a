#pragma once
// The part-program tool pane: the part-program tools in a task panel (control 1512).

#include <quendalpanes/CGVLPaneWnd.h>

#include <lqdata/CLQGUID.h>

class LQUiTaskPanel;

class CGVLPartProgramWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLPartProgramWnd)

public:
    CGVLPartProgramWnd();
    ~CGVLPartProgramWnd() override;
    static constexpr UINT kPanelId = 1512;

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
    // The engine's program property dialog for the tool's program.
    void ShowProgramProperty(UINT commandId);
    // Deletes a user program and its tool; built-in ones stay.
    void DeleteProgramTool(UINT commandId);
    // Creates and starts the part program of that tool id.
    void StartPartProgram(const CLQGUID& toolId);

private:
    LQUiTaskPanel* m_pTaskPanel = nullptr;
    UINT m_nCurrentCommand = 0;
};
