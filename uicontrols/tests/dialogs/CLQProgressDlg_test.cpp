/*
 * Drives CLQProgressDlg in its bar, text and animation modes and reads the outcome from its child
 * controls by id. A step count, where one is given, is set before DoModeless, and StepIt then
 * advances the bar. The stop tests put clicks and keys in the event queue while no event loop is
 * running. They show that the next StepIt or SetInfo call lets the dialog's own input through,
 * which tells the receiver and hides the window.
 */
#include <lquiex/CLQProgressDlg.h>

#include <mfcwnd/CAnimateCtrl.h>
#include <mfcwnd/CButton.h>
#include <mfcwnd/CProgressCtrl.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Gives null if the control is missing or of another class; the cast back to int suits
// GetDlgItem's parameter.
CProgressCtrl* Bar(CLQProgressDlg& dlg)
{
    return dynamic_cast<CProgressCtrl*>(dlg.GetDlgItem(static_cast<int>(IDC_LQPROGRESS_BAR)));
}

// A missing control counts as not shown, so a false result alone doesn't prove that the control
// exists.
bool Shown(CLQProgressDlg& dlg, UINT id)
{
    CWnd* item = dlg.GetDlgItem(static_cast<int>(id));
    return item && item->IsWindowVisible();
}

// The control must exist, since its handle is read without a check.
CString Text(CLQProgressDlg& dlg, UINT id)
{
    return GetWindowTextString(dlg.GetDlgItem(static_cast<int>(id))->m_hWnd);
}

struct StopCounter : ILQProgressMessage
{
    void OnProgressStop() override { ++stops; }
    int stops = 0;
};

// A window that counts the input it is given.
class Other : public QWidget
{
public:
    int inputs = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++inputs; }
    void mousePressEvent(QMouseEvent*) override { ++inputs; }
};

// The events are posted, not sent, so nothing happens until somebody processes the queue, which
// also takes ownership of them.
void PostClick(QWidget* widget)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(at);
    // The buttons argument describes the state after the event: the left button is down after the
    // press, and none is after the release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, at, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
}

} // namespace

TEST(CLQProgressDlg, SevenStepsEndAt4998AndReadHundredPercent)
{
    lqtest::TestApp();
    CLQProgressDlg dlg(nullptr, LQPROGRESS_BAR, 1);
    // The bar has 5000 units, and 5000 / 7 is 714 with 2 left over, so seven steps end at 7 * 714
    // = 4998.
    dlg.SetStep(7);
    dlg.DoModeless();
    ASSERT_NE(dlg.m_hWnd, nullptr);
    EXPECT_EQ(GetWindowTextString(dlg.m_hWnd), "Please wait...");
    ASSERT_NE(Bar(dlg), nullptr);
    EXPECT_FALSE(Shown(dlg, IDC_LQPROGRESS_ANIMATE));
    EXPECT_TRUE(Shown(dlg, IDC_LQPROGRESS_BAR));
    EXPECT_TRUE(Shown(dlg, IDCANCEL));
    // SetStep returns the step that was in force before, so setting 714 again reads the value
    // without changing it.
    EXPECT_EQ(Bar(dlg)->SetStep(714), 714);
    int lower = -1, upper = -1;
    Bar(dlg)->GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 5000);
    for (int i = 0; i < 7; ++i)
        dlg.StepIt();
    EXPECT_EQ(Bar(dlg)->GetPos(), 4998);
    // The bar stands 2 units short, at 99.96 percent of its range, yet the finished operation must
    // read as 100%.
    EXPECT_EQ(dlg.GetPercentText(), "100%");
    EXPECT_EQ(Text(dlg, IDC_LQPROGRESS_PERCENT), "100%");
    dlg.SetInfo("Merging 7 of 7");
    EXPECT_EQ(Text(dlg, IDC_LQPROGRESS_INFO), "Merging 7 of 7");
}

TEST(CLQProgressDlg, NoStepsCountAsOne)
{
    lqtest::TestApp();
    CLQProgressDlg dlg(nullptr, LQPROGRESS_BAR, 0);
    dlg.DoModeless();
    ASSERT_NE(Bar(dlg), nullptr);
    EXPECT_FALSE(Shown(dlg, IDCANCEL));
    // With no step count set, one step covers the full range of 5000. The last constructor
    // argument is 0 here, and the stop button is hidden.
    dlg.StepIt();
    EXPECT_EQ(Bar(dlg)->GetPos(), 5000);
    EXPECT_EQ(dlg.GetPercentText(), "100%");
}

TEST(CLQProgressDlg, MoreStepsThanTheBarHasUnitsStillMoveIt)
{
    lqtest::TestApp();
    CLQProgressDlg dlg(nullptr, LQPROGRESS_BAR, 0);
    // Dividing 5000 units among 12000 steps would give a step of 0 and a bar that never moves. The
    // test therefore compares proportions, not a fixed range: 3000 of 12000 steps is a quarter, so
    // four times the position equals the upper limit.
    dlg.SetStep(12000);
    dlg.DoModeless();
    for (int i = 0; i < 3000; ++i)
        dlg.StepIt();
    int lower = 0, upper = 0;
    Bar(dlg)->GetRange(lower, upper);
    EXPECT_EQ(Bar(dlg)->GetPos() * 4, upper);
    EXPECT_EQ(dlg.GetPercentText(), "25%");
}

TEST(CLQProgressDlg, StepItChangesNothingWithoutABar)
{
    lqtest::TestApp();
    for (LQProgressType type : {LQPROGRESS_TEXT, LQPROGRESS_ANIMATION, static_cast<LQProgressType>(161)}) {
        CLQProgressDlg dlg(nullptr, type, 1);
        dlg.SetStep(4);
        dlg.DoModeless();
        // The position before the step is the baseline, so the check doesn't depend on where an
        // unused bar starts.
        const int pos = Bar(dlg)->GetPos();
        dlg.StepIt();
        EXPECT_EQ(dlg.GetStepsDone(), 0) << type;
        EXPECT_EQ(Bar(dlg)->GetPos(), pos) << type;
        EXPECT_TRUE(dlg.GetPercentText().IsEmpty()) << type;
        EXPECT_FALSE(Shown(dlg, IDC_LQPROGRESS_BAR)) << type;
        auto* clip = dynamic_cast<CAnimateCtrl*>(dlg.GetDlgItem(static_cast<int>(IDC_LQPROGRESS_ANIMATE)));
        ASSERT_NE(clip, nullptr);
        if (type == LQPROGRESS_TEXT) {
            EXPECT_FALSE(clip->IsWindowVisible());
            EXPECT_FALSE(Shown(dlg, IDC_LQPROGRESS_NOTE));
        } else {
            // Our own busy animation plays for the library's id and for the shell's.
            EXPECT_TRUE(clip->IsWindowVisible()) << type;
            EXPECT_GT(clip->GetFrameCount(), 1) << type;
            EXPECT_TRUE(clip->IsPlaying()) << type;
            EXPECT_EQ(Text(dlg, IDC_LQPROGRESS_NOTE),
                      "It could take a few minute.\nPlease, wait for a moment.");
        }
    }
}

TEST(CLQProgressDlg, StopEndsAnOperationOnTheUiThreadWithoutLettingOtherInputIn)
{
    lqtest::TestApp();
    Other other;
    other.resize(80, 40);
    other.show();
    StopCounter receiver;
    bool stopped = false;
    // Passes the stop on to the counter and raises the flag that ends the loop, as a real
    // operation would check between steps.
    struct Stopper : ILQProgressMessage
    {
        StopCounter* counter;
        bool* flag;
        void OnProgressStop() override
        {
            counter->OnProgressStop();
            *flag = true;
        }
    } stopper;
    stopper.counter = &receiver;
    stopper.flag = &stopped;

    CLQProgressDlg dlg(&stopper, LQPROGRESS_BAR, 1);
    dlg.SetStep(1000);
    dlg.DoModeless();
    auto* stop = dynamic_cast<CButton*>(dlg.GetDlgItem(IDCANCEL));
    ASSERT_NE(stop, nullptr);
    int last = 0;
    // No event loop runs here, so StepIt alone can deliver the click. It is queued after step 10
    // and handled inside step 11, which sets the flag, and the loop ends with last at 11.
    for (int step = 1; step <= 1000 && !stopped; ++step) {
        dlg.StepIt();
        last = step;
        if (step == 10) {
            PostClick(stop->GetButtonWidget());
            QCoreApplication::postEvent(&other, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
            PostClick(&other);
        }
    }
    EXPECT_EQ(receiver.stops, 1);
    EXPECT_EQ(last, 11);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(other.inputs, 0);
    // The other window's input was held, not lost.
    QCoreApplication::processEvents();
    // One key press and one mouse press make 2; the posted release isn't counted, because Other
    // overrides only the press handlers.
    EXPECT_EQ(other.inputs, 2);
}

TEST(CLQProgressDlg, EscapeStopsAndASecondDoModelessShowsTheSameWindow)
{
    lqtest::TestApp();
    StopCounter receiver;
    CLQProgressDlg dlg(&receiver, LQPROGRESS_TEXT, 1);
    dlg.DoModeless();
    const HWND first = dlg.m_hWnd;
    QCoreApplication::postEvent(&dlg, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The posted Escape is still waiting at this point, and SetInfo is the call that lets it
    // through.
    dlg.SetInfo("working");
    EXPECT_EQ(receiver.stops, 1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DoModeless();
    // Stopping only hid the window, so the second DoModeless finds the old handle and shows it
    // again.
    EXPECT_EQ(dlg.m_hWnd, first);
    EXPECT_TRUE(dlg.IsWindowVisible());
}
