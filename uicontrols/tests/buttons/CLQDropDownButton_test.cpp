/*
 * Grabs the button as an image and checks its pixels, first for the drop-down triangle and then,
 * with the indicator hidden and the button disabled, for the two shifted copies of the caption.
 */
#include <lquiex/CLQDropDownButton.h>

#include <lqui/LQUiTheme.h>

#include <mfcwnd/WindowFunctions.h>

#include <gdi/SysColor.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
};

// Paints the indicator in pure red, so its pixels can be told from the rest of the button.
class Red : public CLQDropDownButton
{
public:
    void UseRed() { SetDrawColor(RGB(255, 0, 0)); }
};

// COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the value is rebuilt by
// component.
QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

TEST(CLQDropDownButton, TriangleAtTheRightAndEmbossedCaptionWhenDisabled)
{
    lqtest::TestApp();
    // The theme switch is global; the old value is written back at the end.
    const bool themed = LQUiTheme::IsThemed();
    LQUiTheme::SetThemed(false);
    Host host;
    Red button;
    ASSERT_TRUE(button.Create("", WS_VISIBLE, RECT{0, 0, 60, 20}, &host, 5));
    button.UseRed();
    host.show();
    QImage image = button.GetButtonWidget()->grab().toImage();
    // Rows of 5, 3 and 1 red pixels from x = 50, y = 10.
    auto redRun = [&](int y) {
        // The lambda refers to the image variable, so after the second grab it reads the new
        // picture.
        int n = 0, first = -1;
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) {
                n++;
                if (first < 0)
                    first = x;
            }
        return std::pair(first, n);
    };
    EXPECT_EQ(redRun(10), std::pair(50, 5));
    EXPECT_EQ(redRun(11), std::pair(51, 3));
    EXPECT_EQ(redRun(12), std::pair(52, 1));
    EXPECT_EQ(redRun(13).second, 0);

    button.ShowIndicator(FALSE);
    SetWindowTextA(button.m_hWnd, "IIIIII");
    EnableWindow(button.m_hWnd, FALSE);
    image = button.GetButtonWidget()->grab().toImage();
    EXPECT_EQ(redRun(10).second, 0);
    int gray = 0, light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact, so blended pixels at the letter edges do not count.
            gray += image.pixel(x, y) == Rgb(GetSysColor(COLOR_GRAYTEXT));
            // The highlight copy shows one pixel right of and below a gray one.
            light += x > 0 && y > 0 && image.pixel(x, y) == Rgb(GetSysColor(COLOR_3DHIGHLIGHT)) &&
                     image.pixel(x - 1, y - 1) == Rgb(GetSysColor(COLOR_GRAYTEXT));
        }
    EXPECT_GT(gray, 0);
    EXPECT_GT(light, 0);
    LQUiTheme::SetThemed(themed);
}
