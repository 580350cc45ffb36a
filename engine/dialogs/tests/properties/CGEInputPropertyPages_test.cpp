// The input property pages and the angle page: records edited live against the snapshot, the modified
// flag, Apply and Reset, and the notifications to the message window.
#include <gaugeengine/CGEAnglePropertyWnd.h>
#include <gaugeengine/CGEInputExecutionPropertyWnd.h>
#include <gaugeengine/CGEInputFontPropertyWnd.h>
#include <gaugeengine/CGEInputLinePropertyWnd.h>
#include <gaugeengine/CGEInputMeasurePropertyWnd.h>
#include <gaugeengine/CGEInputSpotEdgePropertyWnd.h>

#include "../../../core/src/facade/CGEManageState.h"

#include <gaugeengine/CGEEngineDialogProvider.h>
#include <gaugeengine/CGEExecutionProperty.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lquiex/CLQColorPicker.h>
#include <lquiex/CLQGroupBox.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogTemplate.h>
#include <win32/Resource.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects the messages of the pages (0x860 to 0x88B) that reach it.
class MessageLog : public CWnd
{
public:
    // The window exists from construction on, so the log can be handed to a page straight away. It
    // has no parent and is never shown by the tests.
    MessageLog() { Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0); }
    // The window is destroyed here while the object is still a MessageLog. The handle is tested
    // first, so a window that is already gone is not destroyed again.
    ~MessageLog() override
    {
        if (m_hWnd)
            DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both ends belong to the range: 0x860 and 0x88B are recorded and answered with 0, while
        // 0x88C goes on to CWnd. A recorded message does not reach the base class.
        if (message >= 0x860 && message <= 0x88B) {
            messages.push_back(message);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // What arrived, the posted messages delivered first.
    std::vector<UINT> Take()
    {
        // Posted messages wait in the event queue until it runs. Further rounds pick up what
        // handling the first ones may have queued.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        std::vector<UINT> out;
        // The swap leaves the member empty, so the next call returns just what arrived since this
        // one. A test can therefore also call Take to throw away messages it does not want to
        // check.
        out.swap(messages);
        return out;
    }
    // Message numbers in order of arrival; the parameters are dropped. Tests compare the whole
    // list, so a message sent twice fails as surely as a missing one.
    std::vector<UINT> messages;
};

// Shared ground for the page tests. The members are built in the order written, and that order
// matters: the application first, then the home folder, then the log with its window, and the hook
// last because it writes to boxes.
struct Pages : public ::testing::Test
{
    // The comma expression calls TestApp for its effect and stores 0. As the first member it runs
    // before the log creates its window, which needs a running application object.
    int app = (lqtest::TestApp(), 0);
    lqtest::TempHome home;
    MessageLog log;
    std::vector<std::string> boxes;
    // Answers a message box with OK at once, so a refused input cannot stop the run in a modal
    // box. The text is kept for the tests to count.
    MessageBoxHook previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
        boxes.push_back(r.text);
        return IDOK;
    });
    // The hook captures this fixture. The body runs before the members are destroyed, so nothing
    // can call the hook once boxes has gone.
    ~Pages() override { SetMessageBoxHook(previousHook); }

    // The host's steps: message window, embedded, records bound (by the caller), then Create.
    template <class Page, class Bind> void Host(Page& page, Bind bind)
    {
        page.SetMessageWnd(&log);
        page.SetPage(1);
        bind(page);
        // A failed ASSERT leaves Host but not the calling test, which goes on with a page that has
        // no window. This first failure is then the one to read.
        ASSERT_TRUE(page.Create(nullptr));
    }
    static CButton* Button(CDialog& page, UINT id) { return dynamic_cast<CButton*>(page.GetDlgItem(id)); }
    // Group boxes with a check in the title keep their own state and are tried first; other ids
    // are read as plain buttons. An absent control and a third, undetermined state both read as 0.
    static int Checked(CDialog& page, UINT id)
    {
        if (auto* group = dynamic_cast<CLQGroupBox*>(page.GetDlgItem(static_cast<int>(id))))
            return group->GetCheck();
        CButton* b = Button(page, id);
        return b && b->GetCheck() == BST_CHECKED ? 1 : 0;
    }
    // Qt counts a control as disabled when a parent is disabled, so this tells whether the user
    // could act on it, not just its own flag. An absent control reads as disabled.
    static bool Enabled(CDialog& page, UINT id)
    {
        CWnd* w = page.GetDlgItem(static_cast<int>(id));
        return w && w->isEnabled();
    }
    // Tests isHidden because the pages are created but not shown here. Qt's isVisible would be
    // false for a child of such a page, while isHidden is true just when the control itself was
    // hidden.
    static bool Visible(CDialog& page, UINT id)
    {
        CWnd* w = page.GetDlgItem(static_cast<int>(id));
        return w && !w->isHidden();
    }
    // Goes through Qt's click, so the toggle and its notifications run as for a user, and a
    // disabled button ignores it. A checkable group box is toggled by the button in its title,
    // hence the separate path.
    static void Click(CDialog& page, UINT id)
    {
        if (auto* group = dynamic_cast<CLQGroupBox*>(page.GetDlgItem(static_cast<int>(id)))) {
            group->GetTitleButton().GetButtonWidget()->click();
            return;
        }
        CButton* b = Button(page, id);
        ASSERT_TRUE(b && b->GetButtonWidget()) << id;
        b->GetButtonWidget()->click();
    }
    // Packs WM_COMMAND as a control would: the id in the low word, the code in the high word, the
    // control's handle in lParam. It is sent, not posted, so the page has handled it on return.
    // The id must name an existing control.
    static void Notify(CDialog& page, UINT id, UINT code)
    {
        ::SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                       reinterpret_cast<LPARAM>(page.GetDlgItem(static_cast<int>(id))->m_hWnd));
    }
    // Setting a combo box's selection from code does not raise CBN_SELCHANGE, so the notification
    // is sent by hand. Without it the page would not learn of the choice.
    static void Choose(CDialog& page, UINT id, int index)
    {
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(combo, nullptr) << id;
        combo->SetCurSel(index);
        Notify(page, id, CBN_SELCHANGE);
    }
    // Gives -2 when the id is no combo box, which keeps that case apart from the -1 that a combo
    // box returns for no selection.
    static int Selected(CDialog& page, UINT id)
    {
        auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id)));
        return combo ? combo->GetCurSel() : -2;
    }
    // A colour chosen in the picker's popup.
    static void PickColour(CDialog& page, UINT id, COLORREF colour)
    {
        auto* picker = dynamic_cast<CLQColorPicker*>(page.GetDlgItem(static_cast<int>(id)));
        ASSERT_NE(picker, nullptr) << id;
        picker->SetColor(colour);
        Notify(page, id, LQCPN_SELENDOK);
    }
    // The text is put in first and the loss of focus reported afterwards, so the page judges the
    // finished text as it would when the user leaves the field.
    static void Type(CDialog& page, UINT id, const char* text)
    {
        ::SetWindowTextA(page.GetDlgItem(static_cast<int>(id))->GetSafeHwnd(), text);
        Notify(page, id, EN_KILLFOCUS);
    }
};

// The modified flag is a comparison with the snapshot and not a latch. RGB(1, 2, 3) sets it and
// the starting colour clears it again, though the record was edited twice. A message goes out in
// both directions.
TEST_F(Pages, LineColourChosenAndChosenBackClearsModified)
{
    CGEInputObjectBoxProfileProperty edited, mirrored;
    CGEInputLinePropertyWnd page;
    // The leading 1 selects range mode, which opens the picker of the excluded colour. The second
    // half of the test passes 0 and finds that picker disabled.
    Host(page, [&](CGEInputLinePropertyWnd& p) { p.SetProperty(1, &edited, &mirrored); });
    EXPECT_TRUE(Enabled(page, CGEInputLinePropertyWnd::IDC_ABNORMAL_COLOR));
    // Read before the first pick, so the steps below can return to the very colours the snapshot
    // holds.
    const COLORREF result = edited.GetResultColor().ToCOLORREF();
    const BYTE alpha = edited.GetResultColor().GetA();
    struct Step
    {
        UINT picker;
        COLORREF colour;
        bool modified;
    };
    const COLORREF exclude = edited.GetExcludeColor().ToCOLORREF();
    // The steps build on each other. The normal colour is back at its start before the abnormal
    // one is touched; otherwise the fourth step would still differ from the snapshot and the flag
    // would stay set.
    for (const Step& s : {Step{CGEInputLinePropertyWnd::IDC_NORMAL_COLOR, RGB(1, 2, 3), true},
                          Step{CGEInputLinePropertyWnd::IDC_NORMAL_COLOR, result, false},
                          Step{CGEInputLinePropertyWnd::IDC_ABNORMAL_COLOR, RGB(9, 9, 9), true},
                          Step{CGEInputLinePropertyWnd::IDC_ABNORMAL_COLOR, exclude, false}}) {
        PickColour(page, s.picker, s.colour);
        EXPECT_EQ(page.IsModified() != 0, s.modified) << s.colour;
        // A picked colour keeps the record's alpha.
        EXPECT_EQ(edited.GetResultColor().GetA(), alpha);
        // Taken inside the loop, so one pick must send exactly one 0x889, also when it only
        // restores the old colour.
        EXPECT_EQ(log.Take(), std::vector<UINT>{0x889});
    }
    EXPECT_EQ(mirrored.GetExcludeColor().ToCOLORREF(), exclude);

    // The weight and the XOR colour: black draws by XOR and disables the style.
    Choose(page, CGEInputLinePropertyWnd::IDC_WEIGHT, 2);
    // Index 2 of the list stands for a weight of 3.0. The edit goes into both records at once,
    // before any Apply.
    EXPECT_EQ(edited.GetLineWeight(), 3.0f);
    EXPECT_EQ(mirrored.GetLineWeight(), 3.0f);
    Notify(page, CGEInputLinePropertyWnd::IDC_LINE_COLOR, LQCPN_SELNOFILL);
    EXPECT_TRUE(edited.IsLineXOR());
    EXPECT_FALSE(Enabled(page, CGEInputLinePropertyWnd::IDC_STYLE));
    // Throws away what the weight and the XOR choice sent, so the check after Reset sees the
    // messages of Reset alone.
    log.Take();
    // Nothing was applied, so the snapshot is still the state at opening. Reset writes the weight
    // and the XOR flag back and reports the whole change with a single message.
    page.OnPreferenceReset();
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(edited.GetLineWeight(), page.GetSnapshot()->GetLineWeight());
    EXPECT_EQ(mirrored.IsLineXOR(), page.GetSnapshot()->IsLineXOR());
    EXPECT_EQ(log.Take(), std::vector<UINT>{0x889});
    page.DestroyWindow();

    // Bound without a mirrored record or outside range mode: no message, no excluded colour.
    CGEInputLinePropertyWnd plain;
    Host(plain, [&](CGEInputLinePropertyWnd& p) { p.SetProperty(0, &edited, nullptr); });
    EXPECT_FALSE(Enabled(plain, CGEInputLinePropertyWnd::IDC_ABNORMAL_COLOR));
    PickColour(plain, CGEInputLinePropertyWnd::IDC_NORMAL_COLOR, RGB(4, 5, 6));
    EXPECT_TRUE(plain.IsModified());
    // The log is set as message window here too, so its silence comes from the binding. The edit
    // itself still counts, as the modified flag shows.
    EXPECT_TRUE(log.Take().empty());
    plain.DestroyWindow();
}

// Finish depends on Get Point. The list is kept in a fixed order, and clearing Get Point while
// both are set leaves an empty list, not one with Finish alone.
TEST_F(Pages, UncheckingGetPointEmptiesTheListAndDisablesFinish)
{
    CGEExecutionProperty edited, mirrored;
    edited.SetAutoExecution(1);
    // Emptied before binding, so the page opens with both boxes clear and the snapshot holds an
    // empty list. The later checks of the modified flag rest on this.
    edited.GetAutoExecutions().RemoveAll();
    CGEInputExecutionPropertyWnd page;
    Host(page, [&](CGEInputExecutionPropertyWnd& p) { p.SetProperty(&edited, &mirrored); });
    using W = CGEInputExecutionPropertyWnd;
    EXPECT_FALSE(Checked(page, W::IDC_GET_POINT));
    EXPECT_FALSE(Enabled(page, W::IDC_FINISH));
    EXPECT_FALSE(Enabled(page, W::IDC_FINISH_LABEL));
    // Only the automatic part is in the template.
    EXPECT_EQ(page.GetDlgItem(W::IDC_MANUAL_GROUP), nullptr);
    EXPECT_TRUE(Visible(page, W::IDC_GET_POINT));

    // One click and the list that both records must hold after it.
    struct Step
    {
        UINT box;
        std::vector<GEExecution> steps;
    };
    // Finish goes on, off and on again, each time behind Get Point. The last step clears Get Point
    // while Finish is still set, so a single click has to remove two entries.
    for (const Step& s :
         {Step{W::IDC_GET_POINT, {GEEXECUTION_GET_POINT}},
          Step{W::IDC_FINISH, {GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}},
          Step{W::IDC_FINISH, {GEEXECUTION_GET_POINT}},
          Step{W::IDC_FINISH, {GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}}, Step{W::IDC_GET_POINT, {}}}) {
        Click(page, s.box);
        for (CGEExecutionProperty* p : {&edited, &mirrored}) {
            CGEExecutionArray& steps = p->GetAutoExecutions();
            // Asserted because the loop below walks by the record's count and indexes the expected
            // steps with it. A longer list would read past their end.
            ASSERT_EQ(steps.GetCount(), static_cast<int>(s.steps.size())) << s.box;
            for (int i = 0; i < steps.GetCount(); ++i)
                EXPECT_EQ(steps[i], s.steps[static_cast<size_t>(i)]);
        }
    }
    EXPECT_FALSE(Checked(page, W::IDC_FINISH));
    EXPECT_FALSE(Enabled(page, W::IDC_FINISH));
    // Five clicks have led back to the empty list of the opening, so the page counts as
    // unmodified.
    EXPECT_FALSE(page.IsModified());
    Click(page, W::IDC_GET_POINT);
    EXPECT_TRUE(page.IsModified());
    // Apply moves the snapshot forward to the list with Get Point. The Reset further down
    // therefore returns to one step and not to the empty list the page opened with.
    page.OnPreferenceApply();
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(page.GetSnapshot()->GetAutoExecutions().GetCount(), 1);
    Click(page, W::IDC_GET_POINT);
    page.OnPreferenceReset();
    EXPECT_TRUE(Checked(page, W::IDC_GET_POINT));
    EXPECT_TRUE(Enabled(page, W::IDC_FINISH));
    EXPECT_EQ(edited.GetAutoExecutions().GetCount(), 1);
    // Covers the whole test up to here: edits, Apply and Reset on this page send nothing, although
    // a mirrored record and a message window are both set.
    EXPECT_TRUE(log.Take().empty());
    page.DestroyWindow();

    // A record that executes by hand hides the automatic part.
    CGEExecutionProperty manual;
    manual.SetManualExecution(1);
    CGEInputExecutionPropertyWnd hidden;
    Host(hidden, [&](CGEInputExecutionPropertyWnd& p) { p.SetProperty(&manual, nullptr); });
    for (UINT id : {W::IDC_AUTO_GROUP, W::IDC_GET_POINT, W::IDC_FINISH, W::IDC_FINISH_LABEL})
        EXPECT_FALSE(Visible(hidden, id)) << id;
    hidden.DestroyWindow();
}

// The page's own template has just the automatic part. The manual controls are added to a loaded
// copy of it and the page is created from that copy, so that the manual steps can be clicked.
TEST_F(Pages, ManualStepsActInATemplateThatHoldsThem)
{
    using W = CGEInputExecutionPropertyWnd;
    DialogTemplate form;
    {
        // The state object lives for this block alone, so the template is looked up under it and
        // the rest of the test runs without it.
        CGEManageState state;
        ASSERT_TRUE(LoadDialogTemplate(MAKEINTRESOURCE(W::kTemplate), &form));
    }
    // The manual part below the automatic one, as a template that adds it would hold it.
    form.cy = 100;
    const DWORD box = 0x50000003, label = 0x50000000;
    // The group spans y 40 to 70 and x 7 to 193. The row at y 53 to 63 lies inside it, its last
    // box ending at x 177, and the height of 100 set above leaves room for the group.
    form.items.push_back({W::IDC_MANUAL_GROUP, 0x50010007, 7, 40, 186, 30, "BUTTON", "Manual Execution", 0});
    form.items.push_back({W::IDC_MANUAL_FIRST_LABEL, label, 15, 54, 10, 8, "STATIC", "1)", 0});
    form.items.push_back({W::IDC_MANUAL_FIRST, box, 27, 53, 40, 10, "BUTTON", "Start", 0});
    form.items.push_back({W::IDC_MANUAL_SECOND_LABEL, label, 70, 54, 10, 8, "STATIC", "2)", 0});
    form.items.push_back({W::IDC_MANUAL_SECOND, box, 82, 53, 40, 10, "BUTTON", "Get Point", 0});
    form.items.push_back({W::IDC_MANUAL_THIRD_LABEL, label, 125, 54, 10, 8, "STATIC", "3)", 0});
    form.items.push_back({W::IDC_MANUAL_THIRD, box, 137, 53, 40, 10, "BUTTON", "Finish", 0});

    CGEExecutionProperty edited, mirrored;
    edited.SetAutoExecution(1);
    // Starts the manual list empty, while the automatic flag set above decides which group is
    // checked at opening.
    edited.GetManualExecutions().RemoveAll();
    W page;
    // The same order as in Host: message window, page, record, then creation. Host itself does not
    // fit, because it creates the page with Create and not from the changed template.
    page.SetMessageWnd(&log);
    page.SetPage(1);
    page.SetProperty(&edited, &mirrored);
    {
        CGEManageState state;
        ASSERT_TRUE(page.CreateIndirect(form));
    }
    EXPECT_FALSE(Checked(page, W::IDC_MANUAL_GROUP));
    EXPECT_TRUE(Checked(page, W::IDC_AUTO_GROUP));

    // Choosing the manual group switches automatic execution off; the third step waits for the second.
    Click(page, W::IDC_MANUAL_GROUP);
    EXPECT_EQ(edited.IsAutoExecution(), 0);
    EXPECT_EQ(mirrored.IsAutoExecution(), 0);
    EXPECT_FALSE(Enabled(page, W::IDC_MANUAL_THIRD));
    EXPECT_FALSE(Enabled(page, W::IDC_MANUAL_THIRD_LABEL));

    // As in the test above, with one more expectation: whether the third box can be used after the
    // click.
    struct Step
    {
        UINT box;
        std::vector<GEExecution> steps;
        bool thirdEnabled;
    };
    // The order in the list follows the position of the boxes, not the order of clicks. The second
    // box is clicked first and gives {GET_POINT}; the first box then puts NONE in front of it.
    // Clearing the second later takes Finish with it and leaves {NONE}.
    for (const Step& s :
         {Step{W::IDC_MANUAL_SECOND, {GEEXECUTION_GET_POINT}, true},
          Step{W::IDC_MANUAL_FIRST, {GEEXECUTION_NONE, GEEXECUTION_GET_POINT}, true},
          Step{W::IDC_MANUAL_THIRD, {GEEXECUTION_NONE, GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}, true},
          Step{W::IDC_MANUAL_SECOND, {GEEXECUTION_NONE}, false}, Step{W::IDC_MANUAL_FIRST, {}, false}}) {
        Click(page, s.box);
        for (CGEExecutionProperty* p : {&edited, &mirrored}) {
            CGEExecutionArray& steps = p->GetManualExecutions();
            ASSERT_EQ(steps.GetCount(), static_cast<int>(s.steps.size())) << s.box;
            for (int i = 0; i < steps.GetCount(); ++i)
                EXPECT_EQ(steps[i], s.steps[static_cast<size_t>(i)]) << s.box;
        }
        // The third box follows the second alone. It opens after the first step, with the first
        // box still clear, and closes after the fourth, with the first box still set.
        EXPECT_EQ(Enabled(page, W::IDC_MANUAL_THIRD), s.thirdEnabled) << s.box;
    }
    EXPECT_FALSE(Checked(page, W::IDC_MANUAL_THIRD));
    // The manual list is empty again as at opening, but the automatic flag went from 1 to 0, and
    // that alone keeps the page modified.
    EXPECT_TRUE(page.IsModified());

    // Reset: the automatic group again, as the restored flag says.
    page.OnPreferenceReset();
    EXPECT_EQ(edited.IsAutoExecution(), 1);
    EXPECT_FALSE(Checked(page, W::IDC_MANUAL_GROUP));
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();
}

// Here edits go into both records silently and the message is left to Apply, unlike the line page,
// which reports each pick.
TEST_F(Pages, EdgePageNotifiesOnApplyOnlyAndRefusesAThresholdOutOfRange)
{
    using W = CGEInputSpotEdgePropertyWnd;
    CGEInputObjectSpotEdgeProperty edited, mirrored;
    edited.SetUseEdge(1);
    edited.SetEdgeThreshold(40);
    W page;
    Host(page, [&](W& p) { p.SetProperty(&edited, &mirrored); });
    EXPECT_TRUE(Checked(page, W::IDC_EDGE_DETECTION));
    EXPECT_TRUE(Enabled(page, W::IDC_THRESHOLD));

    // The text typed, the threshold stored after it, and the running total of message boxes, which
    // grows just with a refusal.
    struct Typed
    {
        const char* text;
        int stored;
        size_t messages;
    };
    // Accepts 0 to 255, both ends included. The texts 300, 12abc and -1 are refused with one box
    // each and leave 40 in place; 255 and 0 are stored and the total stays at 3.
    for (const Typed& t : {Typed{"300", 40, 1}, Typed{"12abc", 40, 2}, Typed{"-1", 40, 3},
                           Typed{"255", 255, 3}, Typed{"0", 0, 3}}) {
        Type(page, W::IDC_THRESHOLD, t.text);
        EXPECT_EQ(edited.GetEdgeThreshold(), t.stored) << t.text;
        EXPECT_EQ(boxes.size(), t.messages) << t.text;
        // The field is read back as well: after a refused text it shows the stored value again, so
        // 300 turns back into 40.
        const CString shown = GetWindowTextString(page.GetDlgItem(W::IDC_THRESHOLD)->GetSafeHwnd());
        EXPECT_EQ(shown, std::to_string(t.stored).c_str()) << t.text;
    }
    EXPECT_EQ(mirrored.GetEdgeThreshold(), 0);
    EXPECT_TRUE(page.IsModified());
    // No message while editing.
    Click(page, W::IDC_EDGE_DETECTION);
    EXPECT_EQ(edited.IsUseEdge(), 0);
    EXPECT_EQ(mirrored.IsUseEdge(), 0);
    EXPECT_FALSE(Enabled(page, W::IDC_THRESHOLD));
    // Threshold and sensitivity both hang on the edge flag, so clearing it closes the two
    // together.
    EXPECT_FALSE(Enabled(page, W::IDC_SENSITIVE));
    EXPECT_TRUE(log.Take().empty());

    // Reset brings back the three values into both records and posts nothing.
    page.OnPreferenceReset();
    // The test never set these values in the mirrored record itself. Reset writes them there from
    // the snapshot taken of the edited one.
    for (CGEInputObjectSpotEdgeProperty* p : {&edited, &mirrored}) {
        EXPECT_EQ(p->IsUseEdge(), 1);
        EXPECT_EQ(p->GetEdgeThreshold(), 40);
    }
    EXPECT_FALSE(page.IsModified());
    EXPECT_TRUE(log.Take().empty());

    Type(page, W::IDC_THRESHOLD, "77");
    page.OnPreferenceApply();
    EXPECT_EQ(page.GetSnapshot()->GetEdgeThreshold(), 77);
    // The log was empty before the typing, so the one 0x888 belongs to Apply.
    EXPECT_EQ(log.Take(), std::vector<UINT>{0x888});
    page.DestroyWindow();

    // Without a mirrored record Apply posts nothing.
    W alone;
    Host(alone, [&](W& p) { p.SetProperty(&edited, nullptr); });
    Type(alone, W::IDC_THRESHOLD, "5");
    alone.OnPreferenceApply();
    EXPECT_TRUE(log.Take().empty());
    alone.DestroyWindow();
}

// This page works on a copy of the property given to it. The caller's object changes with Apply,
// not with the choice in a list, and a message goes out only if the copy differs by then.
TEST_F(Pages, AnglePageSendsOnlyWhenSomethingChanged)
{
    using W = CGEAnglePropertyWnd;
    CGEAngleProperty local;
    W page(&local);
    // The property already went in through the constructor, so the binding step has nothing to do.
    Host(page, [](W&) {});
    EXPECT_EQ(Selected(page, W::IDC_OUTPUT), 0);
    EXPECT_EQ(Selected(page, W::IDC_DIRECTION), 0);
    auto* calculate = dynamic_cast<CComboBox*>(page.GetDlgItem(W::IDC_CALCULATE));
    ASSERT_NE(calculate, nullptr);
    EXPECT_EQ(calculate->GetCount(), local.GetAngleCalculateCount());

    page.OnPreferenceApply();
    EXPECT_TRUE(log.Take().empty());
    // Chosen and chosen back: nothing changed.
    Choose(page, W::IDC_DIRECTION, 1);
    EXPECT_TRUE(page.IsModified());
    Choose(page, W::IDC_DIRECTION, 0);
    EXPECT_FALSE(page.IsModified());
    page.OnPreferenceApply();
    EXPECT_TRUE(log.Take().empty());

    Choose(page, W::IDC_OUTPUT, 1);
    // The copy has changed but the caller's object still holds its old value. Apply, next, is what
    // carries DECIMAL over.
    EXPECT_EQ(local.GetAngleOutput(), GEANGLE_OUTPUT_DMS);
    page.OnPreferenceApply();
    EXPECT_EQ(local.GetAngleOutput(), GEANGLE_OUTPUT_DECIMAL);
    EXPECT_EQ(log.Take(), std::vector<UINT>{0x860});
    EXPECT_FALSE(page.IsModified());

    // Chosen but not applied, so Reset takes the copy back to the caller's value and the list back
    // to index 0. The log stays empty because the caller's object did not change.
    Choose(page, W::IDC_CALCULATE, 2);
    page.OnPreferenceReset();
    EXPECT_EQ(page.GetAngleProperty().GetAngleCalculate(), local.GetAngleCalculate());
    EXPECT_EQ(Selected(page, W::IDC_CALCULATE), 0);
    EXPECT_TRUE(log.Take().empty());
    page.DestroyWindow();
}

TEST_F(Pages, AnglePropertyRunsAloneThroughTheFacade)
{
    CGEEngineDialogProvider provider;
    provider.SetRunner([](CDialog& dialog) {
        // DoModal does not return until the dialog ends, so the input is queued beforehand. The
        // timer of 0 ms fires once the modal loop runs its events.
        QTimer::singleShot(0, &dialog, [&dialog] {
            auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CGEAnglePropertyWnd::IDC_DIRECTION));
            if (combo) {
                combo->SetCurSel(1);
                ::SendMessageA(dialog.m_hWnd, WM_COMMAND,
                               MAKEWPARAM(static_cast<WORD>(CGEAnglePropertyWnd::IDC_DIRECTION),
                                          static_cast<WORD>(CBN_SELCHANGE)),
                               reinterpret_cast<LPARAM>(combo->m_hWnd));
            }
            // Outside the test of the combo box, so the modal loop ends even if the list is
            // absent. The direction checked at the end would then show the failure.
            dialog.OnOK();
        });
        return dialog.DoModal();
    });
    // The provider is handed over by address and lives on this test's stack. It is taken out again
    // at the end, before it goes out of scope.
    GESetEngineDialogs(&provider);
    CGEAngleProperty local;
    EXPECT_EQ(GetGEGaugeEngineUI()->ShowAnglePropertyWnd(&local), 1);
    EXPECT_EQ(local.GetAngleDirection(), GEANGLE_DIRECTION_CW);
    GESetEngineDialogs(nullptr);
}

TEST_F(Pages, FontColourSetsTheDefaultFlagAndResetNotifies)
{
    using W = CGEInputFontPropertyWnd;
    CLQGraphicObjectTextBoxProperty edited, mirrored;
    W page;
    Host(page, [&](W& p) { p.SetProperty(&edited, &mirrored); });
    const COLORREF original = edited.GetFontColor().ToCOLORREF();
    const COLORREF standard = edited.GetDefaultFontColor().ToCOLORREF();
    // The picked colour must differ from the default one or the flag would not drop to 0. Should
    // the default be RGB(200, 10, 10) itself, RGB(10, 200, 10) is used.
    PickColour(page, W::IDC_COLOR, RGB(200, 10, 10) == standard ? RGB(10, 200, 10) : RGB(200, 10, 10));
    EXPECT_EQ(edited.IsDefaultFont(), 0);
    EXPECT_TRUE(page.IsModified());
    PickColour(page, W::IDC_COLOR, standard);
    // The flag follows from comparing the colour with the default, so picking the default colour
    // by hand sets it again.
    EXPECT_EQ(edited.IsDefaultFont(), 1);
    EXPECT_EQ(mirrored.IsDefaultFont(), 1);
    // Two picks, two messages. The outer brackets are needed because the macro would otherwise
    // split its arguments at the comma between the braces.
    EXPECT_EQ(log.Take(), (std::vector<UINT>{0x88A, 0x88A}));
    page.OnPreferenceReset();
    EXPECT_EQ(edited.GetFontColor().ToCOLORREF(), original);
    EXPECT_FALSE(page.IsModified());
    EXPECT_EQ(log.Take(), std::vector<UINT>{0x88A});
    page.DestroyWindow();
}

TEST_F(Pages, MeasurePageResetReselectsTheSnapshotsTool)
{
    using W = CGEInputMeasurePropertyWnd;
    // The list of tools comes from this manager, so it is filled before the page is created.
    GetGEMeasureProgramToolManager().Initialize();
    CGEInputObjectBoxProfileProperty edited, mirrored;
    // Set before binding, so that the page opens on the line tool and the snapshot remembers it.
    edited.SetMeasureID(CLQGUID(GEID_MEASURE_LINE));
    W page;
    Host(page, [&](W& p) { p.SetProperty(&edited, &mirrored); });
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(W::IDC_MEASURE_TOOL));
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(combo->GetCount(), 1);
    CString none;
    combo->GetLBText(0, none);
    EXPECT_EQ(none, "NONE");
    // The index is read and not written down, since it depends on the tools registered. It has to
    // be above 0, where NONE stands.
    const int line = Selected(page, W::IDC_MEASURE_TOOL);
    EXPECT_GT(line, 0);
    Choose(page, W::IDC_MEASURE_TOOL, 0);
    // NONE is stored as a default CLQGUID, in both records.
    EXPECT_EQ(edited.GetMeasureID(), CLQGUID());
    EXPECT_EQ(mirrored.GetMeasureID(), CLQGUID());
    EXPECT_TRUE(page.IsModified());
    page.OnPreferenceReset();
    EXPECT_EQ(Selected(page, W::IDC_MEASURE_TOOL), line);
    EXPECT_EQ(edited.GetMeasureID(), CLQGUID(GEID_MEASURE_LINE));
    // One message from choosing NONE and one from Reset, as the log was not emptied in between.
    EXPECT_EQ(log.Take(), (std::vector<UINT>{0x88B, 0x88B}));
    page.DestroyWindow();
}

} // namespace
