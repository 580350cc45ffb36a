// The hover buttons: the frame a state shows on screen, the frame size, the tool tip and the hand cursor.

#include <lquimanager/CHoverButton.h>
#include <lquimanager/CHoverButton2.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The index is the frame number: Strip paints frame i in colour i and the test looks up
// kFrameColours[c.frame], so this order must match the button's frame numbers.
const QColor kFrameColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// Four frames of 10 x 8 in their colours and two spare columns: 42 wide.
QPixmap Strip()
{
    // 42 / 4 is 10 with 2 left over, so the width also shows that the button rounds down. Columns
    // 40 and 41 stay black, a colour that no frame has.
    QPixmap strip(42, 8);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    for (int i = 0; i < 4; ++i)
        painter.fillRect(i * 10, 0, 10, 8, kFrameColours[i]);
    return strip;
}

// The event goes straight to the inner widget, so the real mouse position plays no part. sendEvent
// delivers before it returns, which lets the events live on the stack.
void Hover(CHoverButton& button, bool on)
{
    QAbstractButton* widget = button.GetButtonWidget();
    if (on) {
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

class HoverButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(parent.Create(nullptr, "", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0));
    }
    // The button is created 60 x 40, larger than a frame; SetStrip then shrinks it to 10 x 8 and
    // keeps its corner at (30, 20).
    void Make(CHoverButton& button)
    {
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, RECT{30, 20, 90, 60}, &parent, 1001));
        ASSERT_TRUE(button.SetStrip(Strip()));
    }
    // The application exists before the windows below.
    struct App
    {
        App() { lqtest::TestApp(); }
    } app;
    // Must stay declared after app, since members are constructed in the order of their
    // declaration.
    CWnd parent;
};

TEST_F(HoverButton, ShowsTheFrameOfItsStateOnScreen)
{
    CHoverButton button;
    Make(button);
    // Width 42 gives frames of 10, the button one frame large, where it was.
    EXPECT_EQ(button.GetFrameWidth(), 10);
    EXPECT_EQ(button.GetFrameHeight(), 8);
    EXPECT_EQ(button.geometry(), QRect(30, 20, 10, 8));
    struct
    {
        bool enabled, down, hover;
        int frame;
    } const cases[] = {
        {true, false, false, CHoverButton::FrameNormal},   {true, false, true, CHoverButton::FrameHover},
        {true, true, false, CHoverButton::FramePressed},   {true, true, true, CHoverButton::FramePressed},
        {false, false, true, CHoverButton::FrameDisabled}, {false, true, false, CHoverButton::FrameDisabled},
    };
    // Disabled wins over pressed, and pressed over hover: enabled, down and hovered shows blue,
    // while disabled and down shows yellow.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.down << c.hover);
        button.setEnabled(c.enabled);
        button.GetButtonWidget()->setDown(c.down);
        Hover(button, c.hover);
        button.Refresh();
        EXPECT_EQ(button.GetState(), c.frame);
        const QImage shown = button.grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(5, 4)), kFrameColours[c.frame]);
        // Back to enabled, released and not hovered, so that a row does not inherit the state of
        // the one before.
        button.GetButtonWidget()->setDown(false);
        button.setEnabled(true);
        Hover(button, false);
    }
    // A strip that cannot be loaded keeps the frames there are.
    EXPECT_FALSE(button.SetStripBitmap(9999));
    // Three columns cannot hold four frames (3 / 4 is 0), so the strip is refused and the width
    // stays 10.
    EXPECT_FALSE(button.SetStrip(QPixmap(3, 8)));
    EXPECT_EQ(button.GetFrameWidth(), 10);
}

TEST_F(HoverButton, TheToolTipHasOneToolAndFollowsItsActivation)
{
    CHoverButton button;
    Make(button);
    button.SetToolTipText(UINT(0));
    EXPECT_EQ(button.GetToolTip(), nullptr) << "an empty string adds no tool";
    button.SetToolTipText("Align", TRUE);
    ASSERT_NE(button.GetToolTip(), nullptr);
    EXPECT_EQ(button.toolTip(), "Align");
    // The text of the one tool is replaced, no second tool is added. With FALSE the tool keeps
    // "Finish" while Qt's own tool tip is empty, so text and activation are separate.
    button.SetToolTipText("Finish", FALSE);
    EXPECT_EQ(button.GetToolTip()->GetText(&button), "Finish");
    EXPECT_TRUE(button.toolTip().isEmpty()) << "deactivated";
    button.SetToolTipText(UINT(16251), TRUE); // a string of the library
    EXPECT_EQ(button.toolTip(), "Current Layout");
}

TEST_F(HoverButton, TheSecondButtonShowsTheHandOnlyWhileHovering)
{
    CHoverButton2 button;
    Make(button);
    QAbstractButton* widget = button.GetButtonWidget();
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor));
    Hover(button, true);
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    Hover(button, false);
    // Qt sets WA_SetCursor only on a widget with a cursor of its own. Its absence shows that the
    // hand was unset, not just swapped for an arrow.
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(button.testAttribute(Qt::WA_SetCursor));
    // The first hover button leaves the cursor alone.
    CHoverButton plain;
    Make(plain);
    Hover(plain, true);
    EXPECT_TRUE(plain.IsHover());
    EXPECT_FALSE(plain.GetButtonWidget()->testAttribute(Qt::WA_SetCursor));
}

} // namespace
