#pragma once
// The kit's task panel: a vertical list of collapsible groups of clickable items, painted with QPainter.
// It tracks the hot item (under the mouse), the focused item and the pressed item; a click on an item
// tells the owner (else the parent) with message 0x8A18, wParam 1 and the item in lParam, a right click
// with wParam 2. A click on a group caption toggles the group.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CObject.h>
#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CString.h>

#include <memory>
#include <vector>

class LQUiTaskPanel;
class LQUiTaskPanelGroup;

constexpr UINT LQUI_TASKPANEL_NOTIFY = 0x8A18;
constexpr WPARAM LQUI_TPN_CLICK = 1;
constexpr WPARAM LQUI_TPN_RCLICK = 2;

// The part of the common tool-information record that hit tests fill.
struct TOOLINFO
{
    UINT cbSize = sizeof(TOOLINFO);
    UINT uFlags = 0;
    HWND hwnd = nullptr;
    UINT_PTR uId = 0;
    RECT rect{};
    HINSTANCE hinst = nullptr;
    // Allocated with calloc by the hit test; the tooltip machinery frees it.
    char* lpszText = nullptr;
    LPARAM lParam = 0;
};

class LQUILAYER_EXPORT LQUiTaskPanelItem : public CObject
{
public:
    LQUiTaskPanelItem() = default;
    ~LQUiTaskPanelItem() override = default;

    virtual bool IsGroup() const { return false; }
    UINT GetID() const { return m_id; }
    void SetID(UINT id) { m_id = id; }
    CString GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption);
    CString GetTooltip() const { return m_tooltip; }
    // Caption and tooltip from the string `id` ("caption\ntooltip"); nothing when there is none.
    void LoadTexts(UINT id);
    void SetTooltip(const CString& tooltip) { m_tooltip = tooltip; }
    // Link items and groups take the focus; text items do not.
    bool IsAcceptFocus() const { return m_acceptFocus; }
    void SetAcceptFocus(bool accept) { m_acceptFocus = accept; }
    int GetIconIndex() const { return m_icon; }
    void SetIconIndex(int icon) { m_icon = icon; }
    LQUiTaskPanel* GetTaskPanel() const { return m_panel; }
    LQUiTaskPanelGroup* GetItemGroup() const { return m_group; }
    // Panel coordinates, valid after the panel's layout.
    QRect GetItemRect() const { return m_rect; }

protected:
    friend class LQUiTaskPanel;
    friend class LQUiTaskPanelGroup;
    LQUiTaskPanel* m_panel = nullptr;
    LQUiTaskPanelGroup* m_group = nullptr;
    UINT m_id = 0;
    CString m_caption;
    CString m_tooltip;
    bool m_acceptFocus = true;
    int m_icon = -1;
    QRect m_rect;
};

class LQUILAYER_EXPORT LQUiTaskPanelGroup : public LQUiTaskPanelItem
{
public:
    explicit LQUiTaskPanelGroup(LQUiTaskPanel* panel = nullptr) { m_panel = panel; }

    bool IsGroup() const override { return true; }
    bool IsExpanded() const { return m_expanded; }
    // Expands or collapses through the panel (LQUiTaskPanel::ExpandGroup).
    virtual void SetExpanded(bool expanded);
    bool IsSpecialGroup() const { return m_special; }
    void SetSpecialGroup(bool special);

    // Appends an item; the group owns it.
    LQUiTaskPanelItem* AddLinkItem(UINT id, int icon = -1);
    LQUiTaskPanelItem* AddTextItem(const CString& text);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    LQUiTaskPanelItem* GetItem(int index) const;
    LQUiTaskPanelItem* FindItem(UINT id) const;
    bool RemoveItem(LQUiTaskPanelItem* item);

    // Hidden items take no space, are not drawn and cannot be hit.
    virtual bool IsItemVisible(const LQUiTaskPanelItem* item) const;
    // The items under a point of panel coordinates (a collapsed group hits nothing); null for none.
    virtual LQUiTaskPanelItem* HitTest(const QPoint& point, QRect* rect = nullptr) const;
    // Height of the visible items' area when expanded.
    virtual int OnCalcClientHeight() const;

protected:
    friend class LQUiTaskPanel;
    std::vector<std::unique_ptr<LQUiTaskPanelItem>> m_items;
    bool m_expanded = false;
    bool m_special = false;
};

// Whether a popup or a drag owns the mouse on this thread (then panels show no tooltips).
class LQUILAYER_EXPORT LQUiMouseManager
{
public:
    static bool IsMouseLocked();
    static void SetMouseLocked(bool locked);
};

class LQUILAYER_EXPORT LQUiTaskPanel : public CWnd
{
public:
    static constexpr int kCaptionHeight = 25;
    static constexpr int kItemHeight = 20;
    static constexpr int kMargin = 6;

    LQUiTaskPanel();
    ~LQUiTaskPanel() override;
    using CWnd::Create;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The owner receives the notifications; without one the parent does.
    void SetOwner(HWND owner) { m_owner = owner; }
    HWND GetOwner() const { return m_owner; }

    // Appends a group; its caption and tooltip come from the string `id` ("caption\ntooltip") when there
    // is one. The panel owns it. Null for a null group.
    LQUiTaskPanelGroup* AddGroup(UINT id, int icon = -1, LQUiTaskPanelGroup* group = nullptr);
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    LQUiTaskPanelGroup* GetAt(int index) const;
    LQUiTaskPanelGroup* FindGroup(UINT id) const;

    LQUiTaskPanelItem* GetHotItem() const { return m_hot; }
    LQUiTaskPanelItem* GetFocusedItem() const { return m_focused; }
    void SetFocusedItem(LQUiTaskPanelItem* item);
    LQUiTaskPanelItem* GetPressedItem() const { return m_pressed; }
    // The group or item under a point of panel coordinates.
    LQUiTaskPanelItem* HitTestItem(const QPoint& point) const;

    // Lays the groups out again.
    void Reposition(BOOL recalculate = TRUE);
    int GetScrollOffset() const { return m_scroll; }

    // Kit operations in this order.
    virtual void OnClick(LQUiTaskPanelItem* item);
    virtual void ExpandGroup(LQUiTaskPanelGroup* group, BOOL expand);
    virtual void OnDraw(QPainter& painter);
    virtual LRESULT NotifyOwner(WPARAM wParam, LPARAM lParam);
    virtual void OnItemRemoved(LQUiTaskPanelItem* item);

    // Tooltip support: 1 with the record filled for a tool, -1 for none.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const;

    // Message handlers; derived panels may replace them.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

protected:
    // Clears the pressed item (the mouse is released with it).
    void ClearPressed() { m_pressed = nullptr; }
    void InvalidatePanel() { update(); }

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::vector<LQUiTaskPanelItem*> FocusOrder() const;

    std::vector<std::unique_ptr<LQUiTaskPanelGroup>> m_groups;
    LQUiTaskPanelItem* m_hot = nullptr;
    LQUiTaskPanelItem* m_focused = nullptr;
    LQUiTaskPanelItem* m_pressed = nullptr;
    HWND m_owner = nullptr;
    int m_scroll = 0;
};
