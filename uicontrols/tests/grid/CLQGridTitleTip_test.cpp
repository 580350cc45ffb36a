/*
 * Checks when the grid's title tip appears and how it passes input on to the window below it.
 * Recorder plays the grid and keeps the mouse and key messages that arrive. Each test shows the
 * tip over a cell rectangle, presses, types or moves on the tip, and then looks at its visibility
 * and at the recorded messages. The fixture first makes the recorder active and focused, because
 * the tip stays hidden while the program has no focus.
 */
#include <lquiex/CLQGridTitleTip.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Stands for the grid: records the messages that reach it.
class Recorder : public CWnd
{
public:
    // A client area 300 wide and 200 high, enough for the cell rectangles used below.
    Recorder() { Create(nullptr, "grid", WS_POPUP | WS_VISIBLE, RECT{100, 100, 400, 300}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_KEYDOWN ||
            message == WM_MOUSEMOVE)
            messages.push_back(message);
        // Recording only listens: every message still gets its normal handling.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> messages;
};

class GridTitleTip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_grid = std::make_unique<Recorder>();
        m_grid->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_grid.get()));
        m_grid->setFocus();
        m_tip = std::make_unique<CLQGridTitleTip>();
        m_tip->SetParentWnd(m_grid.get());
    }
    // Hiding first gives the mouse capture back before the tip's window goes away.
    void TearDown() override
    {
        m_tip->Hide();
        m_tip->DestroyWindow();
    }
    // A cell text rectangle 40 pixels wide.
    void ShowNarrow(const char* text) { m_tip->Show(CRect(10, 10, 50, 30), text); }

    // Declared before the tip, so it is destroyed after it and the tip's parent stays valid to the
    // end.
    std::unique_ptr<Recorder> m_grid;
    std::unique_ptr<CLQGridTitleTip> m_tip;
};

TEST_F(GridTitleTip, ShowsOnlyATextThatDoesNotFitWithABlankEitherSide)
{
    // 280 pixels are ample for this word: the tip's window is created but not shown.
    m_tip->Show(CRect(10, 10, 290, 30), "short");
    EXPECT_TRUE(m_tip->IsCreated());
    EXPECT_FALSE(m_tip->IsWindowVisible());

    ShowNarrow("a text much too long for forty pixels");
    ASSERT_TRUE(m_tip->IsWindowVisible());
    EXPECT_EQ(m_tip->GetShownText(), CString(" a text much too long for forty pixels "));
    // While visible the tip holds the mouse capture, so it also hears moves outside its own
    // window; Hide must release it.
    EXPECT_EQ(CWnd::GetCapture(), m_tip.get());
    // The hover rectangle takes in the cell's right and bottom pixels (screen coordinates).
    CPoint corner(50, 30);
    m_grid->ClientToScreen(&corner);
    // PtInRect leaves out the right and bottom edges, so this corner counts as inside only because
    // the hover rectangle reaches one pixel further.
    EXPECT_TRUE(m_tip->GetHoverRect().PtInRect(corner));
    m_tip->Hide();
    EXPECT_FALSE(m_tip->IsWindowVisible());
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(GridTitleTip, SecondPressWithinTheDoubleClickTimeReachesTheGridAsADoubleClick)
{
    ShowNarrow("a text much too long for forty pixels");
    ASSERT_TRUE(m_tip->IsWindowVisible());
    QTest::mousePress(m_tip.get(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(m_tip->IsWindowVisible());
    // The first press hid the tip, so it has to be shown again for the second. The two presses hit
    // the tip and not the grid, yet the grid must receive a press followed by a double click, not
    // two single presses.
    ShowNarrow("a text much too long for forty pixels");
    QTest::mousePress(m_tip.get(), Qt::LeftButton, {}, QPoint(3, 3));
    QApplication::processEvents();
    EXPECT_EQ(m_grid->messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

TEST_F(GridTitleTip, KeysAndLeavingTheCellGoOnToTheGrid)
{
    ShowNarrow("a text much too long for forty pixels");
    ASSERT_TRUE(m_tip->IsWindowVisible());
    MSG key{m_tip->GetSafeHwnd(), WM_KEYDOWN, 'A', 0};
    // TRUE means that the key was dealt with here and must not be dispatched to the tip as well.
    EXPECT_TRUE(m_tip->PreTranslateMessage(&key));
    EXPECT_FALSE(m_tip->IsWindowVisible());

    ShowNarrow("a text much too long for forty pixels");
    // 60 pixels past the tip's right edge and so outside the cell; sent straight to the tip, as
    // the capture would deliver it.
    m_tip->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(m_tip->width() + 60, 3));
    QApplication::processEvents();
    EXPECT_FALSE(m_tip->IsWindowVisible());
    // Looks only at the first and last message, so that extra mouse moves in between do no harm.
    EXPECT_EQ(m_grid->messages.front(), WM_KEYDOWN);
    EXPECT_EQ(m_grid->messages.back(), WM_MOUSEMOVE);
}

TEST_F(GridTitleTip, NoTipWhileTheProgramHasNoFocus)
{
    m_grid->clearFocus();
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    // If focus cannot be taken away, the condition under test never arises, so the test is skipped
    // rather than failed.
    if (QApplication::focusWidget())
        GTEST_SKIP() << "the platform keeps a focus widget";
    ShowNarrow("a text much too long for forty pixels");
    EXPECT_FALSE(m_tip->IsWindowVisible());
}

} // namespace
