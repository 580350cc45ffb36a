/*
 * Exercises LQMessageBox by opening real modal boxes and answering them from inside their own
 * event loop. Show queues a step with a zero timer and then calls LQMessageBox, which blocks; the
 * step runs once the box is up, reads it through Box and TextOf, and ends it with Click, so that
 * the result comes back through Show. The fixture installs ManualTimers for each test, so
 * countdown and lock move only when a step calls Advance. The last test puts a hook in place of
 * the dialog, so no step is needed there.
 */
#include <lquiex/LQMessageBox.h>

#include <lquiex/CLQManageState.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <testsupport/BlankArea.h>
#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Timers that run when the test advances them.
class ManualTimers : public CLQMessageBoxTimers
{
public:
    int Start(UINT intervalMs, std::function<void()> tick) override
    {
        // The counter is raised before use, so ids begin at 1 and 0 is never handed out.
        m_timers[++m_next] = {intervalMs, std::move(tick)};
        return m_next;
    }
    // Erasing an id that is not in the map does nothing, so a timer may be stopped twice.
    void Stop(int id) override { m_timers.erase(id); }
    // One tick of every timer with that interval.
    void Advance(UINT intervalMs)
    {
        // The ids are collected first because a tick may call Start or Stop, and an erase would
        // break a loop that is still walking the map.
        std::vector<int> due;
        for (const auto& [id, t] : m_timers)
            if (t.first == intervalMs)
                due.push_back(id);
        // Each id is looked up again, since an earlier tick of this round may have stopped it. A
        // timer started during the round is not in the list and waits for the next Advance.
        for (int id : due)
            if (auto it = m_timers.find(id); it != m_timers.end())
                it->second.second();
    }
    // Timers are told apart by their interval alone: the tests use 1000 for the countdown and
    // 10000 for the lock.
    bool Running(UINT intervalMs) const
    {
        for (const auto& [id, t] : m_timers)
            if (t.first == intervalMs)
                return true;
        return false;
    }

private:
    // Maps the timer id to its interval in milliseconds and its tick.
    std::map<int, std::pair<UINT, std::function<void()>>> m_timers;
    int m_next = 0;
};

// Gives null when no modal widget is active or when it is not a CDialog, so a step can also use it
// to ask whether the box is still open.
CDialog* Box() { return dynamic_cast<CDialog*>(QApplication::activeModalWidget()); }

// Needs an open box, because the result of Box is used without a check.
CString TextOf(int id) { return GetWindowTextString(::GetDlgItem(Box()->m_hWnd, id)); }

// Presses the Qt button inside the control, so the answer takes the same route as a user's click.
// The id must belong to a CButton of the open box.
void Click(int id) { dynamic_cast<CButton*>(Box()->GetDlgItem(id))->GetButtonWidget()->click(); }

// Runs the box; `step` sees it open (and must close it, or the test's end closes it by Escape + OK).
int Show(UINT style, std::function<void()> step, const LQ_MESSAGEBOX_PARAMS* params = nullptr,
         const char* text = "Save the changes?")
{
    lqtest::TestApp();
    // Has to be queued before LQMessageBox is called, as that call returns only after the box has
    // closed. The step is copied into the lambda. A failed ASSERT leaves just the lambda, not
    // Show.
    QTimer::singleShot(0, [step] {
        ASSERT_NE(Box(), nullptr);
        step();
    });
    return LQMessageBox(nullptr, text, "Quendal", style | LQMB_SILENT, params);
}

class LQMessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { LQF_SetMessageBoxTimers(&m_timers); }
    // The setting outlives the test while m_timers dies with the fixture, so the pointer must be
    // taken back here.
    void TearDown() override { LQF_SetMessageBoxTimers(nullptr); }
    ManualTimers m_timers;
};

} // namespace

TEST_F(LQMessageBoxTest, ButtonSetsInOrderWithTheirCaptions)
{
    // Each list holds the ids from left to right as they should appear. The first id also closes
    // the box, so no list may be empty.
    const struct
    {
        UINT style;
        std::vector<int> ids;
    } sets[] = {
        {MB_OK, {IDOK}},
        {MB_YESNOCANCEL | LQMB_YESALL | LQMB_NOALL, {IDYES, LQID_YESALL, IDNO, LQID_NOALL, IDCANCEL}},
        {MB_CANCELTRYCONTINUE, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
        {LQMB_SET_SKIP_SKIPALL_CANCEL | MB_HELP, {LQID_SKIP, LQID_SKIPALL, IDCANCEL, LQMB_ID_HELP}},
        {LQMB_SET_IGNORE_IGNOREALL_CANCEL, {IDIGNORE, LQID_IGNOREALL, IDCANCEL}},
    };
    for (const auto& set : sets) {
        // Positions are gathered in the order of the ids, so a sorted list means that the buttons
        // stand in that order.
        std::vector<int> lefts;
        Show(set.style, [&] {
            for (int id : set.ids) {
                CWnd* b = Box()->GetDlgItem(id);
                ASSERT_NE(b, nullptr) << id;
                lefts.push_back(b->x());
            }
            Click(set.ids[0]);
        });
        EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end())) << set.style;
    }
    Show(MB_YESNOCANCEL | LQMB_NOALL, [] {
        // Captions are compared with the ampersand that marks the access key; "N&o to All" has it
        // on the o.
        EXPECT_EQ(TextOf(IDYES), "&Yes");
        EXPECT_EQ(TextOf(LQID_NOALL), "N&o to All");
        EXPECT_EQ(Box()->windowTitle(), "Quendal");
        Click(LQID_NOALL);
    });
}

TEST_F(LQMessageBoxTest, ShowsEveryControlAndTakesAClickWhereAButtonIs)
{
    const int result = Show(MB_YESNOCANCEL | MB_ICONQUESTION | LQMB_NOALL | LQMB_CHECK_DONTASK, [] {
        CDialog* box = Box();
        EXPECT_TRUE(box->isVisible());
        // One picture of the whole box is taken, and each control's rectangle is looked up in it
        // after mapping to box coordinates. A control that counts as visible but draws nothing is
        // caught this way.
        const QImage shot = box->grab().toImage();
        for (int id : {LQMB_ID_ICON, LQMB_ID_MESSAGE, IDYES, IDNO, LQID_NOALL, IDCANCEL, LQMB_ID_CHECKBOX}) {
            CWnd* control = box->GetDlgItem(id);
            EXPECT_NE(control, nullptr) << id;
            if (!control)
                continue;
            EXPECT_TRUE(control->isVisible()) << id;
            EXPECT_FALSE(lqtest::Blank(shot, QRect(control->mapTo(box, QPoint(0, 0)), control->size())))
                << id;
        }
        // The click goes to whatever the user sees at the button's place.
        const CWnd* no = box->GetDlgItem(IDNO);
        // childAt returns the topmost child at that point, so a control lying over the No button
        // would get the click and the result would differ from IDNO.
        const QPoint at = no->mapTo(box, no->rect().center());
        if (QWidget* hit = box->childAt(at))
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(box, at));
        // If the click did not end the box, Cancel does, so the test fails on its result instead
        // of hanging in the modal loop.
        if (box->ContinueModal())
            Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDNO);
}

TEST_F(LQMessageBoxTest, EscapeAndCloseFollowTheButtonSet)
{
    // Yes/No offers no Cancel, so neither Escape nor closing may produce an answer, and the box
    // must still be there for the click on No.
    int result = Show(MB_YESNO, [] {
        QTest::keyClick(Box(), Qt::Key_Escape);
        Box()->close();
        EXPECT_NE(Box(), nullptr) << "Yes/No has no way out but its buttons";
        Click(IDNO);
    });
    EXPECT_EQ(result, IDNO);
    // With OK alone, Escape answers IDOK; with a Cancel button, closing answers IDCANCEL. In the
    // last case MB_DEFBUTTON2 makes No, the second button, the one that Return presses.
    EXPECT_EQ(Show(MB_OK, [] { QTest::keyClick(Box(), Qt::Key_Escape); }), IDOK);
    EXPECT_EQ(Show(MB_OKCANCEL, [] { Box()->close(); }), IDCANCEL);
    EXPECT_EQ(Show(MB_YESNOCANCEL | MB_DEFBUTTON2, [] { QTest::keyClick(Box(), Qt::Key_Return); }), IDNO);
}

TEST_F(LQMessageBoxTest, HelpCountsAsAPushButtonForTheDefault)
{
    CString helpFile;
    UINT helpContext = 0;
    // The handler writes to locals of this test by reference, so it must be removed before the
    // test returns.
    LQF_SetHelpHandler([&](const CString& file, UINT context) {
        helpFile = file;
        helpContext = context;
    });
    LQ_MESSAGEBOX_PARAMS params;
    params.nHelpContext = 42;
    const int result = Show(
        MB_OK | MB_HELP | MB_DEFBUTTON2,
        [] {
            // The low word carries the id of the default button and the high word DC_HASDEFID. OK
            // is button one and Help button two, so MB_DEFBUTTON2 selects Help.
            EXPECT_EQ(Box()->GetDefID(), static_cast<DWORD>(MAKELONG(LQMB_ID_HELP, DC_HASDEFID)));
            Click(LQMB_ID_HELP);
            ASSERT_NE(Box(), nullptr) << "Help keeps the box open";
            Click(IDOK);
        },
        &params);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(helpContext, 42u);
    // The length check asks for a name in front of the extension, not just ".hlp".
    EXPECT_TRUE(helpFile.GetLength() > 4 && helpFile.Right(4) == ".hlp") << helpFile.GetString();
    LQF_SetHelpHandler(nullptr);
}

TEST_F(LQMessageBoxTest, CountdownPressesTheDefaultButton)
{
    LQ_MESSAGEBOX_PARAMS params;
    params.nCountdownSeconds = 3;
    std::vector<CString> captions;
    const int result = Show(
        MB_OK,
        [&] {
            // The first tick shows the full 3, the next two show 2 and 1, and the fourth tick,
            // after the loop, presses the button. A countdown of n seconds thus takes n + 1 ticks.
            for (int second = 1; second <= 3; ++second) {
                m_timers.Advance(1000);
                captions.push_back(TextOf(IDOK));
            }
            m_timers.Advance(1000);
        },
        &params);
    // IDOK is 1, and the top bit is set because the countdown gave the answer; a clicked button
    // returns its plain id. The cast is needed as the int is negative.
    EXPECT_EQ(static_cast<UINT>(result), 0x80000001u);
    EXPECT_EQ(captions, (std::vector<CString>{"OK = 3", "OK = 2", "OK = 1"}));

    // A click stops the countdown and gives the button its caption back.
    const int clicked = Show(
        MB_OKCANCEL,
        [&] {
            // One tick comes first so that the caption has already changed when the click has to
            // restore it. The click is sent to the box itself, not to a button.
            m_timers.Advance(1000);
            QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_FALSE(m_timers.Running(1000));
            EXPECT_EQ(TextOf(IDOK), "OK");
            Click(IDCANCEL);
        },
        &params);
    EXPECT_EQ(clicked, IDCANCEL);
}

TEST_F(LQMessageBoxTest, LockDisablesTheAnswersUntilItsTimerFires)
{
    LQ_MESSAGEBOX_PARAMS params;
    params.nLockSeconds = 2000; // becomes 10
    const int result = Show(
        MB_OKCANCEL,
        [&] {
            EXPECT_FALSE(Box()->GetDlgItem(IDOK)->isEnabled());
            EXPECT_FALSE(Box()->IsCloseCommandEnabled());
            // The lock is one timer of 10 * 1000 ms rather than a tick per second, so a single
            // Advance(10000) releases both the buttons and the close command.
            EXPECT_TRUE(m_timers.Running(10000));
            m_timers.Advance(10000);
            EXPECT_TRUE(Box()->GetDlgItem(IDOK)->isEnabled());
            EXPECT_TRUE(Box()->IsCloseCommandEnabled());
            Click(IDOK);
        },
        &params);
    EXPECT_EQ(result, IDOK);
}

TEST_F(LQMessageBoxTest, CallerButtonsAtMostFourAndCaptionsCut)
{
    LQ_MESSAGEBOX_PARAMS params;
    const std::string longCaption(300, 'w');
    // A newline separates the captions, and ids count up from LQID_CUSTOM1: "One" is +0, "Four" is
    // +3, and "Five" gets no button.
    std::snprintf(params.szButtons, sizeof params.szButtons, "One\nTwo\nThree\nFour\nFive");
    const int result = Show(
        MB_YESNO,
        [] {
            for (int id = LQID_CUSTOM1; id < LQID_CUSTOM1 + 4; ++id)
                EXPECT_NE(Box()->GetDlgItem(id), nullptr) << id;
            EXPECT_EQ(Box()->GetDlgItem(LQID_CUSTOM1 + 4), nullptr);
            EXPECT_EQ(Box()->GetDlgItem(IDYES), nullptr) << "the caller's list replaces the set";
            EXPECT_EQ(TextOf(LQID_CUSTOM1 + 2), "Three");
            Click(LQID_CUSTOM1 + 3);
        },
        &params);
    EXPECT_EQ(result, LQID_CUSTOM1 + 3);

    // snprintf cuts at the size of szButtons and still ends the text with a zero. Of the 300
    // characters, 99 reach the button.
    std::snprintf(params.szButtons, sizeof params.szButtons, "%s", longCaption.c_str());
    const std::string longMessage(70000, 'm');
    const std::string longTitle(5000, 't');
    lqtest::TestApp();
    // Show passes a fixed title, so this case queues its step by hand, in the same order: first
    // the timer, then the blocking call.
    QTimer::singleShot(0, [] {
        EXPECT_EQ(TextOf(LQID_CUSTOM1).GetLength(), 99);
        EXPECT_LE(TextOf(LQMB_ID_MESSAGE).GetLength(), 1023);
        EXPECT_LE(Box()->windowTitle().size(), 1023);
        Click(LQID_CUSTOM1);
    });
    EXPECT_EQ(LQMessageBox(nullptr, longMessage.c_str(), longTitle.c_str(), MB_OK | LQMB_SILENT, &params),
              LQID_CUSTOM1);
}

TEST_F(LQMessageBoxTest, CheckBoxAnswerIsRememberedOnlyUnderAKey)
{
    const int unkeyed = Show(MB_YESNO | LQMB_CHECK_DONTASK, [] {
        dynamic_cast<CButton*>(Box()->GetDlgItem(LQMB_ID_CHECKBOX))->SetCheck(BST_CHECKED);
        Click(IDYES);
    });
    // A ticked box adds its style flag to the button id, so callers must separate the two before
    // comparing with IDYES.
    EXPECT_EQ(static_cast<UINT>(unkeyed), IDYES | LQMB_CHECK_DONTASK);
    EXPECT_EQ(Show(MB_YESNO | LQMB_CHECK_DONTASK, [] { Click(IDNO); }), IDNO) << "nothing was stored";

    LQ_MESSAGEBOX_PARAMS params;
    params.pszAnswerKey = "SaveChanges";
    params.nAnswerKeyNumber = 3;
    std::snprintf(params.szCompany, sizeof params.szCompany, "MORWENA");
    // Both check styles are given and the caption is that of LQMB_CHECK_DONTTELL, so it takes
    // precedence over LQMB_CHECK_DONTSHOW.
    EXPECT_EQ(Show(
                  MB_YESNO | LQMB_CHECK_DONTTELL | LQMB_CHECK_DONTSHOW,
                  [] {
                      EXPECT_EQ(TextOf(LQMB_ID_CHECKBOX), "Don't tell me again");
                      Click(IDNO);
                  },
                  &params),
              IDNO)
        << "an unticked box stores nothing";
    const int ticked = Show(
        MB_YESNO | LQMB_CHECK_DONTTELL,
        [] {
            dynamic_cast<CButton*>(Box()->GetDlgItem(LQMB_ID_CHECKBOX))->SetCheck(BST_CHECKED);
            Click(IDNO);
        },
        &params);
    EXPECT_EQ(static_cast<UINT>(ticked), IDNO | LQMB_CHECK_DONTTELL);
    bool shown = false;
    // The stored answer should come back without a box. Should one open all the same, this step
    // notes it and closes it, so the call cannot block forever.
    QTimer::singleShot(0, [&] {
        shown = Box() != nullptr;
        if (shown)
            Click(IDYES);
    });
    EXPECT_EQ(
        static_cast<UINT>(LQMessageBox(nullptr, "again", "Quendal", MB_YESNO | LQMB_CHECK_DONTTELL, &params)),
        IDNO | LQMB_CHECK_DONTTELL);
    EXPECT_FALSE(shown);
    // The queued step has not run yet, as no event loop was entered. It refers to the local shown,
    // so it must be used up before the test returns.
    QApplication::processEvents();
}

TEST_F(LQMessageBoxTest, LongCheckBoxCaptionWidensWithoutMovingButtons)
{
    // Opens a box with a very short text, so the message does not set the width, and returns the x
    // positions of Yes and No with the width of the box.
    auto buttonsAndWidth = [](UINT style) {
        std::pair<std::vector<int>, int> seen;
        Show(
            style,
            [&] {
                for (int id : {IDYES, IDNO})
                    seen.first.push_back(Box()->GetDlgItem(id)->x());
                seen.second = Box()->width();
                Click(IDYES);
            },
            nullptr, "Hi");
        return seen;
    };
    const std::string longCaption(120, 'c');
    HINSTANCE library = CLQManageState::GetResourceHandle();
    // String 17258 supplies the check box caption; 120 characters stand in for it while the second
    // box is measured.
    AddModuleResource(library, RT_STRING, 17258, longCaption.data(), longCaption.size());
    const auto plain = buttonsAndWidth(MB_YESNO);
    const auto checked = buttonsAndWidth(MB_YESNO | LQMB_CHECK_DONTASK);
    // Restored before the checks, so later tests find the usual caption again; 18 is its length
    // without the closing zero.
    AddModuleResource(library, RT_STRING, 17258, "Don't ask me again", 18);
    EXPECT_EQ(plain.first, checked.first);
    EXPECT_GT(checked.second, plain.second + 100);
}

TEST_F(LQMessageBoxTest, StopIconSystemModalGoesToThePlatformBox)
{
    MessageBoxRequest seen{};
    // The call returns the hook that was installed before, which the end of the test puts back
    // because these hooks refer to the local seen.
    auto previous = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        seen = r;
        return IDRETRY;
    });
    EXPECT_EQ(LQMessageBox(nullptr, "Disk full", nullptr, MB_ICONSTOP | MB_SYSTEMMODAL | MB_RETRYCANCEL),
              IDRETRY);
    EXPECT_EQ(seen.text, "Disk full");
    // A null title reaches the hook as "Error", while the style flags arrive unchanged.
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.type, MB_ICONSTOP | MB_SYSTEMMODAL | MB_RETRYCANCEL);

    // An installed hook answers every box, extra buttons and all, without a dialog.
    SetMessageBoxHook([&](const MessageBoxRequest& r) {
        seen = r;
        return LQID_NOALL;
    });
    EXPECT_EQ(LQMessageBox(nullptr, "Save a.png?", nullptr, MB_YESNOCANCEL | LQMB_NOALL), LQID_NOALL);
    EXPECT_EQ(seen.text, "Save a.png?");
    EXPECT_EQ(seen.caption, "Error");
    EXPECT_EQ(seen.type, MB_YESNOCANCEL | LQMB_NOALL);
    SetMessageBoxHook(std::move(previous));
}
