/*
 * Lays out, paints and drives a scrollable panel of collapsible groups, where a group is itself an
 * item whose rectangle is its caption. Changes that affect the layout end in Reposition, which
 * runs LayOut to store rectangles on the groups and items; painting and hit testing then read
 * those rectangles. The groups own their items, while the panel keeps raw hot, focused and pressed
 * pointers that have to be cleared before the item behind them is destroyed. Qt events are turned
 * into Win32-style handlers, and clicks reach the owner window as a sent message.
 */
#include <lqui/LQUiTaskPanel.h>

#include <lqui/LQUiImageManager.h>

#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/WindowFunctions.h>

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {
// Each thread has its own flag, so a lock set on one thread is not seen on another.
thread_local bool t_mouseLocked = false;

// The bytes are taken as UTF-8, so captions have to be held in that encoding to show correctly.
QString qt(const CString& s) { return QString::fromUtf8(s.GetString()); }
} // namespace

bool LQUiMouseManager::IsMouseLocked() { return t_mouseLocked; }
void LQUiMouseManager::SetMouseLocked(bool locked) { t_mouseLocked = locked; }

// Splits the string resource at its first newline: "Open\nOpen a file" gives the caption "Open"
// and the tooltip "Open a file". With id 0, or a string that does not load, both texts keep their
// earlier values.
void LQUiTaskPanelItem::LoadTexts(UINT id)
{
    CString text;
    if (!id || !text.LoadString(id))
        return;
    const int newline = text.Find('\n');
    m_caption = newline < 0 ? text : text.Left(newline);
    m_tooltip = newline < 0 ? CString() : text.Mid(newline + 1);
}

void LQUiTaskPanelItem::SetCaption(const CString& caption)
{
    m_caption = caption;
    if (m_panel)
        m_panel->Reposition();
}

// A repaint is enough here, because selection does not change any rectangle.
void LQUiTaskPanelItem::SetItemSelected(bool selected)
{
    m_selected = selected;
    if (m_panel)
        m_panel->update();
}

// With a panel the change goes through ExpandGroup, which also lays the panel out again; a group
// without one just stores the flag for later.
void LQUiTaskPanelGroup::SetExpanded(bool expanded)
{
    if (m_panel)
        m_panel->ExpandGroup(this, expanded);
    else
        m_expanded = expanded;
}

void LQUiTaskPanelGroup::SetSpecialGroup(bool special)
{
    m_special = special;
    if (m_panel)
        m_panel->update();
}

void LQUiTaskPanelGroup::ShowCaption(bool show)
{
    m_captionVisible = show;
    if (m_panel)
        m_panel->Reposition();
}

LQUiTaskPanelItem* LQUiTaskPanelGroup::AddLinkItem(UINT id, int icon) { return InsertLinkItem(-1, id, icon); }

// An index below 0, or at or past the count, appends. The group owns the new item; the returned
// pointer stays good until the item is removed.
LQUiTaskPanelItem* LQUiTaskPanelGroup::InsertLinkItem(int index, UINT id, int icon)
{
    auto item = std::make_unique<LQUiTaskPanelItem>();
    item->m_id = id;
    item->m_icon = icon;
    item->m_panel = m_panel;
    item->m_group = this;
    item->LoadTexts(id);
    // Taken before the move below, which leaves the unique_ptr empty.
    LQUiTaskPanelItem* added = item.get();
    if (index < 0 || index >= GetItemCount())
        m_items.push_back(std::move(item));
    else
        m_items.insert(m_items.begin() + index, std::move(item));
    if (m_panel)
        m_panel->Reposition();
    return added;
}

// Built on a link item with id 0, for which LoadTexts does nothing, so the caption is set here.
// Without the focus flag the item is left out of FocusOrder and cannot be focused, selected or
// dragged with the mouse.
LQUiTaskPanelItem* LQUiTaskPanelGroup::AddTextItem(const CString& text)
{
    LQUiTaskPanelItem* item = AddLinkItem(0);
    item->m_caption = text;
    item->m_acceptFocus = false;
    return item;
}

LQUiTaskPanelItem* LQUiTaskPanelGroup::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

// Ids are not checked for duplicates: the first match in item order wins, and text items all share
// id 0.
LQUiTaskPanelItem* LQUiTaskPanelGroup::FindItem(UINT id) const
{
    for (const auto& item : m_items)
        if (item->m_id == id)
            return item.get();
    return nullptr;
}

bool LQUiTaskPanelGroup::RemoveItem(LQUiTaskPanelItem* item)
{
    const auto it =
        std::find_if(m_items.begin(), m_items.end(), [item](const auto& p) { return p.get() == item; });
    if (it == m_items.end())
        return false;
    // The panel has to forget its pointers to the item first, because the erase below destroys it.
    if (m_panel)
        m_panel->OnItemRemoved(item);
    m_items.erase(it);
    if (m_panel)
        m_panel->Reposition();
    return true;
}

// Goes through RemoveItem so that the panel's pointers are cleared for each item, and works from
// the back so that no erase has to shift the remaining items.
void LQUiTaskPanelGroup::RemoveAllItems()
{
    while (!m_items.empty())
        RemoveItem(m_items.back().get());
}

int LQUiTaskPanelGroup::GetItemIndex(const LQUiTaskPanelItem* item) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

// The index is the position the item has afterwards, clamped to the valid range. With A B C D,
// moving A to 2 first leaves B C D, and inserting at 2 gives B C A D. The clamp range is valid
// because a found item means the count is at least 1.
bool LQUiTaskPanelGroup::MoveItem(LQUiTaskPanelItem* item, int index)
{
    const int from = GetItemIndex(item);
    if (from < 0)
        return false;
    const int to = std::clamp(index, 0, GetItemCount() - 1);
    auto owned = std::move(m_items[static_cast<std::size_t>(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(owned));
    if (m_panel)
        m_panel->Reposition();
    return true;
}

// Layout, hit testing, painting, client height and scroll offset all ask this method, which keeps
// them agreed on which items take up room.
bool LQUiTaskPanelGroup::IsItemVisible(const LQUiTaskPanelItem*) const { return true; }

// Works on the rectangles of the last layout, so a collapsed group and items scrolled out of it
// give no hit. The rect argument is optional and is written only on a hit.
LQUiTaskPanelItem* LQUiTaskPanelGroup::HitTest(const QPoint& point, QRect* rect) const
{
    if (!m_expanded)
        return nullptr;
    for (const auto& item : m_items)
        if (IsItemVisible(item.get()) && item->m_rect.contains(point)) {
            if (rect)
                *rect = item->m_rect;
            return item.get();
        }
    return nullptr;
}

void LQUiTaskPanelGroup::SetOffsetItem(int index)
{
    // The inner max keeps the upper bound at 0 for an empty group; std::clamp must not get an
    // upper bound below the lower one.
    m_offsetItem = std::clamp(index, 0, std::max(0, GetItemCount() - 1));
    if (m_panel)
        m_panel->Reposition();
}

namespace {
// A group without a panel counts as a plain list.
bool tiled(const LQUiTaskPanel* panel)
{
    return panel && panel->GetItemLayout() == LQUI_TASKITEM_LAYOUT_IMAGES;
}

// Room above and below the items of a group, and beside the groups: tiles sit closer in a narrow pane.
int clientMargin(const LQUiTaskPanel* panel) { return tiled(panel) ? 2 : LQUiTaskPanel::kMargin; }
} // namespace

// Height in pixels of what is scrolled out above the first shown item, counting visible items
// only. With offset item 7 and all items visible, a list gives 7 item heights, while tiles in 3
// columns give 7 / 3 = 2 rows. The max guards the division against a column count below 1.
int LQUiTaskPanelGroup::GetScrollOffset() const
{
    const int itemHeight = m_panel ? m_panel->GetItemHeight() : LQUiTaskPanel::kItemHeight;
    int before = 0;
    for (int i = 0; i < m_offsetItem && i < GetItemCount(); ++i)
        if (IsItemVisible(m_items[static_cast<std::size_t>(i)].get()))
            ++before;
    // Tiles scroll by whole rows.
    return (tiled(m_panel) ? before / std::max(1, m_columns) : before) * itemHeight;
}

// Full height of the group's items, with the rows scrolled out still included; LayOut takes those
// off. Rows are rounded up: 7 visible tiles in 3 columns give (7 + 2) / 3 = 3 rows. With nothing
// visible only the two margins remain.
int LQUiTaskPanelGroup::OnCalcClientHeight() const
{
    const auto visible = std::count_if(m_items.begin(), m_items.end(),
                                       [this](const auto& item) { return IsItemVisible(item.get()); });
    const int itemHeight = m_panel ? m_panel->GetItemHeight() : LQUiTaskPanel::kItemHeight;
    const int columns = tiled(m_panel) ? std::max(1, m_columns) : 1;
    const int rows = (static_cast<int>(visible) + columns - 1) / columns;
    return rows * itemHeight + 2 * clientMargin(m_panel);
}

LQUiTaskPanel::LQUiTaskPanel()
    : m_scrollBar(new QScrollBar(Qt::Vertical, this)), m_images(std::make_unique<LQUiImageManager>()),
      m_paintManager(std::make_unique<LQUiTaskPanelExplorerTheme>())
{
    m_scrollBar->hide();
    // Reached when the user moves the bar. Reposition blocks the bar's signals while it updates
    // it, so the two do not call each other in a loop.
    QObject::connect(m_scrollBar, &QScrollBar::valueChanged, this,
                     [this](int value) { SetScrollOffset(value); });
}

void LQUiTaskPanel::SetItemLayout(int layout)
{
    m_itemLayout = layout;
    Reposition();
}

// The offset is stored unclamped; Reposition brings it back between 0 and m_scrollLimit.
void LQUiTaskPanel::SetScrollOffset(int offset)
{
    if (offset == m_scroll)
        return;
    m_scroll = offset;
    Reposition();
}

// The panel takes ownership of the manager, and null brings back the default theme. Passing the
// current manager must return early, because reset would delete the very object it is asked to
// keep.
void LQUiTaskPanel::SetPaintManager(LQUiTaskPanelPaintManager* manager)
{
    if (manager == m_paintManager.get())
        return;
    m_paintManager.reset(manager ? manager : new LQUiTaskPanelExplorerTheme);
    Reposition();
}
LQUiTaskPanel::~LQUiTaskPanel() = default;

BOOL LQUiTaskPanel::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::Create("LQUiTaskPanel", "", style | WS_CHILD, rect, parent, id))
        return FALSE;
    // Without tracking, Qt sends moves only while a button is held, and the hot item could not
    // follow the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Whether a drop is taken is decided per drag (OnDragOver).
    setAcceptDrops(true);
    return TRUE;
}

// Takes ownership of a group that is passed in, or creates one for null. The texts come from the
// string resource with the group's id, so a caption set beforehand is kept only if no such string
// loads.
LQUiTaskPanelGroup* LQUiTaskPanel::AddGroup(UINT id, int icon, LQUiTaskPanelGroup* group)
{
    std::unique_ptr<LQUiTaskPanelGroup> owned(group ? group : new LQUiTaskPanelGroup(this));
    owned->m_panel = this;
    owned->m_id = id;
    owned->m_icon = icon;
    owned->LoadTexts(id);
    m_groups.push_back(std::move(owned));
    Reposition();
    return m_groups.back().get();
}

LQUiTaskPanelGroup* LQUiTaskPanel::GetAt(int index) const
{
    return index >= 0 && index < GetGroupCount() ? m_groups[static_cast<std::size_t>(index)].get() : nullptr;
}

LQUiTaskPanelGroup* LQUiTaskPanel::FindGroup(UINT id) const
{
    for (const auto& g : m_groups)
        if (g->m_id == id)
            return g.get();
    return nullptr;
}

void LQUiTaskPanel::RemoveAllGroups()
{
    // These may point at groups or at their items, so they are cleared before both are destroyed.
    m_hot = m_focused = m_pressed = nullptr;
    m_groups.clear();
    Reposition();
}

// Lays out first so that the rectangle is current, then moves the scroll position just far enough.
// In a panel 200 high, an item whose bottom is at 229 moves it on by 29 plus the margin. Nothing
// moves for an item with a null rectangle, such as one in a collapsed group. The closing
// Reposition clamps the new position.
void LQUiTaskPanel::EnsureVisible(LQUiTaskPanelItem* item)
{
    if (!item)
        return;
    Reposition();
    const QRect r = item->m_rect;
    if (r.isNull())
        return;
    if (r.top() < 0)
        m_scroll = std::max(0, m_scroll + r.top() - kMargin);
    else if (r.bottom() > height())
        m_scroll += r.bottom() - height() + kMargin;
    Reposition();
}

void LQUiTaskPanel::SetFocusedItem(LQUiTaskPanelItem* item)
{
    m_focused = item;
    update();
}

// A hit on a caption returns the group itself, so callers have to ask IsGroup before treating the
// result as a link. A hidden caption has a null rectangle, which contains no point.
LQUiTaskPanelItem* LQUiTaskPanel::HitTestItem(const QPoint& point) const
{
    for (const auto& g : m_groups) {
        if (g->m_rect.contains(point))
            return g.get();
        if (LQUiTaskPanelItem* item = g->HitTest(point))
            return item;
    }
    return nullptr;
}

// Writes the rectangles of the groups and items for the given width and returns the height of the
// whole content. Everything starts m_scroll pixels higher, and the same amount is added back at
// the end, so the result does not depend on the scroll position.
int LQUiTaskPanel::LayOut(int panelWidth)
{
    const bool tiles = tiled(this);
    const int margin = clientMargin(this);
    int y = margin - m_scroll;
    const int w = std::max(0, panelWidth - 2 * margin);
    for (const auto& g : m_groups) {
        if (g->m_captionVisible) {
            g->m_rect = QRect(margin, y, w, kCaptionHeight);
            y += kCaptionHeight;
        } else {
            g->m_rect = QRect();
        }
        if (g->m_expanded) {
            // Has to be set before the two calls below, which both read m_columns. A width of 100
            // with tiles 40 wide gives 2 columns; a panel narrower than one tile still gets 1.
            g->m_columns = tiles ? std::max(1, w / GetTileWidth()) : 1;
            // Items may have been removed since the offset was set, so it is pulled back to the
            // last one.
            g->m_offsetItem = std::min(g->m_offsetItem, std::max(0, g->GetItemCount() - 1));
            const int scroll = g->GetScrollOffset();
            const int clientHeight = std::max(0, g->OnCalcClientHeight() - scroll);
            g->m_clientRect = QRect(margin, y, w, clientHeight);
            // A row of tiles is centred across the group.
            const int tileLeft = margin + std::max(0, (w - g->m_columns * GetTileWidth()) / 2);
            int itemY = margin;
            // Tile places follow this count rather than the item index, so hidden items leave no
            // gaps.
            int shown = 0;
            for (int i = 0; i < g->GetItemCount(); ++i) {
                LQUiTaskPanelItem* item = g->m_items[static_cast<std::size_t>(i)].get();
                if (!g->IsItemVisible(item)) {
                    item->m_rect = item->m_rectInGroup = QRect();
                    continue;
                }
                if (tiles) {
                    // With 3 columns, the tile with shown = 4 lands in column 4 % 3 = 1 of row 4 /
                    // 3 = 1. The x value is already a panel coordinate; only y counts from the top
                    // of the group's client area.
                    item->m_rectInGroup = QRect(tileLeft + (shown % g->m_columns) * GetTileWidth(),
                                                margin + (shown / g->m_columns) * GetItemHeight(),
                                                GetTileWidth(), GetItemHeight());
                } else {
                    item->m_rectInGroup =
                        QRect(kMargin * 2, itemY, std::max(0, w - 2 * kMargin), GetItemHeight());
                    itemY += GetItemHeight();
                }
                ++shown;
                // Items scrolled out of the group are neither drawn nor hit.
                item->m_rect = i < g->m_offsetItem ? QRect() : item->m_rectInGroup.translated(0, y - scroll);
            }
            y += clientHeight;
        } else {
            g->m_clientRect = QRect();
            // Null rectangles keep items of a collapsed group from being hit or scrolled to.
            for (const auto& item : g->m_items)
                item->m_rect = item->m_rectInGroup = QRect();
        }
        y += margin;
    }
    return y + m_scroll;
}

// Lays out at full width first to learn whether a scroll bar is needed. The bar takes width, and
// fewer tile columns can make the content taller, so a second pass measures again. Content 500
// high in a panel of 300 gives a scroll limit of 200.
void LQUiTaskPanel::Reposition(BOOL)
{
    const int barWidth = m_scrollBar->sizeHint().width();
    int total = LayOut(width());
    const bool bar = height() > 0 && total > height() && width() > barWidth;
    if (bar)
        total = LayOut(width() - barWidth);
    m_scrollLimit = bar ? std::max(0, total - height()) : 0;
    // Content that shrank, for example after a group was collapsed, can leave the position past
    // the end: 250 with a limit of 200 becomes 200. The rectangles were computed with the old
    // position, so they have to be laid out once more.
    if (const int kept = std::clamp(m_scroll, 0, m_scrollLimit); kept != m_scroll) {
        m_scroll = kept;
        LayOut(bar ? width() - barWidth : width());
    }
    {
        // Setting the range or the value can emit valueChanged, which would lead through
        // SetScrollOffset back into this method. The range goes first, because the bar clamps a
        // new value to the range it has at that moment.
        const QSignalBlocker quiet(m_scrollBar);
        m_scrollBar->setRange(0, m_scrollLimit);
        m_scrollBar->setPageStep(std::max(1, height()));
        m_scrollBar->setSingleStep(std::max(1, GetItemHeight()));
        m_scrollBar->setValue(m_scroll);
    }
    m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    m_scrollBar->setVisible(bar);
    update();
}

void LQUiTaskPanel::OnClick(LQUiTaskPanelItem* item)
{
    if (item && !item->IsGroup())
        NotifyOwner(LQUI_TPN_CLICK, reinterpret_cast<LPARAM>(item));
}

// Does not look at m_expandable, which holds back only the user's clicks and keys; a call from
// code takes effect regardless.
void LQUiTaskPanel::ExpandGroup(LQUiTaskPanelGroup* group, BOOL expand)
{
    if (!group)
        return;
    group->m_expanded = expand != FALSE;
    Reposition();
}

// Sends to the explicit owner if one is set, otherwise to the parent window, and returns 0 when
// there is neither. The call returns only after the receiver has handled it, and a handler may
// remove the item it was given, so callers should not use that item afterwards.
LRESULT LQUiTaskPanel::NotifyOwner(WPARAM wParam, LPARAM lParam)
{
    HWND target = m_owner ? m_owner : ::GetParent(m_hWnd);
    return target ? ::SendMessageA(target, LQUI_TASKPANEL_NOTIFY, wParam, lParam) : 0;
}

void LQUiTaskPanel::OnItemRemoved(LQUiTaskPanelItem* item)
{
    if (m_hot == item)
        m_hot = nullptr;
    if (m_focused == item)
        m_focused = nullptr;
    if (m_pressed == item)
        m_pressed = nullptr;
}

// Returns 1 for an item with a tooltip and -1 otherwise. The text handed out is allocated with
// calloc and belongs to the caller, who has to release it with free, as event does.
INT_PTR LQUiTaskPanel::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    LQUiTaskPanelItem* item = HitTestItem(QPoint(point.x, point.y));
    if (!item || item->GetTooltip().IsEmpty())
        return -1;
    if (info && info->cbSize >= 40) {
        info->hwnd = m_hWnd;
        info->uId = item->GetID();
        info->rect = RECT{0, 0, width(), height()};
        // One zeroed byte more than the text needs, so the copy below ends up terminated.
        info->lpszText = static_cast<char*>(std::calloc(item->GetTooltip().GetLength() + 1, 1));
        if (info->lpszText)
            std::copy_n(item->GetTooltip().GetString(), item->GetTooltip().GetLength(), info->lpszText);
    }
    return 1;
}

// A press only selects, focuses and remembers the item; the click itself happens on release, in
// OnLButtonUp.
void LQUiTaskPanel::OnLButtonDown(UINT flags, CPoint point)
{
    m_pressed = HitTestItem(QPoint(point.x, point.y));
    m_pressPos = QPoint(point.x, point.y);
    if (m_pressed && m_pressed->IsAcceptFocus()) {
        // Selection has to come before the focus changes, because a Shift range starts at the item
        // focused until now.
        if (m_selectOnFocus && !m_pressed->IsGroup())
            SelectOnClick(m_pressed, flags & MK_CONTROL, flags & MK_SHIFT);
        m_focused = m_pressed;
    }
    update();
}

// With the focus on item 1, a Shift click on item 4 selects 1 to 4 and clears the rest of the
// group. A plain click, or a Shift click while the focus is in another group, selects just the
// clicked item. Ctrl flips that one item and wins over Shift. The selection in other groups is
// left alone.
void LQUiTaskPanel::SelectOnClick(LQUiTaskPanelItem* item, bool toggle, bool extend)
{
    LQUiTaskPanelGroup* group = item->m_group;
    if (!group)
        return;
    if (toggle) {
        item->m_selected = !item->m_selected;
        return;
    }
    const int at = group->GetItemIndex(item);
    int from = at;
    if (extend && m_focused && m_focused->m_group == group)
        from = group->GetItemIndex(m_focused);
    const int low = std::min(from, at);
    const int high = std::max(from, at);
    for (int i = 0; i < group->GetItemCount(); ++i)
        group->GetItem(i)->m_selected = i >= low && i <= high;
}

void LQUiTaskPanel::OnLButtonUp(UINT, CPoint)
{
    // Cleared before anything is notified, so the press is over whatever the owner does in its
    // handler.
    LQUiTaskPanelItem* pressed = m_pressed;
    m_pressed = nullptr;
    // Releasing over something other than the pressed item cancels the click.
    if (!pressed || pressed != m_hot) {
        update();
        return;
    }
    if (pressed->IsGroup()) {
        auto* group = static_cast<LQUiTaskPanelGroup*>(pressed);
        if (m_expandable)
            group->SetExpanded(!group->IsExpanded());
    } else {
        OnClick(pressed);
    }
    update();
}

void LQUiTaskPanel::OnRButtonUp(UINT, CPoint point)
{
    LQUiTaskPanelItem* item = HitTestItem(QPoint(point.x, point.y));
    if (item && !item->IsGroup())
        NotifyOwner(LQUI_TPN_RCLICK, reinterpret_cast<LPARAM>(item));
}

// Keyboard order from top to bottom: each group, followed by its focusable items if it is
// expanded.
std::vector<LQUiTaskPanelItem*> LQUiTaskPanel::FocusOrder() const
{
    std::vector<LQUiTaskPanelItem*> order;
    for (const auto& g : m_groups) {
        order.push_back(g.get());
        if (g->m_expanded)
            for (const auto& item : g->m_items)
                if (item->m_acceptFocus)
                    order.push_back(item.get());
    }
    return order;
}

void LQUiTaskPanel::OnKeyDown(UINT key, UINT, UINT)
{
    const auto order = FocusOrder();
    const auto at = std::find(order.begin(), order.end(), m_focused);
    switch (key) {
    case VK_DOWN:
    case VK_UP: {
        if (order.empty())
            return;
        // Also taken when the focused item is not in the list, for instance because its group was
        // collapsed. At either end the focus stays where it is and does not wrap round.
        if (at == order.end())
            m_focused = order.front();
        else if (key == VK_DOWN && at + 1 != order.end())
            m_focused = *(at + 1);
        else if (key == VK_UP && at != order.begin())
            m_focused = *(at - 1);
        EnsureVisible(m_focused);
        update();
        return;
    }
    case VK_RETURN:
    case VK_SPACE:
        if (!m_focused)
            return;
        if (m_focused->IsGroup()) {
            auto* group = static_cast<LQUiTaskPanelGroup*>(m_focused);
            if (m_expandable)
                group->SetExpanded(!group->IsExpanded());
        } else {
            OnClick(m_focused);
        }
        return;
    default:
        return;
    }
}

void LQUiTaskPanel::OnDraw(QPainter& painter)
{
    m_paintManager->FillTaskPanel(painter, this);
    for (const auto& g : m_groups) {
        m_paintManager->DrawGroupCaption(painter, g.get());
        if (g->m_expanded)
            m_paintManager->DrawGroupClientItems(painter, g.get(), g->m_clientRect);
    }
}

void LQUiTaskPanelItem::OnDrawItem(QPainter& painter, const QRect& rect)
{
    if (m_panel)
        m_panel->GetPaintManager()->DrawItem(painter, this, rect);
}

void LQUiTaskPanelPaintManager::FillTaskPanel(QPainter& painter, LQUiTaskPanel* panel)
{
    painter.fillRect(panel->rect(), panel->palette().color(QPalette::Base));
}

void LQUiTaskPanelPaintManager::DrawGroupCaption(QPainter& painter, LQUiTaskPanelGroup* group)
{
    if (!group->IsCaptionVisible())
        return;
    LQUiTaskPanel* panel = group->GetTaskPanel();
    const QPalette& palette = panel->palette();
    const bool special = group->IsSpecialGroup();
    QColor captionColour = special ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button);
    // A group colour of -1 means none is set, and the palette decides. Special groups keep the
    // highlight colour in either case.
    if (const COLORREF colour = panel->GetGroupColor(); !special && colour != static_cast<COLORREF>(-1))
        captionColour = QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    const QRect rect = group->GetItemRect();
    painter.fillRect(rect, captionColour);
    painter.setPen(special ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::ButtonText));
    QFont bold = panel->font();
    bold.setBold(true);
    bold.setUnderline(panel->GetHotItem() == group);
    painter.setFont(bold);
    // A caption names a group and is no accelerator: an "&" in it is shown as written.
    painter.drawText(rect.adjusted(8, 0, -8, 0), Qt::AlignVCenter, qt(group->GetCaption()));
    if (panel->GetFocusedItem() == group && panel->hasFocus())
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    // The same painter goes on to draw the items, so the bold font is taken off again.
    painter.setFont(panel->font());
}

void LQUiTaskPanelPaintManager::DrawGroupClientItems(QPainter& painter, LQUiTaskPanelGroup* group,
                                                     const QRect& rect)
{
    // The same shift as LayOut applies to the hit rectangles, so items are drawn where they can be
    // clicked.
    const int top = rect.top() - group->GetScrollOffset();
    for (int i = group->GetOffsetItem(); i < group->GetItemCount(); ++i) {
        LQUiTaskPanelItem* item = group->GetItem(i);
        if (group->IsItemVisible(item))
            item->OnDrawItem(painter, item->GetItemRectInGroup().translated(0, top));
    }
}

void LQUiTaskPanelPaintManager::DrawItem(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect)
{
    LQUiTaskPanel* panel = item->GetTaskPanel();
    const QPalette& palette = panel->palette();
    if (panel->GetItemLayout() == LQUI_TASKITEM_LAYOUT_IMAGES) {
        DrawTile(painter, item, rect);
        return;
    }
    QRect textRect = rect;
    if (item->IsItemSelected())
        painter.fillRect(rect, palette.color(QPalette::Highlight).lighter(160));
    const int iconIndex = item->GetIconIndex();
    if (const QImage* icon =
            iconIndex >= 0 ? panel->GetImageManager()->GetImage(static_cast<UINT>(iconIndex)) : nullptr) {
        // The icon is a square no taller than its row: an icon size of 32 in a row of 20 is drawn
        // at 20. It is centred vertically, and the text starts 4 pixels to its right.
        const int side = std::min(rect.height(), static_cast<int>(panel->GetIconSize().cy));
        painter.drawImage(QRect(textRect.left(), textRect.top() + (textRect.height() - side) / 2, side, side),
                          *icon);
        textRect.setLeft(textRect.left() + side + 4);
    }
    QFont f = panel->font();
    // Only items that take focus are underlined under the pointer, so plain text does not look
    // like a link.
    f.setUnderline(panel->GetHotItem() == item && item->IsAcceptFocus());
    painter.setFont(f);
    painter.setPen(item->IsAcceptFocus() ? palette.color(QPalette::Link) : palette.color(QPalette::Text));
    // Unlike in a group caption, an "&" marks a mnemonic here: "&Open" is drawn with its O
    // underlined.
    painter.drawText(textRect, Qt::AlignVCenter | Qt::TextShowMnemonic, qt(item->GetCaption()));
}

void LQUiTaskPanelPaintManager::DrawTile(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect)
{
    LQUiTaskPanel* panel = item->GetTaskPanel();
    const QPalette& palette = panel->palette();
    const QColor highlight = palette.color(QPalette::Highlight);
    const QRect tile = rect.adjusted(1, 1, -2, -2);
    const bool hot = panel->GetHotItem() == item && item->IsAcceptFocus();
    // Pen, brush and render hint change below; restore at the end keeps them from carrying over to
    // the next item.
    painter.save();
    // Selected and pressed tiles look the same, and both take precedence over the lighter hot
    // look.
    if (item->IsItemSelected() || panel->GetPressedItem() == item) {
        painter.fillRect(tile, highlight.lighter(165));
        painter.setPen(highlight);
        painter.drawRect(tile);
    } else if (hot) {
        painter.fillRect(tile, highlight.lighter(185));
        painter.setPen(highlight.lighter(130));
        painter.drawRect(tile);
    }
    const int iconIndex = item->GetIconIndex();
    if (const QImage* icon =
            iconIndex >= 0 ? panel->GetImageManager()->GetImage(static_cast<UINT>(iconIndex)) : nullptr) {
        // The icon is cut down to the tile if it is larger, then centred: 24 wide in a tile of 32
        // leaves 4 pixels on each side.
        const QSize side(std::min<int>(panel->GetIconSize().cx, rect.width()),
                         std::min<int>(panel->GetIconSize().cy, rect.height()));
        const QRect place(rect.left() + (rect.width() - side.width()) / 2,
                          rect.top() + (rect.height() - side.height()) / 2, side.width(), side.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(place, *icon);
    } else {
        // Without an icon the tile shows as much of the caption as fits.
        painter.setPen(palette.color(QPalette::Link));
        painter.drawText(tile.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                         qt(item->GetCaption()));
    }
    // Drawn last so that the icon does not cover the focus frame.
    if (panel->GetFocusedItem() == item && panel->hasFocus()) {
        QPen dotted(palette.color(QPalette::Text));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(tile.adjusted(2, 2, -2, -2));
    }
    painter.restore();
}

void LQUiTaskPanel::wheelEvent(QWheelEvent* e)
{
    if (m_scrollLimit <= 0) {
        CWnd::wheelEvent(e);
        return;
    }
    // One item a notch (high-resolution wheels send parts of one).
    const int step = GetItemHeight() * e->angleDelta().y() / 120;
    SetScrollOffset(std::clamp(m_scroll - step, 0, m_scrollLimit));
    e->accept();
}

bool LQUiTaskPanel::event(QEvent* e)
{
    // The layout depends on both width and height, so it is redone before the base class sees the
    // event.
    if (e->type() == QEvent::Resize)
        Reposition();
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        TOOLINFO info;
        if (OnToolHitTest(CPoint(help->pos().x(), help->pos().y()), &info) == 1 && info.lpszText)
            QToolTip::showText(help->globalPos(), QString::fromUtf8(info.lpszText), this);
        else
            QToolTip::hideText();
        // The text belongs to this caller, and showText was given a QString copy, so it can be
        // released here.
        std::free(info.lpszText);
        return true;
    }
    return CWnd::event(e);
}

void LQUiTaskPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnDraw(painter);
}

void LQUiTaskPanel::mousePressEvent(QMouseEvent* e)
{
    UINT flags = 0;
    if (e->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    if (e->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (e->button() == Qt::LeftButton)
        OnLButtonDown(flags, CPoint(e->position().toPoint().x(), e->position().toPoint().y()));
}

void LQUiTaskPanel::mouseReleaseEvent(QMouseEvent* e)
{
    const CPoint point(e->position().toPoint().x(), e->position().toPoint().y());
    // OnLButtonUp compares the pressed item with m_hot, and the layout may have shifted since the
    // last mouse move, so the hot item is looked up again first.
    m_hot = HitTestItem(e->position().toPoint());
    if (e->button() == Qt::LeftButton)
        OnLButtonUp(0, point);
    else if (e->button() == Qt::RightButton)
        OnRButtonUp(0, point);
}

void LQUiTaskPanel::mouseMoveEvent(QMouseEvent* e)
{
    if ((e->buttons() & Qt::LeftButton) && m_dragFlags && m_pressed && !m_pressed->IsGroup() &&
        m_pressed->IsAcceptFocus() &&
        (e->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        LQUiTaskPanelItem* item = m_pressed;
        // The drag runs until the drop and may remove the item. Dropping the press first means no
        // click follows, and the item is not used here afterwards.
        m_pressed = nullptr;
        OnStartItemDrag(item);
        return;
    }
    LQUiTaskPanelItem* hot = HitTestItem(e->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void LQUiTaskPanel::leaveEvent(QEvent*)
{
    m_hot = nullptr;
    update();
}

void LQUiTaskPanel::keyPressEvent(QKeyEvent* e)
{
    const UINT key = VirtualKeyFromQt(e->key());
    // Keys without a virtual key code go to the base class, so that they can still be handled
    // elsewhere.
    if (!key) {
        CWnd::keyPressEvent(e);
        return;
    }
    OnKeyDown(key, 1, 0);
}
