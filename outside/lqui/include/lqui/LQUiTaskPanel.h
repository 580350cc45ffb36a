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
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <win32/Clipboard.h>

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

class LQUiImageManager;
class LQUiTaskPanel;
class LQUiTaskPanelGroup;
class LQUiTaskPanelItem;
class QMimeData;
class QPainter;
class QScrollBar;

constexpr UINT LQUI_TASKPANEL_NOTIFY = 0x8A18;
constexpr WPARAM LQUI_TPN_CLICK = 1;
constexpr WPARAM LQUI_TPN_RCLICK = 2;

// Drag flags: items can be dragged (moved between panels, reordered within one); with COPY only a copy
// leaves the panel and the item stays.
constexpr long LQUI_TASKITEM_ALLOWDRAG = 0x1;
constexpr long LQUI_TASKITEM_ALLOWDRAG_COPY = 0x8;

// How items are laid out: a row per item with its icon and caption, or (images) icon tiles side by side,
// wrapped to the panel's width, whose captions the tooltips and the status bar tell.
constexpr int LQUI_TASKITEM_LAYOUT_DEFAULT = 0;
constexpr int LQUI_TASKITEM_LAYOUT_IMAGES = 1;

// The private clipboard format of dragged items.
constexpr const char* LQUI_TASKPANEL_MIMETYPE = "application/x-lqui-taskpanel-item";

// What a dragged item carries.
struct LQUILAYER_EXPORT LQUiTaskPanelDragItem
{
    UINT id = 0;
    int icon = -1;
    CString caption;
    CString tooltip;
    // Matches the drag this process started, so its source can be found; 0 for none.
    DWORD serial = 0;

    QByteArray Encode() const;
    // Null for bytes that are not a whole record (wrong magic, lengths beyond the data, trailing bytes).
    static std::optional<LQUiTaskPanelDragItem> Decode(const QByteArray& bytes);
    // Null without the private format or when its bytes do not parse.
    static std::optional<LQUiTaskPanelDragItem> FromMimeData(const QMimeData* data);
    QMimeData* ToMimeData() const;
};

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
    bool IsItemSelected() const { return m_selected; }
    void SetItemSelected(bool selected);
    int GetIconIndex() const { return m_icon; }
    void SetIconIndex(int icon) { m_icon = icon; }
    LQUiTaskPanel* GetTaskPanel() const { return m_panel; }
    LQUiTaskPanelGroup* GetItemGroup() const { return m_group; }
    // Panel coordinates, valid after the panel's layout; empty while not shown.
    QRect GetItemRect() const { return m_rect; }
    // The place in the group's client area as if the group were not scrolled (y from the client top).
    QRect GetItemRectInGroup() const { return m_rectInGroup; }
    // Draws the item into the rectangle with the panel's paint manager.
    virtual void OnDrawItem(QPainter& painter, const QRect& rect);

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
    bool m_selected = false;
    QRect m_rect;
    QRect m_rectInGroup;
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
    // A group without its caption bar shows its items alone (it cannot be collapsed by a click then).
    bool IsCaptionVisible() const { return m_captionVisible; }
    void ShowCaption(bool show);

    // Appends an item; the group owns it.
    LQUiTaskPanelItem* AddLinkItem(UINT id, int icon = -1);
    // Inserts a link item before the index (appends for an index outside the list).
    LQUiTaskPanelItem* InsertLinkItem(int index, UINT id, int icon = -1);
    LQUiTaskPanelItem* AddTextItem(const CString& text);
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    LQUiTaskPanelItem* GetItem(int index) const;
    LQUiTaskPanelItem* FindItem(UINT id) const;
    bool RemoveItem(LQUiTaskPanelItem* item);
    void RemoveAllItems();
    // -1 for an item of another group.
    int GetItemIndex(const LQUiTaskPanelItem* item) const;
    // Moves the item to the index (clamped to the list); false for an item of another group.
    bool MoveItem(LQUiTaskPanelItem* item, int index);

    // Hidden items take no space, are not drawn and cannot be hit.
    virtual bool IsItemVisible(const LQUiTaskPanelItem* item) const;
    // The items under a point of panel coordinates (a collapsed group hits nothing); null for none.
    virtual LQUiTaskPanelItem* HitTest(const QPoint& point, QRect* rect = nullptr) const;
    // Height of the visible items' area when expanded.
    virtual int OnCalcClientHeight() const;

    // The first item shown: the items before it are scrolled out of the group. Clamped to the items.
    int GetOffsetItem() const { return m_offsetItem; }
    void SetOffsetItem(int index);
    // How far the items are scrolled up: the height of the visible items before the offset item.
    int GetScrollOffset() const;
    // The items' area under the caption in panel coordinates; empty while collapsed.
    QRect GetClientRect() const { return m_clientRect; }

protected:
    friend class LQUiTaskPanel;
    std::vector<std::unique_ptr<LQUiTaskPanelItem>> m_items;
    bool m_expanded = false;
    bool m_special = false;
    int m_offsetItem = 0;
    QRect m_clientRect;
    bool m_captionVisible = true;
    // Tiles side by side in the images layout, as the last layout found room for.
    int m_columns = 1;
};

// The look of a task panel. The panel draws through it step by step, so a panel can replace one step
// and keep the others.
class LQUILAYER_EXPORT LQUiTaskPanelPaintManager
{
public:
    virtual ~LQUiTaskPanelPaintManager() = default;

    virtual void FillTaskPanel(QPainter& painter, LQUiTaskPanel* panel);
    virtual void DrawGroupCaption(QPainter& painter, LQUiTaskPanelGroup* group);
    // The items of an expanded group in its client rectangle: from the offset item on, each through its
    // OnDrawItem at its place in the group moved down by the client top less the group's scroll.
    virtual void DrawGroupClientItems(QPainter& painter, LQUiTaskPanelGroup* group, const QRect& rect);
    // One item: selection, icon and caption (in the images layout, DrawTile).
    virtual void DrawItem(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect);
    // One tile of the images layout: its icon centred, framed when hot or selected.
    virtual void DrawTile(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect);
};

// The kit's default look.
class LQUILAYER_EXPORT LQUiTaskPanelExplorerTheme : public LQUiTaskPanelPaintManager
{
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
    // Room around an icon in its tile.
    static constexpr int kTileFrame = 8;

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
    void RemoveAllGroups();

    // Settings of the kit's panel: behaviour and theme numbers are kept for callers; a click selects the
    // focused item when select-on-focus is set (Ctrl toggles, Shift extends); groups whose captions do
    // not expand or collapse them when not expandable.
    void SetBehaviour(int behaviour) { m_behaviour = behaviour; }
    int GetBehaviour() const { return m_behaviour; }
    void SetTheme(int theme) { m_theme = theme; }
    int GetTheme() const { return m_theme; }
    void SetSelectItemOnFocus(bool select) { m_selectOnFocus = select; }
    bool IsSelectItemOnFocus() const { return m_selectOnFocus; }
    void AllowDrag(long flags) { m_dragFlags = flags; }
    long GetAllowDrag() const { return m_dragFlags; }
    void SetIconSize(CSize size) { m_iconSize = size; }
    CSize GetIconSize() const { return m_iconSize; }
    // Items are as tall as their icons and a little more, at least kItemHeight; in the images layout
    // they are square tiles of the icon and a frame.
    int GetItemHeight() const
    {
        return m_itemLayout == LQUI_TASKITEM_LAYOUT_IMAGES ? m_iconSize.cy + kTileFrame
                                                           : std::max<int>(kItemHeight, m_iconSize.cy + 4);
    }
    int GetTileWidth() const { return m_iconSize.cx + kTileFrame; }
    void SetItemLayout(int layout);
    int GetItemLayout() const { return m_itemLayout; }
    void SetGroupsExpandable(bool expandable) { m_expandable = expandable; }
    bool IsGroupsExpandable() const { return m_expandable; }
    // The caption colour of ordinary groups; -1 (CLR_NONE) for the style's.
    void SetGroupColor(COLORREF colour) { m_groupColour = colour; }
    COLORREF GetGroupColor() const { return m_groupColour; }
    // The icons of the items, by icon index.
    LQUiImageManager* GetImageManager() const { return m_images.get(); }
    // Scrolls so the item is shown.
    void EnsureVisible(LQUiTaskPanelItem* item);
    // The panel draws through its paint manager (the explorer theme until one is set). Setting one
    // takes it over and deletes the old; null puts a new explorer theme in place.
    LQUiTaskPanelPaintManager* GetPaintManager() const { return m_paintManager.get(); }
    void SetPaintManager(LQUiTaskPanelPaintManager* manager);

    LQUiTaskPanelItem* GetHotItem() const { return m_hot; }
    LQUiTaskPanelItem* GetFocusedItem() const { return m_focused; }
    void SetFocusedItem(LQUiTaskPanelItem* item);
    LQUiTaskPanelItem* GetPressedItem() const { return m_pressed; }
    // The group or item under a point of panel coordinates.
    LQUiTaskPanelItem* HitTestItem(const QPoint& point) const;

    // Lays the groups out again. Groups taller than the panel scroll: a scroll bar at the right edge
    // and the mouse wheel move them.
    void Reposition(BOOL recalculate = TRUE);
    int GetScrollOffset() const { return m_scroll; }
    // How far the groups can scroll: their height beyond the panel's, 0 when they fit.
    int GetScrollLimit() const { return m_scrollLimit; }
    // Scrolls to the offset, kept within 0 and the limit.
    void SetScrollOffset(int offset);

    // Kit operations in this order.
    virtual void OnClick(LQUiTaskPanelItem* item);
    virtual void ExpandGroup(LQUiTaskPanelGroup* group, BOOL expand);
    virtual void OnDraw(QPainter& painter);
    virtual LRESULT NotifyOwner(WPARAM wParam, LPARAM lParam);
    virtual void OnItemRemoved(LQUiTaskPanelItem* item);
    // Starts dragging the item (the drag runs a nested event loop).
    virtual void OnStartItemDrag(LQUiTaskPanelItem* item);
    // The effect a drop at the point would have: DROPEFFECT_NONE without the private format or an
    // expanded group to take the item.
    virtual DWORD OnDragOver(const QMimeData* data, DWORD keyState, CPoint point);
    // Inserts the dragged item (or moves it within this panel) before the item under the point, else at
    // the end of the group there or of the expanded group. FALSE when nothing was dropped.
    virtual BOOL OnDrop(const QMimeData* data, DWORD effect, CPoint point);
    // Whether the dragged record is this panel's own item being dragged now.
    bool IsOwnDrag(const LQUiTaskPanelDragItem& dragged) const;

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
    void wheelEvent(QWheelEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    // The group that takes a drop at the point: the one under it, else the first expanded one.
    LQUiTaskPanelGroup* DropGroup(CPoint point) const;

private:
    std::vector<LQUiTaskPanelItem*> FocusOrder() const;
    // Places the groups and items for the width at the current scroll; the height of all groups.
    int LayOut(int width);
    void SelectOnClick(LQUiTaskPanelItem* item, bool toggle, bool extend);

    std::vector<std::unique_ptr<LQUiTaskPanelGroup>> m_groups;
    LQUiTaskPanelItem* m_hot = nullptr;
    LQUiTaskPanelItem* m_focused = nullptr;
    LQUiTaskPanelItem* m_pressed = nullptr;
    HWND m_owner = nullptr;
    int m_scroll = 0;
    int m_scrollLimit = 0;
    QScrollBar* m_scrollBar = nullptr;
    int m_itemLayout = LQUI_TASKITEM_LAYOUT_DEFAULT;
    int m_behaviour = 0;
    int m_theme = 0;
    bool m_selectOnFocus = false;
    long m_dragFlags = 0;
    CSize m_iconSize{16, 16};
    bool m_expandable = true;
    COLORREF m_groupColour = static_cast<COLORREF>(-1);
    std::unique_ptr<LQUiImageManager> m_images;
    std::unique_ptr<LQUiTaskPanelPaintManager> m_paintManager;
    QPoint m_pressPos;
};
