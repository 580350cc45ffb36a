/*
 * Checks the task panel from its drag data to its drawing and scrolling. Drag records are encoded
 * and decoded first, then dropped into a group, which inserts, moves and selects items by their
 * rectangles on the panel. Most tests read an item's rectangle and aim a click, drop or hit test
 * at its centre, so layout and input are checked against each other. Drawing is compared as whole
 * images, with a pure red icon as the marker to count.
 */
#include <lqui/LQUiTaskPanel.h>

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiToolBar.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

TEST(LQUiTaskPanelDragItem, OnlyWholeRecordsOfThePrivateFormatParse)
{
    LQUiTaskPanelDragItem item;
    item.id = 0xE101;
    item.icon = 7;
    item.caption = "Open";
    item.tooltip = "Opens a file";
    item.serial = 3;
    const QByteArray good = item.Encode();
    // Decode returns an optional result, so a refused record is told apart from one with empty
    // fields.
    const auto back = LQUiTaskPanelDragItem::Decode(good);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 0xE101u);
    EXPECT_EQ(back->icon, 7);
    EXPECT_EQ(back->caption, "Open");
    EXPECT_EQ(back->tooltip, "Opens a file");
    EXPECT_EQ(back->serial, 3u);
    // Every cut of the record is refused.
    for (int length = 0; length < good.size(); ++length)
        EXPECT_FALSE(LQUiTaskPanelDragItem::Decode(good.left(length))) << length;

    struct Case
    {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    // Each case damages one thing in a fresh copy of the good record. The offsets depend on the
    // encoded layout, with the version at byte 4, the caption's length from byte 18 and its text
    // from byte 22, so a change of the format has to move them.
    const Case cases[] = {
        {"wrong magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"another version", [](QByteArray& b) { b[4] = 2; }},
        {"a caption longer than the data", [](QByteArray& b) { b[18] = 0x7F; }},
        {"a caption length beyond any caption", [](QByteArray& b) { b[20] = 0x01; }},
        {"a zero byte in the caption", [](QByteArray& b) { b[22] = 0; }},
        {"a trailing byte", [](QByteArray& b) { b.append('x'); }},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(LQUiTaskPanelDragItem::Decode(bytes)) << c.what;
    }
    QMimeData text;
    text.setText("Open");
    // Plain text is refused even though it equals the item's caption: the format decides, not the
    // content.
    EXPECT_FALSE(LQUiTaskPanelDragItem::FromMimeData(&text));
    EXPECT_FALSE(LQUiTaskPanelDragItem::FromMimeData(nullptr));
    std::unique_ptr<QMimeData> data(item.ToMimeData());
    EXPECT_TRUE(LQUiTaskPanelDragItem::FromMimeData(data.get()));
}

TEST(LQUiTaskPanel, DropsGoBeforeTheItemUnderThePointAndOnlyIntoDraggingPanels)
{
    lqtest::TestApp();
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_POPUP, RECT{0, 0, 200, 300}, nullptr, 0));
    LQUiTaskPanel panel;
    ASSERT_TRUE(panel.Create(WS_VISIBLE, RECT{0, 0, 200, 300}, &host, 1));
    LQUiTaskPanelGroup* group = panel.AddGroup(1);
    group->SetExpanded(true);
    group->AddLinkItem(10);
    group->AddLinkItem(11);
    LQUiTaskPanelDragItem item;
    item.id = 12;
    item.caption = "Twelve";
    std::unique_ptr<QMimeData> data(item.ToMimeData());
    // The target is the item at index 1, so a drop on it has to insert at index 1 and push item 11
    // back, giving 10, 12, 11.
    const QRect second = group->GetItem(1)->GetItemRect();
    const CPoint onSecond(second.center().x(), second.center().y());
    EXPECT_EQ(panel.OnDragOver(data.get(), 0, onSecond), DROPEFFECT_NONE) << "the panel does not drag";
    panel.AllowDrag(LQUI_TASKITEM_ALLOWDRAG);
    // The effect granted while hovering is handed on to the drop, as in a real drag.
    const DWORD effect = panel.OnDragOver(data.get(), 0, onSecond);
    EXPECT_EQ(effect, DROPEFFECT_COPY) << "from elsewhere";
    ASSERT_TRUE(panel.OnDrop(data.get(), effect, onSecond));
    ASSERT_EQ(group->GetItemCount(), 3);
    EXPECT_EQ(group->GetItem(1)->GetID(), 12u);
    EXPECT_EQ(group->GetItem(1)->GetCaption(), "Twelve");
    // Moving within the group.
    EXPECT_TRUE(group->MoveItem(group->GetItem(0), 5));
    EXPECT_EQ(group->GetItem(2)->GetID(), 10u);
    EXPECT_FALSE(group->MoveItem(nullptr, 0));
}

// A command travels as an ID followed by its caption, and parsing has to give both back unchanged.
TEST(LQUiToolBar, CommandsInThePrivateFormatOnly)
{
    lqtest::TestApp();
    std::unique_ptr<QMimeData> data(LQUiToolBar::CreateCommandMimeData(0xE101, "Open"));
    UINT id = 0;
    CString caption;
    ASSERT_TRUE(LQUiToolBar::ParseCommandMimeData(data.get(), &id, &caption));
    EXPECT_EQ(id, 0xE101u);
    EXPECT_EQ(caption, "Open");
    const QByteArray bytes = data->data(LQUI_COMMAND_MIMETYPE);
    // Each payload breaks the format in its own way: too few bytes for the ID, an ID of zero, a
    // zero byte after the caption, and a caption that is far too long.
    for (const QByteArray& bad : {bytes.left(3), QByteArray(4, '\0') + "Open", bytes + QByteArray(1, '\0'),
                                  bytes + QByteArray(2000, 'x')}) {
        QMimeData damaged;
        damaged.setData(LQUI_COMMAND_MIMETYPE, bad);
        EXPECT_FALSE(LQUiToolBar::ParseCommandMimeData(&damaged, &id, &caption));
    }
    QMimeData text;
    text.setText("Open");
    EXPECT_FALSE(LQUiToolBar::ParseCommandMimeData(&text, &id, &caption));
}

TEST(LQUiTaskPanel, ClicksSelectWithCtrlTogglingAndShiftExtending)
{
    lqtest::TestApp();
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_POPUP, RECT{0, 0, 200, 300}, nullptr, 0));
    LQUiTaskPanel panel;
    ASSERT_TRUE(panel.Create(WS_VISIBLE, RECT{0, 0, 200, 300}, &host, 1));
    panel.SetSelectItemOnFocus(true);
    LQUiTaskPanelGroup* group = panel.AddGroup(1);
    group->SetExpanded(true);
    for (UINT id : {10, 11, 12, 13})
        group->AddLinkItem(id);
    // The mouse handlers are called directly with the key flags, and the item's rectangle is read
    // anew for each click.
    auto click = [&](int index, UINT flags) {
        const QPoint at = group->GetItem(index)->GetItemRect().center();
        panel.OnLButtonDown(flags, CPoint(at.x(), at.y()));
        panel.OnLButtonUp(flags, CPoint(at.x(), at.y()));
    };
    auto selected = [&] {
        std::vector<UINT> ids;
        for (int i = 0; i < group->GetItemCount(); ++i)
            if (group->GetItem(i)->IsItemSelected())
                ids.push_back(group->GetItem(i)->GetID());
        return ids;
    };
    click(1, 0);
    EXPECT_EQ(selected(), (std::vector<UINT>{11}));
    // Shift selects from the item clicked before, index 1, through index 3, which are the IDs 11,
    // 12 and 13.
    click(3, MK_SHIFT);
    EXPECT_EQ(selected(), (std::vector<UINT>{11, 12, 13}));
    // Ctrl flips only the clicked item, so 12 leaves the selection while 11 and 13 stay. The plain
    // click after it drops both and selects 10 alone.
    click(2, MK_CONTROL);
    EXPECT_EQ(selected(), (std::vector<UINT>{11, 13}));
    click(0, 0);
    EXPECT_EQ(selected(), (std::vector<UINT>{10}));
    // A caption click collapses the group unless groups are not expandable.
    const QPointF caption = group->GetItemRect().center();
    // These clicks go through the panel's event function instead of its handlers. The cast to
    // QObject is needed because event is public there but protected in QWidget; being virtual, the
    // call still reaches the panel.
    auto clickCaption = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, caption, caption, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        static_cast<QObject*>(&panel)->event(&press);
        QMouseEvent release(QEvent::MouseButtonRelease, caption, caption, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        static_cast<QObject*>(&panel)->event(&release);
    };
    // The same click is sent twice, and only the switch differs, so the collapse cannot come from
    // anything else.
    panel.SetGroupsExpandable(false);
    clickCaption();
    EXPECT_TRUE(group->IsExpanded());
    panel.SetGroupsExpandable(true);
    clickCaption();
    EXPECT_FALSE(group->IsExpanded());
}

namespace {

// A panel with a group of every kind of item: link items with and without icons, a text item, a selected,
// a hot and a focused one, a special group and a collapsed one.
struct SamplePanel
{
    // Members are initialized in the order of declaration, and Qt needs its application object
    // before the first widget. This member therefore has to stay above the host and the panel; its
    // value is not used.
    bool app = (lqtest::TestApp(), true);
    CWnd host;
    LQUiTaskPanel panel;
    LQUiTaskPanelGroup* open = nullptr;

    SamplePanel()
    {
        host.Create(nullptr, "host", WS_POPUP, RECT{0, 0, 180, 260}, nullptr, 0);
        panel.Create(WS_VISIBLE, RECT{0, 0, 180, 260}, &host, 1);
        panel.SetGroupColor(RGB(200, 220, 240));
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        // The icon is stored under number 3, which the first link item names below. No other item
        // refers to an icon, so red in the picture comes from that item alone.
        panel.GetImageManager()->SetIcon(icon, 3);
        open = panel.AddGroup(1);
        open->SetCaption("Open");
        open->SetExpanded(true);
        open->AddLinkItem(10, 3)->SetCaption("With icon");
        open->AddLinkItem(11)->SetCaption("Selected");
        open->GetItem(1)->SetItemSelected(true);
        open->AddTextItem("Plain text");
        LQUiTaskPanelGroup* special = panel.AddGroup(2);
        special->SetCaption("Special");
        special->SetSpecialGroup(true);
        special->SetExpanded(true);
        special->AddLinkItem(20)->SetCaption("Inside");
        LQUiTaskPanelGroup* closed = panel.AddGroup(3);
        closed->SetCaption("Closed");
        closed->AddLinkItem(30)->SetCaption("Hidden");
        panel.SetFocusedItem(open);
    }
    // Draws straight into an image, so the panel need not be on the screen. The black fill gives
    // every pixel a defined value, without which two pictures could not be compared.
    QImage Render()
    {
        QImage image(panel.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        panel.OnDraw(painter);
        return image;
    }
};

} // namespace

// Counts exact red only: a blended or shaded pixel does not match, so a scaled or faded icon would
// change the number.
int RedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

TEST(LQUiTaskPanel, DrawsThroughAReplaceablePaintManagerAndScrolledGroupsStartAtTheirOffsetItem)
{
    SamplePanel sample;
    ASSERT_NE(dynamic_cast<LQUiTaskPanelExplorerTheme*>(sample.panel.GetPaintManager()), nullptr);
    const QImage theme = sample.Render();
    // All 256 pixels have to be there, which shows that the icon is drawn once, in full size and
    // with nothing over it.
    EXPECT_EQ(RedPixels(theme), 16 * 16) << "the icon of the first item";
    // A paint manager that replaces nothing draws exactly as the default one.
    struct Plain : LQUiTaskPanelPaintManager
    {
    };
    sample.panel.SetPaintManager(new Plain);
    EXPECT_EQ(sample.Render(), theme);
    // Null brings the default paint manager back rather than leaving the panel without one.
    sample.panel.SetPaintManager(nullptr);
    EXPECT_EQ(sample.Render(), theme);

    LQUiTaskPanelGroup* group = sample.open;
    // These positions are taken before scrolling, since the checks below compare the scrolled
    // layout with them.
    const QRect client = group->GetClientRect();
    const QRect second = group->GetItem(1)->GetItemRect();
    const int nextCaption = sample.panel.GetAt(1)->GetItemRect().top();
    // Starting at item 1 hides item 0, whose rectangle becomes empty, and moves the next group up
    // by one item height.
    group->SetOffsetItem(1);
    EXPECT_EQ(group->GetScrollOffset(), sample.panel.GetItemHeight());
    EXPECT_TRUE(group->GetItem(0)->GetItemRect().isEmpty());
    EXPECT_EQ(group->GetItem(1)->GetItemRect().top(), client.top() + LQUiTaskPanel::kMargin);
    // The position within the group ignores scrolling: it still equals the distance the item had
    // from the client area's top beforehand.
    EXPECT_EQ(group->GetItem(1)->GetItemRectInGroup().top(), second.top() - client.top());
    EXPECT_EQ(sample.panel.HitTestItem(group->GetItem(1)->GetItemRect().center()), group->GetItem(1));
    EXPECT_EQ(sample.panel.GetAt(1)->GetItemRect().top(), nextCaption - sample.panel.GetItemHeight());
    EXPECT_EQ(RedPixels(sample.Render()), 0) << "the scrolled-out item is not drawn";
    // Offsets are clamped to the items there are. The group has three, so 99 becomes 2, and -3
    // below becomes 0, which restores the first picture exactly.
    group->SetOffsetItem(99);
    EXPECT_EQ(group->GetOffsetItem(), group->GetItemCount() - 1);
    group->SetOffsetItem(-3);
    EXPECT_EQ(sample.Render(), theme);
}

// A toolbox pane: one group without its caption, icon tiles of 32 x 32, more of them than fit.
TEST(LQUiTaskPanel, IconTilesWrapToTheWidthAndScrollByBarAndWheel)
{
    lqtest::TestApp();
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_POPUP, RECT{0, 0, 100, 130}, nullptr, 0));
    LQUiTaskPanel panel;
    ASSERT_TRUE(panel.Create(WS_VISIBLE, RECT{0, 0, 100, 130}, &host, 1));
    host.show();
    panel.SetIconSize(CSize(32, 32));
    panel.SetItemLayout(LQUI_TASKITEM_LAYOUT_IMAGES);
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    LQUiTaskPanelGroup* group = panel.AddGroup(1);
    group->ShowCaption(false);
    group->SetExpanded(true);
    // The number of each of the ten items doubles as the number of its icon. The long captions
    // must not widen the tiles, which are checked to be square.
    for (UINT id = 100; id < 110; ++id) {
        panel.GetImageManager()->SetIcon(icon, id);
        group->AddLinkItem(id, static_cast<int>(id))->SetCaption("A long description of the tool");
    }
    const int tile = panel.GetTileWidth();
    EXPECT_EQ(tile, panel.GetItemHeight());
    // Two tiles a row beside the scroll bar; the caption takes no room.
    const QRect first = group->GetItem(0)->GetItemRect();
    EXPECT_EQ(first.size(), QSize(tile, tile));
    // Were the hidden caption still given its room, the first tile would start further down.
    EXPECT_LT(first.top(), 10);
    EXPECT_EQ(group->GetItem(1)->GetItemRect().top(), first.top());
    EXPECT_EQ(group->GetItem(2)->GetItemRect().top(), first.top() + tile);
    auto* bar = panel.findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // The tiles have to end before the bar begins, so the bar's width is taken off before they are
    // wrapped.
    EXPECT_LE(group->GetItem(1)->GetItemRect().right(), bar->geometry().left());
    // Ten tiles in rows of two make five rows, plus 8 pixels of fixed space, less the visible
    // height. With a tile of 36, for example, that is 180 + 8 - 130 = 58.
    EXPECT_EQ(panel.GetScrollLimit(), 5 * tile + 2 * 2 + 2 * 2 - panel.height());

    // The wheel brings the last tile in, a notch a row, and stops at the end.
    LQUiTaskPanelItem* last = group->GetItem(9);
    EXPECT_GT(last->GetItemRect().bottom(), panel.height());
    // Qt counts 120 units as one notch, and a negative value scrolls down. Ten notches are more
    // than the five rows need, so the offset has to stop at the limit.
    for (int notch = 0; notch < 10; ++notch) {
        QWheelEvent wheel(QPointF(20, 20), panel.mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &wheel);
    }
    EXPECT_EQ(panel.GetScrollOffset(), panel.GetScrollLimit());
    EXPECT_LE(last->GetItemRect().bottom(), panel.height());
    // Hit testing has to use the scrolled positions, or this point would find another tile or
    // none.
    EXPECT_EQ(panel.HitTestItem(last->GetItemRect().center()), last);
    // The bar follows the wheel, and below the panel follows the bar, so both hold the same offset
    // whichever side changes it.
    EXPECT_EQ(bar->value(), panel.GetScrollOffset());
    // The bar scrolls too; a panel tall enough for every tile has no bar.
    bar->setValue(0);
    EXPECT_EQ(panel.GetScrollOffset(), 0);
    EXPECT_EQ(group->GetItem(0)->GetItemRect(), first);
    panel.MoveWindow(0, 0, 100, 400);
    EXPECT_FALSE(bar->isVisible());
    // With room to spare the limit is 0, not a negative number.
    EXPECT_EQ(panel.GetScrollLimit(), 0);
}
