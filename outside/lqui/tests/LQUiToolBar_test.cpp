/*
 * Drives a toolbar's combo boxes, split-button popups, colour grid and icon buttons with simulated
 * mouse and key input, then checks what reaches the owner and what gets painted. The fixture
 * builds a BarSite frame, a set of command bars on it and one bar; controls are handed to the bar,
 * which owns them, while tests keep raw pointers. Commands and notifications come back to the
 * BarSite, which records them in order of arrival. Popups that close are destroyed later, so tests
 * call Settle before they check that one is gone.
 */
#include <lqui/LQUiToolBar.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiControlComboBox.h>
#include <lqui/LQUiControlFontComboBox.h>
#include <lqui/LQUiControlPopupColor.h>
#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiTheme.h>

#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CFrameWnd.h>

#include <gdi/BitmapFile.h>
#include <gdi/DeviceContext.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UINT kComboId = 0x301;
constexpr UINT kSizeId = 0x302;
constexpr UINT kPopupId = 0x303;
constexpr UINT kFirstItemId = 0x310;
constexpr UINT kDisabledItemId = 0x311;
constexpr UINT kSelectorId = 0x312;
constexpr UINT kLabelId = 0x320;

// What the bar's site heard, in order: commands with the combo's state when each arrived, and
// notifications with what their records carried.
class BarSite : public CFrameWnd
{
public:
    // One command or notification as it arrived. Fields that do not apply to it keep their
    // defaults.
    struct Heard
    {
        UINT id = 0;
        UINT code = 0; // 0: WM_COMMAND
        // The combo reports -1 when its text matches no entry, so -2 marks a record that never
        // read a selection.
        int selection = -2;
        CString text;
        CHARFORMATA format{};
        COLORREF colour = 0;
    };

    // Notifications are recorded and answered here and do not reach the base class; other messages
    // go on to it. The record behind lParam is read during the call and what matters is copied
    // into the note, because the sender owns it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            Heard note;
            note.id = static_cast<UINT>(header->idFrom);
            note.code = header->code;
            if (header->code == LQUI_FCN_SETFORMAT)
                note.format = reinterpret_cast<const LQUINMCHARFORMAT*>(header)->cf;
            if (header->code == LQUI_CBN_EXECUTE) {
                const auto* record = reinterpret_cast<const LQUINMCONTROL*>(header);
                // The executing control may be of another type, in which case the cast gives null
                // and the colour stays 0.
                if (const auto* selector = dynamic_cast<const LQUiControlColorSelector*>(record->pControl))
                    note.colour = selector->GetColor();
            }
            heard.push_back(note);
            return 1;
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
    // Serves two kinds of call. An update request changes the state or text of the two ids the
    // tests care about and reports others as unhandled. A command is recorded and then still
    // passed to the base class, so recording does not count as handling it.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        if (code == CN_UPDATE_COMMAND_UI) {
            auto* ui = static_cast<CCmdUI*>(extra);
            if (id == kDisabledItemId)
                ui->Enable(FALSE);
            // While label is empty the control keeps the caption it was created with.
            if (id == kLabelId && !label.IsEmpty())
                ui->SetText(label);
            return id == kDisabledItemId || id == kLabelId;
        }
        if (code == CN_COMMAND) {
            Heard note;
            note.id = id;
            if (combo && id == combo->GetID()) {
                // The combo is read at the moment its command arrives, so a test that finds the
                // new selection here knows it was set before the command was sent.
                note.selection = combo->GetCurSel();
                note.text = combo->GetEditText();
            }
            heard.push_back(note);
        }
        return CFrameWnd::OnCmdMsg(id, code, extra, info);
    }

    std::vector<Heard> heard;
    // Borrowed: the bar owns the combo. AddCombo points this at the newest one, so it must be
    // called again after the bar's controls are removed and before another command is expected.
    LQUiControlComboBox* combo = nullptr;
    CString label;
};

class ToolBarControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        site = std::make_unique<BarSite>();
        ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 600, 200}));
        site->show();
        bars = std::make_unique<LQUiCommandBars>(site.get());
        bar = bars->Add("Bar", 0x300);
        ASSERT_NE(bar, nullptr);
    }
    // The command bars were built with a raw pointer to the site, so they have to go first.
    void TearDown() override
    {
        bars.reset();
        site.reset();
    }

    // Adds a combo 100 pixels wide with the entries One, Two and Three and the first selected.
    // TRUE makes it list-only, FALSE lets the user type into it.
    LQUiControlComboBox* AddCombo(BOOL list)
    {
        auto combo = std::make_unique<LQUiControlComboBox>();
        combo->SetID(kComboId);
        combo->SetWidth(100);
        combo->SetDropDownListStyle(list);
        for (const char* text : {"One", "Two", "Three"})
            combo->AddString(text);
        combo->SetCurSel(0);
        // The address is taken before the move below empties the local pointer; the control itself
        // does not move.
        site->combo = combo.get();
        return static_cast<LQUiControlComboBox*>(bar->AddControl(std::move(combo)));
    }
    // A split button whose bar holds a plain item, a disabled one and the colour grid.
    LQUiControlPopupColor* AddColorPopup()
    {
        auto popup = std::make_unique<LQUiControlPopupColor>();
        popup->SetID(kPopupId);
        popup->SetCaption("Colour");
        // Tests fetch these items by position: 0 is the plain item, 1 the disabled one and 2 the
        // colour grid, so the order of the AddControl calls matters.
        auto items = std::make_unique<LQUiToolBar>();
        for (UINT id : {kFirstItemId, kDisabledItemId}) {
            // Nothing here disables the second item. It goes grey when the site answers the update
            // request for its id.
            auto item = std::make_unique<LQUiControlButtonColor>();
            item->SetID(id);
            item->SetCaption(id == kFirstItemId ? "No Fill" : "Never");
            items->AddControl(std::move(item));
        }
        auto selector = std::make_unique<LQUiControlColorSelector>();
        selector->SetID(kSelectorId);
        items->AddControl(std::move(selector));
        popup->SetCommandBar(std::move(items));
        return static_cast<LQUiControlPopupColor*>(bar->AddControl(std::move(popup)));
    }

    void Click(QWidget* widget, CPoint at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(at.x, at.y));
    }
    // deleteLater only posts an event, and these tests run no event loop of their own, so the
    // pending deletions are delivered by hand.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Null both when no popup is open and when the open one is not a W, so one null check covers
    // the kind of popup as well.
    template <class W> W* Popup() const { return qobject_cast<W*>(bar->GetPopup()); }
    std::vector<UINT> HeardIds() const
    {
        std::vector<UINT> ids;
        for (const BarSite::Heard& note : site->heard)
            ids.push_back(note.id);
        return ids;
    }

    std::unique_ptr<BarSite> site;
    std::unique_ptr<LQUiCommandBars> bars;
    LQUiToolBar* bar = nullptr;
};

} // namespace

TEST_F(ToolBarControls, AChoiceFromTheDroppedListSetsTheSelectionAndSendsTheCommand)
{
    // A list-only combo drops its list from anywhere on it; an editable one from its arrow.
    struct
    {
        BOOL list;
        bool onArrow;
    } const cases[] = {{TRUE, false}, {FALSE, true}};
    for (const auto& c : cases) {
        // Each pass starts with a bare bar and an empty record, so positions and counts do not
        // depend on the pass before.
        bar->RemoveAllControls();
        site->heard.clear();
        LQUiControlComboBox* combo = AddCombo(c.list);
        // Differs from the combo's own width of 100, so the width check below can tell which of
        // the two the list took.
        combo->SetDropDownWidth(160);
        const CRect box = combo->GetBoxRect();
        Click(bar, c.onArrow ? CPoint(box.right - 4, box.CenterPoint().y) : box.CenterPoint());
        auto* list = Popup<QListWidget>();
        ASSERT_NE(list, nullptr) << c.list;
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->width(), 160) << "the list is as wide as the combo's drop-down width";
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_TRUE(site->heard.empty()) << "opening the list sends nothing";

        const QRect two = list->visualItemRect(list->item(1));
        // An item view takes its mouse input through its viewport, and visualItemRect is in
        // viewport coordinates, so the click goes there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, two.center());
        Settle();
        EXPECT_EQ(bar->GetPopup(), nullptr);
        ASSERT_EQ(site->heard.size(), 1u);
        EXPECT_EQ(site->heard[0].id, kComboId);
        EXPECT_EQ(site->heard[0].selection, 1);
        EXPECT_EQ(site->heard[0].text, "Two");
    }
    // Escape closes the list without a choice.
    const CRect box = site->combo->GetBoxRect();
    // This is the editable combo left by the last pass, with Two already chosen, so it has to be
    // opened by its arrow.
    Click(bar, CPoint(box.right - 4, box.CenterPoint().y));
    auto* list = Popup<QListWidget>();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(bar->GetPopup(), nullptr);
    // The one entry is the command from the last pass; Escape must not add a second.
    EXPECT_EQ(site->heard.size(), 1u);
    EXPECT_EQ(site->combo->GetCurSel(), 1);
}

TEST_F(ToolBarControls, TypingIntoAnEditableComboSendsTheTypedText)
{
    struct
    {
        const char* typed;
        Qt::Key key;
        bool sent;
        int selection;
        const char* text;
    } const cases[] = {
        {"Three", Qt::Key_Return, true, 2, "Three"},  // an entry's text selects it
        {"150%", Qt::Key_Return, true, -1, "150%"},   // other text selects nothing
        {"three", Qt::Key_Return, true, -1, "three"}, // entries match case-sensitively
        {"Two", Qt::Key_Escape, false, 0, "One"},     // Escape drops the typing
    };
    for (const auto& c : cases) {
        bar->RemoveAllControls();
        site->heard.clear();
        LQUiControlComboBox* combo = AddCombo(FALSE);
        const CRect box = combo->GetBoxRect();
        // Ten pixels in from the left is the edit field, so this opens a line edit where a click
        // on the arrow would drop the list.
        Click(bar, CPoint(box.left + 10, box.CenterPoint().y));
        auto* edit = Popup<QLineEdit>();
        ASSERT_NE(edit, nullptr) << c.typed;
        EXPECT_EQ(edit->text(), "One");
        EXPECT_EQ(edit->selectedText(), "One") << "the old text is replaced by typing";
        QTest::keyClicks(edit, c.typed);
        QTest::keyClick(edit, c.key);
        Settle();
        EXPECT_EQ(bar->GetPopup(), nullptr) << c.typed;
        // The assertion also guards the reads of heard[0] below, which need a record to exist.
        ASSERT_EQ(site->heard.size(), c.sent ? 1u : 0u) << c.typed;
        if (c.sent) {
            EXPECT_EQ(site->heard[0].selection, c.selection) << c.typed;
            EXPECT_EQ(site->heard[0].text, c.text) << c.typed;
        }
        // Checked for the Escape case too: after typing Two and cancelling, the combo must still
        // be at entry 0 with the text One.
        EXPECT_EQ(combo->GetCurSel(), c.selection) << c.typed;
        EXPECT_EQ(combo->GetEditText(), c.text) << c.typed;
    }
}

TEST_F(ToolBarControls, TheSizeComboTellsTheSiteTheChosenSizeBeforeItsCommand)
{
    auto made = std::make_unique<LQUiControlSizeComboBox>();
    made->SetID(kSizeId);
    made->SetWidth(50);
    auto* size = static_cast<LQUiControlSizeComboBox*>(bar->AddControl(std::move(made)));
    Click(bar, size->GetRect().CenterPoint());
    auto* list = Popup<QListWidget>();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> found = list->findItems("14", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Without this the row could lie outside the visible part of the list, and a click at its
    // rectangle would miss it.
    list->scrollToItem(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    // One choice makes two records: first the notification with the format, then the plain
    // command. A handler of the command can therefore rely on the size it was already told.
    ASSERT_EQ(site->heard.size(), 2u);
    EXPECT_EQ(site->heard[0].code, LQUI_FCN_SETFORMAT);
    EXPECT_EQ(site->heard[0].id, kSizeId);
    EXPECT_EQ(site->heard[0].format.dwMask, CFM_SIZE);
    // yHeight counts twentieths of a point, so 14 points arrive as 14 * 20 = 280.
    EXPECT_EQ(site->heard[0].format.yHeight, 280);
    EXPECT_EQ(site->heard[1].code, 0u);
    EXPECT_EQ(site->heard[1].id, kSizeId);
}

TEST_F(ToolBarControls, TheFontComboTakesAListedFaceTypedInAnyCase)
{
    auto made = std::make_unique<LQUiControlFontComboBox>();
    made->SetID(kSizeId);
    // A starting text that is not the chosen face, so the first pass shows a real change.
    made->SetEditText("Before");
    LQUiControlFontComboBox* fonts = static_cast<LQUiControlFontComboBox*>(bar->AddControl(std::move(made)));
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QString face = families.first();
    // The format's face name holds 32 bytes with the terminator, so a longer name could not come
    // through whole. The limit is on UTF-8 bytes, not characters.
    ASSERT_LT(face.toUtf8().size(), 32);
    // The order matters: the first pass picks the listed face in lower case, and the second
    // expects to find that face still set after an unknown name.
    for (const QString& typed : {face.toLower(), QString("No Such Face At All")}) {
        site->heard.clear();
        Click(bar, CPoint(fonts->GetRect().left + 10, fonts->GetRect().CenterPoint().y));
        auto* edit = Popup<QLineEdit>();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        Settle();
        if (typed != face.toLower()) {
            EXPECT_TRUE(site->heard.empty()) << "a face that is not listed changes nothing";
            // This is the face chosen by the first pass, in the list's spelling.
            EXPECT_EQ(fonts->GetEditText(), face.toUtf8().constData());
            continue;
        }
        EXPECT_EQ(fonts->GetEditText(), face.toUtf8().constData()) << "the list's spelling";
        ASSERT_EQ(site->heard.size(), 2u);
        EXPECT_EQ(site->heard[0].code, LQUI_FCN_SETFORMAT);
        EXPECT_EQ(site->heard[0].format.dwMask, CFM_FACE);
        EXPECT_STREQ(site->heard[0].format.szFaceName, face.toUtf8().constData());
        EXPECT_EQ(site->heard[1].code, 0u);
    }
}

TEST_F(ToolBarControls, APopupItemRunsThroughTheSiteAndClosesThePopup)
{
    LQUiControlPopupColor* popup = AddColorPopup();
    // The face of the split button runs its own command and opens nothing.
    Click(bar, CPoint(popup->GetRect().left + 4, popup->GetRect().CenterPoint().y));
    EXPECT_EQ(bar->GetPopup(), nullptr);
    EXPECT_EQ(HeardIds(), std::vector<UINT>{kPopupId});
    site->heard.clear();

    Click(bar, popup->GetDropArrowRect().CenterPoint());
    QWidget* open = bar->GetPopup();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    EXPECT_TRUE(open->isWindow());
    // The popup is a window of its own, so its top and the control's bottom can only be compared
    // in screen coordinates.
    EXPECT_GE(open->mapToGlobal(QPoint(0, 0)).y(), bar->mapToGlobal(QPoint(0, popup->GetRect().bottom)).y())
        << "the popup opens below the control";
    LQUiToolBar* items = popup->GetCommandBar();
    LQUiControl* first = items->GetControl(0);
    LQUiControl* disabled = items->GetControl(1);
    // The items were laid out down a column, one width for all.
    EXPECT_EQ(first->GetRect().left, disabled->GetRect().left);
    EXPECT_EQ(first->GetRect().Width(), items->GetControl(2)->GetRect().Width());
    EXPECT_LE(first->GetRect().bottom, disabled->GetRect().top);
    // The item was created without being disabled, so this state can only have come through
    // BarSite::OnCmdMsg while the popup was being opened.
    EXPECT_FALSE(disabled->GetEnabled()) << "the site's update handlers ran before the popup showed";

    // The item under the mouse is highlighted.
    QTest::mouseMove(open, QPoint(first->GetRect().CenterPoint().x, first->GetRect().CenterPoint().y));
    EXPECT_TRUE(first->GetHot());
    // A disabled item runs nothing and keeps the popup open.
    Click(open, disabled->GetRect().CenterPoint());
    EXPECT_TRUE(site->heard.empty());
    EXPECT_TRUE(open->isVisible());

    Click(open, first->GetRect().CenterPoint());
    Settle();
    EXPECT_EQ(bar->GetPopup(), nullptr);
    // The record was empty after the click on the disabled item, so this single id is the plain
    // item's, sent once and without the split button's own.
    EXPECT_EQ(HeardIds(), std::vector<UINT>{kFirstItemId});

    // Escape closes the popup and runs nothing.
    site->heard.clear();
    // Opens the popup directly, without a click on the arrow.
    ASSERT_TRUE(bar->ShowPopup(popup));
    QTest::keyClick(bar->GetPopup(), Qt::Key_Escape);
    Settle();
    EXPECT_EQ(bar->GetPopup(), nullptr);
    EXPECT_TRUE(site->heard.empty());
}

TEST_F(ToolBarControls, AColourPickedFromTheGridArrivesWithTheSelector)
{
    LQUiControlPopupColor* popup = AddColorPopup();
    ASSERT_TRUE(bar->ShowPopup(popup));
    QWidget* open = bar->GetPopup();
    auto* selector = static_cast<LQUiControlColorSelector*>(popup->GetCommandBar()->GetControl(2));
    // Red is the first cell of the third row.
    const int red = 2 * 8;
    ASSERT_EQ(LQUiControlColorSelector::GetCellColor(red), RGB(255, 0, 0));
    const CRect cell = selector->GetCellRect(red);
    // Goes the other way, from a point to its cell, to show that the rectangle and the hit test
    // agree before the click depends on them.
    EXPECT_EQ(selector->CellAt(cell.CenterPoint()), red);
    Click(open, cell.CenterPoint());
    Settle();
    EXPECT_EQ(bar->GetPopup(), nullptr);
    ASSERT_EQ(site->heard.size(), 1u);
    EXPECT_EQ(site->heard[0].id, kSelectorId);
    // A pick arrives as a single notification with no plain command after it, unlike a size or
    // font choice, which sends both.
    EXPECT_EQ(site->heard[0].code, LQUI_CBN_EXECUTE);
    // The site read this from the selector while the notification was being handled, so the colour
    // was already set when it was sent.
    EXPECT_EQ(site->heard[0].colour, RGB(255, 0, 0));

    // A click between the grid's cells picks nothing.
    site->heard.clear();
    ASSERT_TRUE(bar->ShowPopup(popup));
    const CRect grid = selector->GetRect();
    // One pixel in from the grid's corner is still outside the first cell.
    Click(bar->GetPopup(), CPoint(grid.left + 1, grid.top + 1));
    EXPECT_TRUE(site->heard.empty());
    EXPECT_NE(bar->GetPopup(), nullptr);
    // The missed click left the popup open, so it is closed here.
    bar->ClosePopup();
}

TEST_F(ToolBarControls, RemovingTheControlClosesItsPopup)
{
    LQUiControlPopupColor* popup = AddColorPopup();
    ASSERT_TRUE(bar->ShowPopup(popup));
    // A QPointer becomes null when its widget is destroyed, so it can be tested after the popup is
    // gone, where a raw pointer could not.
    QPointer<QWidget> open = bar->GetPopup();
    bar->RemoveControl(0);
    Settle();
    EXPECT_TRUE(open.isNull());
    // The bar going first takes an open popup with it.
    AddColorPopup();
    // The first popup control was removed above, so the new one is at position 0.
    ASSERT_TRUE(bar->ShowPopup(bar->GetControl(0)));
    open = bar->GetPopup();
    // Destroys the bar, so the fixture's bar pointer must not be used after this. TearDown does
    // not touch it.
    bars->Remove(bar);
    Settle();
    EXPECT_TRUE(open.isNull());
}

TEST_F(ToolBarControls, ControlsDrawTheirFaces)
{
    LQUiTheme::SetThemed(false);
    LQUiControlComboBox* combo = AddCombo(TRUE);
    combo->SetComboStyle(LQUI_COMBO_LABEL);
    combo->SetCaption("Zoom:");
    bar->RecalcLayout();
    LQUiControlPopupColor* popup = AddColorPopup();
    popup->SetColor(RGB(0, 0, 255));
    bar->RecalcLayout();
    // The caption comes before the box.
    EXPECT_GT(combo->GetBoxRect().left, combo->GetRect().left + 10);
    // The caption adds to the control's width and takes nothing from the 100 pixels given to the
    // box.
    EXPECT_EQ(combo->GetBoxRect().Width(), 100);

    bar->resize(500, 30);
    const QImage shot = bar->grab().toImage();
    // Turns a pixel into a COLORREF for comparison. The two formats order their channels
    // differently: pure red is 0xFFFF0000 as a QRgb but 0x000000FF as a COLORREF. It reads the
    // first picture only, so later pictures are converted separately.
    const auto at = [&](int x, int y) {
        const QRgb p = shot.pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    const CRect box = combo->GetBoxRect();
    // The edit field is the window colour, with the text on it.
    EXPECT_EQ(at(box.left + 2, box.top + 3), GetSysColor(COLOR_WINDOW));
    bool text = false;
    // Looks for one pixel that differs from the background, which proves that something was drawn
    // without tying the test to a font or its smoothing.
    for (int x = box.left + 3; x < box.left + 30; ++x)
        for (int y = box.top + 4; y < box.bottom - 4; ++y)
            text = text || at(x, y) != GetSysColor(COLOR_WINDOW);
    EXPECT_TRUE(text) << "the selected entry shows in the field";
    // A disabled combo's field takes the bar's face, and a click drops nothing.
    combo->SetEnabled(FALSE);
    bar->Invalidate(FALSE);
    const QImage disabled = bar->grab().toImage();
    const QRgb field = disabled.pixel(box.left + 2, box.top + 3);
    EXPECT_EQ(RGB(qRed(field), qGreen(field), qBlue(field)), LQUiTheme::GetColor(LQUI_COLOR_TOOLBAR_FACE));
    Click(bar, box.CenterPoint());
    EXPECT_EQ(bar->GetPopup(), nullptr);
    EXPECT_TRUE(site->heard.empty());
    combo->SetEnabled(TRUE);

    // The popup's colour runs along its foot.
    const CRect face = popup->GetRect();
    EXPECT_EQ(at(face.left + 5, face.bottom - 4), RGB(0, 0, 255));
    // Taken from the picture made before the mouse moved, at the same spot that is read again when
    // the control is hot. The last check of the three shows that the highlight is a real change.
    const COLORREF plain = at(face.left + 2, face.top + 2);

    // The control under the mouse shows highlighted at once.
    QTest::mouseMove(bar, QPoint(face.left + 5, face.top + 5));
    EXPECT_TRUE(popup->GetHot());
    const QImage hot = bar->grab().toImage();
    const QRgb hotPixel = hot.pixel(face.left + 2, face.top + 2);
    EXPECT_EQ(RGB(qRed(hotPixel), qGreen(hotPixel), qBlue(hotPixel)),
              LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT));
    EXPECT_NE(plain, LQUiTheme::GetColor(LQUI_COLOR_HIGHLIGHT));

    // The opened popup shows the grid of colours.
    ASSERT_TRUE(bar->ShowPopup(popup));
    auto* selector = static_cast<LQUiControlColorSelector*>(popup->GetCommandBar()->GetControl(2));
    const QImage grid = bar->GetPopup()->grab().toImage();
    // Samples the first cell, one from the middle and the last, so a wrong row or column step
    // would show.
    for (int cell : {0, 13, LQUiControlColorSelector::GetCellCount() - 1}) {
        const CPoint centre = selector->GetCellRect(cell).CenterPoint();
        const QRgb p = grid.pixel(centre.x, centre.y);
        EXPECT_EQ(RGB(qRed(p), qGreen(p), qBlue(p)), LQUiControlColorSelector::GetCellColor(cell)) << cell;
    }
    bar->ClosePopup();
}

TEST_F(ToolBarControls, ANewCaptionWidensItsControl)
{
    auto label = std::make_unique<LQUiControl>();
    label->SetID(kLabelId);
    label->SetCaption("A");
    LQUiControl* made = bar->AddControl(std::move(label));
    auto after = std::make_unique<LQUiControl>();
    after->SetCaption("B");
    LQUiControl* next = bar->AddControl(std::move(after));
    // Measured with the one-letter caption, before the site supplies the longer one.
    const int before = made->GetRect().Width();
    site->label = "A much longer caption";
    // Asks the site about each control; its SetText changes the caption, and the layout must
    // follow without a call to RecalcLayout here.
    bar->UpdateControls(site.get());
    HDC measure = CreateCompatibleDC(nullptr);
    SIZE text{0, 0};
    GetTextExtentPoint32A(measure, site->label, site->label.GetLength(), &text);
    DeleteDC(measure);
    EXPECT_GT(made->GetRect().Width(), before);
    EXPECT_GE(made->GetRect().Width(), text.cx);
    // Had only the first control grown, the two would now overlap.
    EXPECT_GE(next->GetRect().left, made->GetRect().right) << "the controls after it move on";
}

TEST_F(ToolBarControls, ButtonsWithIconsShowThemInPlaceOfTheirCaptions)
{
    LQUiTheme::SetThemed(false);
    constexpr UINT kIconId = 0x330, kBothId = 0x331, kTextId = 0x332, kGreyId = 0x333;
    // Red pictures drawn on the mask colour, with its top-left quarter left as the mask.
    QImage strip(16 * 3, 16, QImage::Format_RGB32);
    strip.fill(QColor(200, 0, 0));
    // Paints an 8 by 8 block in the corner of each of the three 16-pixel pictures, which start at
    // x = 0, 16 and 32.
    for (int i = 0; i < 3; ++i)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                strip.setPixel(16 * i + x, y, qRgb(0, 255, 0));
    LQUiImageManager* images = LQUiGetImageManager();
    // kTextId is left out, so its button has no icon and must fall back to its caption.
    const UINT ids[] = {kIconId, kBothId, kGreyId};
    ASSERT_TRUE(
        images->SetIcons(MaskedImage(strip, LQUiImageManager::kDefaultMaskColor), ids, 3, CSize(16, 16)));
    // Four pictures of 16 pixels need a strip 64 wide, and this one is 48.
    EXPECT_FALSE(images->SetIcons(strip, ids, 4, CSize(16, 16))) << "a strip too short for the ids";

    std::vector<LQUiControl*> made;
    for (UINT id : {kIconId, kBothId, kTextId, kGreyId}) {
        auto button = std::make_unique<LQUiControl>();
        button->SetID(id);
        button->SetCaption("Caption");
        button->SetWidth(23);
        made.push_back(bar->AddControl(std::move(button)));
    }
    // made follows the order of the ids in the loop: 0 has an icon, 1 icon and caption, 2 only a
    // caption, 3 the icon that is greyed.
    made[1]->SetStyle(LQUI_BUTTON_ICONANDCAPTION);
    made[3]->SetEnabled(FALSE);
    bar->RecalcLayout();
    EXPECT_EQ(made[0]->GetRect().Width(), 23) << "the icon alone";
    EXPECT_GT(made[2]->GetRect().Width(), 23) << "the caption without an icon";
    EXPECT_GT(made[1]->GetRect().Width(), made[2]->GetRect().Width()) << "icon and caption";

    bar->resize(500, 30);
    const QImage shot = bar->grab().toImage();
    // dx and dy count from the icon's own corner. In a control 23 wide the icon starts (23 - 16) /
    // 2 = 3 pixels in, so dx = 12 reads x = left + 15, in the red part, while 3, 3 falls in the
    // masked quarter.
    const auto at = [&](const CRect& r, int dx, int dy) {
        // The icon's top left, centred in the control.
        const QRgb p = shot.pixel(r.left + (r.Width() - 16) / 2 + dx, r.top + (r.Height() - 16) / 2 + dy);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    const COLORREF face = LQUiTheme::GetColor(LQUI_COLOR_TOOLBAR_FACE);
    EXPECT_EQ(at(made[0]->GetRect(), 12, 12), RGB(200, 0, 0));
    EXPECT_EQ(at(made[0]->GetRect(), 3, 3), face) << "the mask colour is transparent";
    const CRect both = made[1]->GetRect();
    // With a caption beside it the icon is not centred across the control but starts 3 pixels from
    // the left, so at() cannot be used. It is still centred vertically.
    const QRgb iconOfBoth = shot.pixel(both.left + 3 + 12, both.top + (both.Height() - 16) / 2 + 12);
    EXPECT_EQ(RGB(qRed(iconOfBoth), qGreen(iconOfBoth), qBlue(iconOfBoth)), RGB(200, 0, 0));
    // A disabled icon is grey.
    const COLORREF grey = at(made[3]->GetRect(), 12, 12);
    EXPECT_NE(grey, RGB(200, 0, 0));
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));

    // The image manager is shared and outlives this fixture, so the icons are replaced with null
    // images and do not carry over to other tests.
    for (UINT id : ids)
        images->SetIcon(QImage(), id);
}

TEST_F(ToolBarControls, AFixedWidthPopupOfIconButtonsIsAGrid)
{
    constexpr UINT kFirst = 0x340;
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(0, 0, 200));
    auto popup = std::make_unique<LQUiControl>();
    popup->SetID(kPopupId);
    popup->SetType(LQUI_CONTROL_BUTTONPOPUP);
    auto items = std::make_unique<LQUiToolBar>();
    for (UINT i = 0; i < 9; ++i) {
        LQUiGetImageManager()->SetIcon(icon, kFirst + i);
        auto item = std::make_unique<LQUiControl>();
        item->SetID(kFirst + i);
        // With an icon set for the id the caption is not drawn, so the button stays narrow enough
        // for the grid.
        item->SetCaption("Align");
        items->AddControl(std::move(item));
    }
    // Room for three buttons of 23 pixels, 3 * 23 = 69, so the nine items wrap into three rows.
    items->setFixedWidth(69);
    popup->SetCommandBar(std::move(items));
    LQUiControl* added = bar->AddControl(std::move(popup));
    ASSERT_TRUE(bar->ShowPopup(added));
    // The popup control now owns the bar that was moved into it, and its items keep the rectangles
    // laid out when the popup was shown.
    const LQUiToolBar* grid = added->GetCommandBar();
    const CRect first = grid->GetControl(0)->GetRect();
    EXPECT_EQ(grid->GetControl(2)->GetRect().top, first.top) << "three a row";
    EXPECT_EQ(grid->GetControl(2)->GetRect().left, first.left + 2 * first.Width());
    EXPECT_EQ(grid->GetControl(3)->GetRect().left, first.left);
    // Item 8 is in row 8 / 3 = 2, counted from 0, so its top lies two button heights below the
    // first.
    EXPECT_EQ(grid->GetControl(8)->GetRect().top, first.top + 2 * first.Height()) << "three rows";
    bar->ClosePopup();
    for (UINT i = 0; i < 9; ++i)
        LQUiGetImageManager()->SetIcon(QImage(), kFirst + i);
}
