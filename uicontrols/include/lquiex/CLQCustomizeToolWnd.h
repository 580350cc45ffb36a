#pragma once
// The "Customize Tools" page: the tools shown on the tool palette (left panel) and the hidden tools
// (right panel); tools move between them with the move buttons or by drag and drop, and the shown
// tools are reordered with the panel's move-up and move-down buttons. In add-left-only mode the hidden
// panel is a catalogue: moving left copies a tool to the shown panel once, moving right only removes.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQCustomizeTaskPanel.h>
#include <lquiex/CLQPreferencePage.h>

#include <mfc/CArray.h>

class CImageList;
class CLQDrawButton;

class LQUIEX_EXPORT CLQCustomizeToolWnd : public CLQPreferencePage
{
    DECLARE_DYNAMIC(CLQCustomizeToolWnd)

public:
    static constexpr UINT IDD = 17530;
    static constexpr UINT IDC_INSTRUCTION = 17531;
    static constexpr UINT IDC_SHOW_FRAME = 17532;
    static constexpr UINT IDC_HIDE_FRAME = 17533;
    static constexpr UINT IDC_SHOW_PANEL = 17534;
    static constexpr UINT IDC_HIDE_PANEL = 17535;
    static constexpr UINT IDC_MOVE_LEFT = 17536;
    static constexpr UINT IDC_MOVE_RIGHT = 17537;

    explicit CLQCustomizeToolWnd(CWnd* parent = nullptr);
    ~CLQCustomizeToolWnd() override;

    using CLQPreferencePage::Create;
    // From the library's own template.
    BOOL Create(CWnd* parent) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Both panels' icons under their command ids (each panel its own first), and their settings.
    void InitCustomizePanel(CImageList* showImages, const CUIntArray& showIds, CImageList* hideImages,
                            const CUIntArray& hideIds);
    // FALSE when the panel has a group of that id already.
    BOOL AddGroupToShowPanel(UINT groupId);
    BOOL AddGroupToHidePanel(UINT groupId);
    // The new item; null when the group does not exist.
    LQUiTaskPanelItem* AddLinkItemToShowGroup(UINT groupId, UINT itemId, int image);
    LQUiTaskPanelItem* AddLinkItemToHideGroup(UINT groupId, UINT itemId, int image);
    BOOL ExpandHideGroup(UINT groupId);
    CLQCustomizeTaskPanel* GetShowCommandPanel() { return &m_showPanel; }
    CLQCustomizeTaskPanel* GetHideCommandPanel() { return &m_hidePanel; }
    CArray<CLQCustomizeToolItemID>* GetShowItemIDArray() { return m_showPanel.GetCustomToolItemIDArray(); }
    CArray<CLQCustomizeToolItemID>* GetHideItemIDArray() { return m_hidePanel.GetCustomToolItemIDArray(); }
    void SetBackgroundColor(COLORREF colour);
    void SetAddLeftOnly(BOOL addLeftOnly);
    BOOL IsAddLeftOnly() const { return m_bAddLeftOnly; }
    CLQDrawButton* GetMoveRightButton() const { return m_pMoveRight; }
    CLQDrawButton* GetMoveLeftButton() const { return m_pMoveLeft; }

    // Removes every group of both panels.
    virtual void ResetCustomizeControl();

    // Commands 17537 and 17536.
    void OnMoveRight();
    void OnMoveLeft();
    // LQUXM_TASKPANEL_MODIFIED: the page is modified; 0.
    LRESULT OnTaskpanelModified(WPARAM wParam, LPARAM lParam);

protected:
    int OnCreate(CREATESTRUCT* createStruct) override;
    // Binds the template's move buttons and frames.
    using CLQPreferencePage::DoDataExchange;
    void DoDataExchange();

private:
    static BOOL AddGroup(CLQCustomizeTaskPanel& panel, UINT groupId);
    static LQUiTaskPanelItem* AddLinkItem(CLQCustomizeTaskPanel& panel, UINT groupId, UINT itemId, int image);

    CLQDrawButton* m_pMoveRight = nullptr;
    CLQDrawButton* m_pMoveLeft = nullptr;
    CWnd* m_pShowFrame = nullptr;
    CWnd* m_pHideFrame = nullptr;
    CLQCustomizeTaskPanel m_showPanel;
    CLQCustomizeTaskPanel m_hidePanel;
    BOOL m_bAddLeftOnly = FALSE;
};
