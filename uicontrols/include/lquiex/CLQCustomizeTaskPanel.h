#pragma once
// A task panel of tool icons for the tool customisation page, with optional move-up and move-down
// buttons at its top right. Its parent gets LQUXM_TASKPANEL_MODIFIED after a drop into the panel and
// after a move changed the order.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQCustomizeToolItemID.h>

#include <lqui/LQUiTaskPanel.h>

#include <mfc/CArray.h>

#include <memory>

class CLQDrawButton;

class LQUIEX_EXPORT CLQCustomizeTaskPanel : public LQUiTaskPanel
{
    DECLARE_DYNAMIC(CLQCustomizeTaskPanel)

public:
    static constexpr UINT IDC_MOVE_UP = 21054;
    static constexpr UINT IDC_MOVE_DOWN = 21055;

    explicit CLQCustomizeTaskPanel(int moveButtons = TRUE);
    ~CLQCustomizeTaskPanel() override;

    // The first group, in order of addition through AddGroupToList, that is expanded; null for none.
    LQUiTaskPanelGroup* GetExpandedGroup() const;
    // Refills the item id array from the expanded group (display order); the count, -1 without one.
    int ResetItemArray();
    // The item id array after ResetItemArray.
    CArray<CLQCustomizeToolItemID>* GetCustomToolItemIDArray();

    // The groups added through the page, in order of addition.
    void AddGroupToList(LQUiTaskPanelGroup* group) { m_groupList.Add(group); }
    const CArray<LQUiTaskPanelGroup*>& GetGroupList() const { return m_groupList; }
    void RemoveAllFromList() { m_groupList.RemoveAll(); }

    void SetAcceptDrops(BOOL accept) { m_bAcceptDrops = accept; }
    BOOL IsAcceptDrops() const { return m_bAcceptDrops; }
    void SetAllowDuplicates(BOOL allow) { m_bAllowDuplicates = allow; }
    BOOL IsAllowDuplicates() const { return m_bAllowDuplicates; }
    // Takes effect at creation.
    void SetMoveButtons(BOOL moveButtons) { m_bMoveButtons = moveButtons; }
    BOOL HasMoveButtons() const { return m_bMoveButtons; }
    CLQDrawButton* GetMoveUpButton() const { return m_moveUp.get(); }
    CLQDrawButton* GetMoveDownButton() const { return m_moveDown.get(); }

    // Commands 21054 and 21055: every selected item moves one place (the first never up, the last never
    // down); the parent is told when anything moved.
    void OnMoveUp();
    void OnMoveDown();

    DWORD OnDragOver(const QMimeData* data, DWORD keyState, CPoint point) override;
    BOOL OnDrop(const QMimeData* data, DWORD effect, CPoint point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void NotifyModified();

    BOOL m_bAcceptDrops = TRUE;
    BOOL m_bAllowDuplicates = TRUE;
    BOOL m_bMoveButtons;
    std::unique_ptr<CLQDrawButton> m_moveUp;
    std::unique_ptr<CLQDrawButton> m_moveDown;
    CArray<LQUiTaskPanelGroup*> m_groupList;
    CArray<CLQCustomizeToolItemID> m_itemIDs;
};
