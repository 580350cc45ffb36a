/*
 * Checks a button that draws a triangle glyph and repeats its press while held, and a caption with
 * a gradient background. The glyph is tested by counting pure red pixels in each row of a grabbed
 * image, the repeat by sending the timer message by hand, and the caption by finding the edge of
 * its white text. Theming is a global switch, so the fixture turns it off for the drawing and
 * restores it afterwards.
 */
#include <lquiex/CLQDrawButton.h>

#include <lquiex/CLQGradientStatic.h>

#include <lqui/LQUiTheme.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A repeat press has lParam 0 and the button's id in wParam; an ordinary mouse message
        // would carry a position in lParam.
        if (message == WM_LBUTTONDOWN && lParam == 0)
            repeats.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<WPARAM> repeats;
};

// Classic drawing, so the glyph box is the button less 2 pixels.
class DrawButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the assertion below can end SetUp, because TearDown runs even then and
        // writes this value back.
        m_themed = LQUiTheme::IsThemed();
        LQUiTheme::SetThemed(false);
        ASSERT_TRUE(m_button.Create("", WS_VISIBLE, RECT{0, 0, 20, 20}, &m_host, 31));
        m_button.SetDrawColor(RGB(255, 0, 0));
        m_host.show();
    }
    void TearDown() override { LQUiTheme::SetThemed(m_themed); }
    // The red pixels of each row.
    std::vector<int> RedRows()
    {
        const QImage image = m_button.GetButtonWidget()->grab().toImage();
        std::vector<int> rows(image.height(), 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                rows[y] += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return rows;
    }

    // Declared ahead of the windows so that the application exists before any widget is built.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    bool m_themed = true;
    Host m_host;
    CLQDrawButton m_button;
};

} // namespace

TEST_F(DrawButton, TriangleRowsAroundTheCentre)
{
    // Box (2, 2)-(18, 18): centre (10, 10).
    const struct
    {
        // Medium triangles cover five rows, 9 + 7 + 5 + 3 + 1 = 25 pixels; small ones cover three,
        // 5 + 3 + 1 = 9.
        CLQDrawButton::LQDrawType type;
        std::vector<std::pair<int, int>> rows; // y, red pixels
    } cases[] = {
        {CLQDrawButton::LQDT_DOWN_MEDIUM, {{8, 9}, {9, 7}, {10, 5}, {11, 3}, {12, 1}}},
        {CLQDrawButton::LQDT_UP_MEDIUM, {{8, 1}, {9, 3}, {10, 5}, {11, 7}, {12, 9}}},
        {CLQDrawButton::LQDT_UP_SMALL, {{9, 1}, {10, 3}, {11, 5}}},
        {CLQDrawButton::LQDT_DOWN_SMALL, {{9, 5}, {10, 3}, {11, 1}}},
    };
    for (const auto& c : cases) {
        m_button.SetDrawType(c.type);
        const std::vector<int> rows = RedRows();
        int total = 0;
        for (const auto& [y, count] : c.rows) {
            EXPECT_EQ(rows[y], count) << "type " << c.type << " row " << y;
            total += count;
        }
        int all = 0;
        for (int n : rows)
            all += n;
        // Equal sums prove that no red pixel lies outside the listed rows.
        EXPECT_EQ(all, total) << "type " << c.type;
    }
    m_button.SetDrawType(CLQDrawButton::LQDT_NONE);
    for (int n : RedRows())
        EXPECT_EQ(n, 0);
}

TEST_F(DrawButton, AHeldRepeatButtonSendsOnePressAndOnePerInterval)
{
    m_button.SetAutoRepeat(TRUE, 50);
    QAbstractButton* widget = m_button.GetButtonWidget();
    QTest::mousePress(widget, Qt::LeftButton);
    // The press itself sends the first message at once, before any timer tick.
    EXPECT_EQ(m_host.repeats, std::vector<WPARAM>{31});
    // The repeat runs on the button's timer; each tick is one more message.
    m_button.SendMessage(WM_TIMER, CLQDrawButton::REPEAT_TIMER, 0);
    m_button.SendMessage(WM_TIMER, CLQDrawButton::REPEAT_TIMER, 0);
    EXPECT_EQ(m_host.repeats.size(), 3u);
    QTest::mouseRelease(widget, Qt::LeftButton);
    EXPECT_FALSE(m_button.IsRepeating());
    // A tick that arrives after the release must not send another press.
    m_button.SendMessage(WM_TIMER, CLQDrawButton::REPEAT_TIMER, 0);
    EXPECT_EQ(m_host.repeats.size(), 3u);

    m_button.SetAutoRepeat(FALSE);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_EQ(m_host.repeats.size(), 3u);
}

TEST(CLQGradientStatic, TextSitsTenPixelsInAtTheTop)
{
    lqtest::TestApp();
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_POPUP, RECT{0, 0, 200, 60}, nullptr, 0));
    CLQGradientStatic caption;
    ASSERT_TRUE(caption.Create("", WS_VISIBLE, RECT{0, 0, 160, 40}, &parent, 3));
    // Both ends of the gradient are black and the frame is blue, so the text alone has a high red
    // value.
    caption.SetColor(RGB(0, 0, 0));
    caption.SetGradientColor(RGB(0, 0, 0));
    caption.SetBorderColor(RGB(0, 0, 255));
    caption.SetTextColor(RGB(255, 255, 255));
    caption.SetWindowText("Hello");
    EXPECT_EQ(caption.GetWindowText(), "Hello");
    const QImage image = caption.grab().toImage();
    // Starts beyond the image, so a caption without visible text fails the upper bounds below.
    int left = image.width(), top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 128) { // the white text, not the blue frame
                left = std::min(left, x);
                top = std::min(top, y);
            }
    EXPECT_GE(left, 10);
    // The three pixels above 10 leave room for the blank space at the left of the first letter.
    EXPECT_LE(left, 13);
    EXPECT_LE(top, 6);
    EXPECT_EQ(image.pixel(0, 20) & 0xFFFFFF, 0x0000FFu); // the frame
}
