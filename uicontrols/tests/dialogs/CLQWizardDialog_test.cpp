/*
 * Runs CLQWizardDialog modally with up to three scripted pages and checks its buttons, the
 * movement between pages and the way it ends. Page turns its fields into answers to the wizard's
 * questions and counts how often it was asked, so a test can refuse a step and see the effect.
 * Input is sent as WM_COMMAND messages or clicks from a callback that runs inside the modal loop.
 * A Receiver window collects the finish messages.
 */
#include <lquiex/CLQWizardDialog.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/DialogMessages.h>

#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr UINT kWizardTemplate = 34001;
constexpr UINT kPageTemplate = 34002;
constexpr int kPlaceholder = 1500;

void RegisterTemplates()
{
    DialogTemplate w;
    w.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    w.cx = 300;
    w.cy = 200;
    w.caption = "Wizard";
    w.items = {
        {kPlaceholder, 0, 0, 0, 300, 170, "STATIC", "", 0},
        {LQ_ID_WIZBACK, BS_PUSHBUTTON | WS_TABSTOP, 60, 178, 50, 14, "BUTTON", "< Back", 0},
        {LQ_ID_WIZNEXT, BS_PUSHBUTTON | WS_TABSTOP, 115, 178, 50, 14, "BUTTON", "Next >", 0},
        {LQ_ID_WIZFINISH, BS_PUSHBUTTON | WS_TABSTOP, 180, 178, 50, 14, "BUTTON", "Finish", 0},
        {IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 240, 178, 50, 14, "BUTTON", "Cancel", 0},
    };
    const auto wizard = BuildDialogTemplate(w);
    AddModuleResource(nullptr, RT_DIALOG, kWizardTemplate, wizard.data(), wizard.size());
    DialogTemplate p;
    p.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    p.cx = 150;
    p.cy = 120;
    p.items = {{1600, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 10, 100, 12, "BUTTON", "Option", 0}};
    const auto page = BuildDialogTemplate(p);
    // The pages share one layout under three consecutive ids, so page i can be named by
    // kPageTemplate + i when a test jumps to it.
    for (UINT id : {kPageTemplate, kPageTemplate + 1, kPageTemplate + 2})
        AddModuleResource(nullptr, RT_DIALOG, id, page.data(), page.size());
}

class Page : public CLQWizardPage
{
public:
    Page() : CLQWizardPage(kPageTemplate) {}
    BOOL OnCreatePage() override
    {
        ++created;
        return TRUE;
    }
    // The answers come from fields that a test may change while the wizard runs; they take effect
    // at the next question.
    BOOL OnKillActive() override { return allowLeave; }
    // 0 goes on to the following page, -1 stays, and another value is taken as the resource id of
    // the page to show.
    LRESULT OnWizardNext() override { return next; }
    BOOL OnWizardFinish() override
    {
        ++finishAsked;
        return allowFinish;
    }
    BOOL OnQueryCancel() override
    {
        ++cancelAsked;
        return TRUE;
    }
    int created = 0;
    int finishAsked = 0;
    int cancelAsked = 0;
    BOOL allowLeave = TRUE;
    BOOL allowFinish = TRUE;
    LRESULT next = 0;
};

class Receiver : public CWnd
{
public:
    Receiver() { Create(nullptr, "receiver", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUXM_WIZARD_FINISH)
            finished.push_back(lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<LPARAM> finished;
};

class Wizard : public CLQWizardDialog
{
public:
    // The page count must lie between 1 and 3: the array has three elements, and the first gets
    // its caption whatever the count.
    Wizard(CWnd* receiver, int pages) : CLQWizardDialog(kWizardTemplate, receiver)
    {
        SetPlaceholderID(kPlaceholder);
        for (int i = 0; i < pages; ++i)
            AddPage(&page[i], kPageTemplate + i);
        page[0].SetCaption("First", "The first step");
    }
    Page page[3];
};

struct Buttons
{
    bool back, next, finish;
    UINT def;
    bool operator==(const Buttons&) const = default;
};

// GetDefID puts a flag in the high word of its result, so only the low word is compared with a
// button id.
Buttons State(Wizard& w)
{
    return {w.GetDlgItem(LQ_ID_WIZBACK)->isEnabled(), w.GetDlgItem(LQ_ID_WIZNEXT)->isEnabled(),
            w.GetDlgItem(LQ_ID_WIZFINISH)->isEnabled(), LOWORD(w.GetDefID())};
}

// DoModal blocks, so the step is queued first and runs when its loop starts. The step must bring
// the dialog to an end, or this function never returns.
int RunWizard(Wizard& w, std::function<void()> step)
{
    QTimer::singleShot(0, &w, std::move(step));
    return static_cast<int>(w.DoModal());
}

class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        RegisterTemplates();
    }
};

} // namespace

TEST_F(WizardTest, ButtonsFollowThePagesPlace)
{
    // A lone page is first and last at once, so Back and Next are both off and Finish is the
    // default.
    Wizard one(nullptr, 1);
    RunWizard(one, [&] {
        EXPECT_EQ(State(one), (Buttons{false, false, true, LQ_ID_WIZFINISH}));
        one.EndDialog(IDCANCEL);
    });

    Wizard three(nullptr, 3);
    std::vector<Buttons> seen;
    RunWizard(three, [&] {
        seen.push_back(State(three));
        EXPECT_EQ(three.GetHeader().GetCaption(), "First");
        EXPECT_EQ(three.GetHeader().GetCaptionColor(), 0xFFFFFFu);
        EXPECT_EQ(three.page[0].geometry(), three.GetPageAreaRect());
        three.SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
        seen.push_back(State(three));
        three.SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
        seen.push_back(State(three));
        three.EndDialog(IDCANCEL);
    });
    // Back is off only on the first page. On the last one Finish takes over from Next, both as the
    // enabled button and as the default.
    EXPECT_EQ(seen, (std::vector<Buttons>{{false, true, false, LQ_ID_WIZNEXT},
                                          {true, true, false, LQ_ID_WIZNEXT},
                                          {true, false, true, LQ_ID_WIZFINISH}}));
}

TEST_F(WizardTest, JumpsByResourceIdAndStaysOnMinusOne)
{
    Wizard w(nullptr, 3);
    RunWizard(w, [&] {
        w.page[0].next = -1;
        w.SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
        EXPECT_EQ(w.GetActiveIndex(), 0);
        // A resource id, not an index: kPageTemplate + 2 belongs to the third page, so the wizard
        // goes straight from index 0 to 2.
        w.page[0].next = kPageTemplate + 2;
        w.SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
        EXPECT_EQ(w.GetActiveIndex(), 2);
        EXPECT_EQ(w.page[1].created, 0) << "a page jumped over is never created";
        // Back goes by position, not by history: from index 2 it leads to 1, which was jumped over
        // before and is created only now.
        w.SendMessage(WM_COMMAND, LQ_ID_WIZBACK, 0);
        EXPECT_EQ(w.GetActiveIndex(), 1);
        w.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    // By now the three pages exist, the middle one through Back, and the cancel question is put
    // three times in total.
    EXPECT_EQ(w.page[0].cancelAsked + w.page[1].cancelAsked + w.page[2].cancelAsked, 3);
}

TEST_F(WizardTest, FinishAsksCreatedPagesAndTellsTheReceiver)
{
    Receiver receiver;
    Wizard w(&receiver, 3);
    const int result = RunWizard(w, [&] {
        w.SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
        // The middle page refuses to finish but may still be left, so Next reaches the last page
        // and the refusal shows only when Finish asks the pages.
        w.page[1].allowFinish = FALSE;
        w.SendMessage(WM_COMMAND, LQ_ID_WIZNEXT, 0);
        w.SendMessage(WM_COMMAND, LQ_ID_WIZFINISH, 0);
        EXPECT_EQ(w.GetActiveIndex(), 1) << "the refusing page is shown";
        EXPECT_TRUE(receiver.finished.empty());
        w.page[1].allowFinish = TRUE;
        w.SendMessage(WM_COMMAND, LQ_ID_WIZFINISH, 0);
    });
    EXPECT_EQ(result, 12325);
    // Two Finish commands give one message: the refused attempt sends nothing, and the accepted
    // one carries the wizard's address.
    EXPECT_EQ(receiver.finished, std::vector<LPARAM>{reinterpret_cast<LPARAM>(&w)});

    Wizard unvisited(&receiver, 3);
    RunWizard(unvisited, [&] { unvisited.SendMessage(WM_COMMAND, IDCANCEL, 0); });
    // A page is created on its first visit. Those never visited aren't asked about cancelling
    // either, as they have nothing to lose.
    EXPECT_EQ(unvisited.page[1].created + unvisited.page[2].created, 0);
    EXPECT_EQ(unvisited.page[1].finishAsked + unvisited.page[1].cancelAsked, 0);
}

TEST_F(WizardTest, SetActivePageReportsARefusalAndPanelClicksSelect)
{
    Wizard w(nullptr, 3);
    RunWizard(w, [&] {
        EXPECT_FALSE(w.SetActivePage(&w.page[0])) << "already active";
        // An index beyond the three pages is refused, just like the page that is already active.
        EXPECT_FALSE(w.SetActivePage(7));
        // A page that won't be left makes the change fail, and it stays active.
        w.page[0].allowLeave = FALSE;
        EXPECT_FALSE(w.SetActivePage(1));
        EXPECT_EQ(w.GetActiveIndex(), 0);
        w.page[0].allowLeave = TRUE;

        // Lays the items out explicitly, so their rectangles exist before a click is aimed at
        // them.
        w.GetNavigator().LayoutItems();
        EXPECT_EQ(w.GetNavigator().GetItemRects().size(), 3u);
        // Half the width and y = 57 hit the second page's entry. The same point is clicked twice,
        // so only SetEnablePanelClick explains the different results.
        const QPoint second(w.GetNavigator().width() / 2, 35 + 10 + 12);
        QTest::mouseClick(&w.GetNavigator(), Qt::LeftButton, {}, second);
        EXPECT_EQ(w.GetActiveIndex(), 0) << "panel clicks are off";
        w.SetEnablePanelClick(TRUE);
        QTest::mouseClick(&w.GetNavigator(), Qt::LeftButton, {}, second);
        EXPECT_EQ(w.GetActiveIndex(), 1);

        // Enter in a page: Next while only Next is enabled, Finish once it is.
        w.page[1].SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_EQ(w.GetActiveIndex(), 2);
        // The last page has Finish enabled, so Enter ends the wizard here; no EndDialog call
        // follows, and RunWizard relies on this to return.
        w.page[2].SendMessage(WM_COMMAND, IDOK, 0);
    });
}
