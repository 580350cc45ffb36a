#pragma once
// What the input, measure and part-program panes share: a task panel with one group of 32 x 32 icon
// items, one per shown tool of the pane's engine tool manager in the manager's order, each item's id
// being the tool's command id. The pane keeps clones of the shown tools; the manager keeps its own.

#include <quendalpanes/CGVLPaneWnd.h>

#include <gaugeengine/CGEToolPtrArray.h>

#include <lqdata/CLQGUID.h>

class CGETool;
class CGEToolManager;
class LQUiTaskPanel;
class LQUiTaskPanelGroup;

class CGVLToolPaneWnd : public CGVLPaneWnd
{
    DECLARE_DYNAMIC(CGVLToolPaneWnd)

public:
    // The values in which the three panes differ.
    struct Traits
    {
        UINT panelId;
        UINT groupId;
        // The current command at construction.
        UINT initialCommand;
        // Chosen for a tool id the pane does not list.
        UINT fallbackCommand;
        UINT changeMessage;
        int theme;
        bool tooltips;
    };

    ~CGVLToolPaneWnd() override;

    // Makes the task panel (the pane's control id, owned by the parent so that its item notifications
    // go there) with the one group of the manager's shown tools; null when the panel cannot be made;
    // the pane itself when its window exists already.
    CWnd* Create(CWnd* parent) override;
    // Refills the group from the tool manager; nothing before Create.
    void RebuildTools();
    // The item of the old command shown unselected, the new one selected; the current command stays.
    void HighlightTool(UINT oldCommandId, UINT newCommandId);
    // Chooses a tool by its command id; nothing before Create or for an id the pane does not show.
    virtual void SelectTool(UINT commandId) = 0;
    // By tool id: a listed tool's command, else the pane's fallback command; the null id clears the
    // highlight and keeps the current command.
    void SelectToolByID(const CLQGUID& toolId);
    UINT GetCurrentCommandId() const { return m_nCurrentCommand; }
    // Null before Create.
    LQUiTaskPanel* GetTaskPanel() const { return m_pTaskPanel; }
    // The pane's own clones, in item order.
    const CGEToolPtrArray& GetTools() const { return m_tools; }
    // The pane's clone with that command id; null when the pane does not list it.
    CGETool* FindListedTool(UINT commandId) const;
    const Traits& GetTraits() const { return m_traits; }
    virtual CGEToolManager& GetToolManager() const = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    explicit CGVLToolPaneWnd(const Traits& traits);

    // The first steps of every SelectTool: the listed tool of the id, highlighted and made current;
    // null (nothing changed) before Create or for an id the pane does not list.
    CGETool* BeginSelect(UINT commandId);
    // After the null id cleared the highlight.
    virtual void OnSelectionCleared() {}
    void OnSize(UINT type, int cx, int cy) override;

    UINT m_nCurrentCommand;

private:
    Traits m_traits;
    LQUiTaskPanel* m_pTaskPanel = nullptr;
    LQUiTaskPanelGroup* m_pGroup = nullptr;
    CGEToolPtrArray m_tools;
};
