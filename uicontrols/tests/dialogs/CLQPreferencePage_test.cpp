/*
 * Runs preference pages and panels with key events and WM_COMMAND messages and checks what reaches
 * their surroundings. One page template serves both as a child embedded in a host and as a modal
 * dialog, while the Page subclass counts the apply and reset calls. The Host window records the
 * command ids sent to it, which shows what an embedded page or a panel passes up. The panel tests
 * load group texts from string resources and follow expansion, descriptions and drawing, the last
 * through a paint manager that logs the items it draws.
 */
#include <lquiex/CLQPreferencePage.h>

#include <lquiex/CLQPreferencePanel.h>
#include <lquiex/CLQPreferencePanelPaintManager.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/DialogMessages.h>

#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <QPainter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr UINT kPageTemplate = 33001;

void RegisterPage()
{
    DialogTemplate d;
    // Embedding has to strip the popup, caption, system menu and frame bits from the live style,
    // while GetSavedStyle still reports the caption.
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
    d.cx = 180;
    d.cy = 90;
    d.caption = "Display";
    d.items = {
        {IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 10, 70, 40, 14, "BUTTON", "OK", 0},
        {IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 60, 70, 40, 14, "BUTTON", "Cancel", 0},
        {1100, BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE, 10, 10, 100, 12, "BUTTON", "Live", 0},
    };
    const auto bytes = BuildDialogTemplate(d);
    AddModuleResource(nullptr, RT_DIALOG, kPageTemplate, bytes.data(), bytes.size());
}

class Page : public CLQPreferencePage
{
public:
    Page() : CLQPreferencePage(kPageTemplate, nullptr) {}
    // The override counts and then calls the base, so the page's normal apply still runs; the same
    // holds for the reset below.
    void OnPreferenceApply() override
    {
        ++applied;
        CLQPreferencePage::OnPreferenceApply();
    }
    void OnPreferenceReset() override
    {
        ++reset;
        CLQPreferencePage::OnPreferenceReset();
    }
    int applied = 0;
    int reset = 0;
};

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 500, 300}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the command id. The high word, a notification code, is
        // dropped, so the tests compare plain ids.
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

// Each test declares one before its windows, because Qt needs the application object to exist
// before a widget is constructed.
struct App
{
    App() { lqtest::TestApp(); }
};

} // namespace

TEST(CLQPreferencePage, EmbeddedPageIsACaptionlessChildThatSendsOnlyOkAndCancel)
{
    App app;
    RegisterPage();
    Host host;
    host.show();
    Page page;
    // Page mode and message window are chosen before Create, and the checks below expect the
    // window to be a child as soon as it exists.
    page.SetPage(TRUE);
    page.SetMessageWnd(&host);
    ASSERT_TRUE(page.Create(&host));
    EXPECT_EQ(page.GetMessageWnd(), &host);
    EXPECT_FALSE(page.isWindow()) << "a child of the host";
    EXPECT_EQ(page.parentWidget(), &host);
    EXPECT_TRUE(page.GetStyle() & WS_CHILD);
    EXPECT_FALSE(page.GetStyle() & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
    EXPECT_TRUE(page.GetSavedStyle() & WS_CAPTION);
    // isVisibleTo asks whether the button would show if the page did, so the answer is meaningful
    // although page.show() comes later. A plain visibility test would be false for the other
    // controls too.
    EXPECT_FALSE(page.GetDlgItem(IDOK)->isVisibleTo(&page));
    EXPECT_FALSE(page.GetDlgItem(IDCANCEL)->isVisibleTo(&page));
    EXPECT_GT(page.GetPageSize().cx, 0);
    EXPECT_EQ(page.GetPageSize().cx, page.width());

    page.show();
    page.GetDlgItem(1100)->setFocus();
    // Return and Escape go to the page itself and arrive at the host as IDOK and IDCANCEL, in that
    // order and with nothing else between them.
    QTest::keyClick(&page, Qt::Key_Return);
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_EQ(host.commands, (std::vector<UINT>{IDOK, IDCANCEL}));
    // Neither counter ever goes down, so a sum of 0 means both are 0: an embedded page leaves
    // applying and resetting to its host.
    EXPECT_EQ(page.applied + page.reset, 0);
    page.DestroyWindow();

    // The same template still gives a popup dialog with its caption.
    Page standAlone;
    bool popup = false;
    // DoModal blocks, so the checks are queued beforehand and run once its event loop starts. The
    // lambda must end the dialog, or DoModal would not return.
    QTimer::singleShot(0, &standAlone, [&] {
        popup = standAlone.isWindow() && standAlone.windowTitle() == "Display" &&
                standAlone.GetDlgItem(IDOK)->isVisibleTo(&standAlone);
        standAlone.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(standAlone.DoModal(), IDCANCEL);
    EXPECT_TRUE(popup);
}

TEST(CLQPreferencePage, StandAloneOkAppliesAndCancelDoesNotReset)
{
    App app;
    RegisterPage();
    Page page;
    QTimer::singleShot(0, &page, [&] {
        page.SetModified(TRUE);
        // OK has to apply the changes before the dialog closes; afterwards the count is 1 and the
        // modified flag is cleared.
        page.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(page.DoModal(), IDOK);
    EXPECT_EQ(page.applied, 1);
    EXPECT_FALSE(page.IsModified());

    // The same object is run modally a second time with its counters carried over. The Cancel
    // button only closes it: reset stays 0 and the page stays modified until Cancel() is called
    // explicitly.
    QTimer::singleShot(0, &page, [&] {
        page.SetModified(TRUE);
        page.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_EQ(page.reset, 0);
    EXPECT_TRUE(page.IsModified());
    page.Cancel();
    EXPECT_EQ(page.reset, 1) << "Cancel runs the derived reset";
    EXPECT_FALSE(page.IsModified());
}

TEST(CLQPreferencePanel, OneExpandedGroupAndDescriptionsThatCanHide)
{
    App app;
    // The text before the line break becomes the group's caption and the text after it the
    // description, so 33101 gives "Display" and "Changes the image window."
    for (const auto& [id, text] : {std::pair<UINT, const char*>{33101, "Display\nChanges the image window."},
                                   {33102, "Zoom\nZoom steps."}})
        AddModuleResource(nullptr, RT_STRING, id, text, std::strlen(text));
    Host host;
    CLQPreferencePanel panel;
    EXPECT_EQ(panel.GetPreferenceTheme(), -1);
    ASSERT_TRUE(panel.Create(WS_VISIBLE, RECT{0, 0, 200, 300}, &host, 5));
    CLQPreferencePanelGroup* a = panel.AddGroup(33101, 0);
    CLQPreferencePanelGroup* b = panel.AddGroup(33102, 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetCaption(), "Display");
    CString description;
    ASSERT_TRUE(a->GetDescription(description));
    EXPECT_EQ(description, "Changes the image window.");

    panel.ExpandGroup(a, TRUE);
    EXPECT_TRUE(a->IsExpanded() && a->IsSpecialGroup());
    panel.ExpandGroup(a, FALSE);
    EXPECT_TRUE(a->IsExpanded()) << "a collapse request changes nothing";
    // Expanding through the group itself, not through the panel, must also collapse the other
    // group, so the rule of one open group holds on both routes.
    b->SetExpanded(true);
    EXPECT_FALSE(a->IsExpanded() || a->IsSpecialGroup());
    EXPECT_TRUE(b->IsExpanded() && b->IsSpecialGroup());

    // Height and hit point are taken while the description shows. Once it is hidden its rectangle
    // is empty, and a centre computed then would not point at the place where the line used to be.
    const int shownHeight = b->OnCalcClientHeight();
    const QPoint line = b->GetItem(0)->GetItemRect().center();
    EXPECT_NE(b->HitTest(line), nullptr);
    b->SetShowDescription(FALSE);
    EXPECT_FALSE(b->IsShowDescription());
    EXPECT_LT(b->OnCalcClientHeight(), shownHeight);
    EXPECT_EQ(b->HitTest(line), nullptr);
    EXPECT_TRUE(b->GetItem(0)->GetItemRect().isEmpty());

    EXPECT_TRUE(b->RemoveDescription());
    // After removal there is no description item left to fill, so setting a text is refused and
    // does not bring one back.
    EXPECT_FALSE(b->SetDescription("x"));
    EXPECT_FALSE(b->IsShowDescription());

    host.show();
    panel.setFocus();
    QTest::keyClick(&panel, Qt::Key_Return);
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_EQ(host.commands, (std::vector<UINT>{IDOK, IDCANCEL}));
}

TEST(CLQPreferencePanel, DrawsTheSelectedGroupFromItsOffsetItemAndTheDescriptionOnlyWhenShown)
{
    App app;
    const char* text = "Display\nChanges the image window.";
    AddModuleResource(nullptr, RT_STRING, 33111, text, std::strlen(text));
    Host host;
    CLQPreferencePanel themed;
    // The theme is set before Create. With one chosen, the panel must not install its own paint
    // manager, unlike the unthemed panel further down.
    themed.SetPreferenceTheme(2);
    ASSERT_TRUE(themed.Create(WS_VISIBLE, RECT{0, 0, 200, 300}, &host, 6));
    EXPECT_EQ(dynamic_cast<CLQPreferencePanelPaintManager*>(themed.GetPaintManager()), nullptr)
        << "a chosen theme keeps the kit's look";

    // Records where each item is drawn, and draws it.
    struct Recorder : CLQPreferencePanelPaintManager
    {
        // DrawItem follows this pointer without a check, so it must be set before the panel draws
        // anything with the recorder.
        std::vector<std::pair<UINT, int>>* drawn = nullptr;
        void DrawItem(QPainter& painter, LQUiTaskPanelItem* item, const QRect& rect) override
        {
            drawn->emplace_back(item->GetID(), rect.top());
            CLQPreferencePanelPaintManager::DrawItem(painter, item, rect);
        }
    };
    CLQPreferencePanel panel;
    ASSERT_TRUE(panel.Create(WS_VISIBLE, RECT{0, 0, 200, 300}, &host, 5));
    ASSERT_NE(dynamic_cast<CLQPreferencePanelPaintManager*>(panel.GetPaintManager()), nullptr);
    std::vector<std::pair<UINT, int>> drawn;
    auto* recorder = new Recorder;
    recorder->drawn = &drawn;
    panel.SetPaintManager(recorder);
    CLQPreferencePanelGroup* group = panel.AddGroup(33111, 0);
    ASSERT_NE(group, nullptr);
    for (UINT id : {41, 42, 43})
        group->AddLinkItem(id);
    // The description moves behind the page's lines, so hiding it changes no other line.
    ASSERT_TRUE(group->MoveItem(group->FindItem(LQ_DESCRIPTION_ITEM_ID), 3));
    panel.ExpandGroup(group, TRUE);

    // Expected positions come from the layout rule: the first drawn item starts one margin below
    // the client top, and each later one sits an item height lower.
    const int top = group->GetClientRect().top() + LQUiTaskPanel::kMargin;
    const int h = panel.GetItemHeight();
    struct Case
    {
        int offset;
        BOOL description;
        std::vector<std::pair<UINT, int>> drawn;
    };
    // An offset of 2 skips items 41 and 42, so 43 moves up to the first row and the description
    // follows one height below it. Hiding the description drops the last entry and leaves the rows
    // above it where they were.
    const Case cases[] = {
        {0, TRUE, {{41, top}, {42, top + h}, {43, top + 2 * h}, {LQ_DESCRIPTION_ITEM_ID, top + 3 * h}}},
        {0, FALSE, {{41, top}, {42, top + h}, {43, top + 2 * h}}},
        {2, TRUE, {{43, top}, {LQ_DESCRIPTION_ITEM_ID, top + h}}},
        {2, FALSE, {{43, top}}},
    };
    for (const Case& c : cases) {
        // The group is shared by the cases, so both settings are written each time and nothing
        // carries over from the case before.
        group->SetShowDescription(c.description);
        group->SetOffsetItem(c.offset);
        // Emptied just before drawing, so the list holds only what this OnDraw call produces.
        // Drawing goes to an image, which needs no paint event.
        drawn.clear();
        QImage image(panel.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        panel.OnDraw(painter);
        EXPECT_EQ(drawn, c.drawn) << "offset " << c.offset << ", description " << c.description;
        // What is drawn is what a click hits.
        for (const auto& [id, y] : c.drawn)
            EXPECT_EQ(group->FindItem(id)->GetItemRect().top(), y);
    }
}
