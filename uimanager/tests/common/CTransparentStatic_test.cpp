// The transparent static: its text drawn over a snapshot of the parent's pixels under it.

#include <lquimanager/CTransparentStatic.h>

#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A parent whose colour depends on the place: red grows with x, green with y.
class GradientWnd : public CWnd
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                painter.fillRect(x, y, 1, 1, QColor(x, y, 0));
    }
};

TEST(CTransparentStatic, ShowsTheParentsPixelsUnderItAndItsTextOverThem)
{
    lqtest::TestApp();
    GradientWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "", WS_POPUP, RECT{0, 0, 200, 150}, nullptr, 0));
    CTransparentStatic text;
    ASSERT_TRUE(text.Create("", WS_CHILD | WS_VISIBLE, RECT{40, 30, 140, 60}, &parent));
    EXPECT_TRUE(text.GetBackground().isNull());
    // The first paint only takes the snapshot.
    (void)text.grab();
    ASSERT_FALSE(text.GetBackground().isNull());
    const QImage snapshot = text.GetBackground().toImage();
    EXPECT_EQ(snapshot.size(), QSize(100, 30));
    EXPECT_EQ(QColor(snapshot.pixel(0, 0)), QColor(40, 30, 0));
    EXPECT_EQ(QColor(snapshot.pixel(99, 29)), QColor(139, 59, 0));

    SetWindowTextA(text.GetSafeHwnd(), "WWWW");
    const QImage shown = text.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(90, 20)), QColor(130, 50, 0)) << "background from the snapshot";
    bool textDrawn = false;
    for (int x = 0; x < 40 && !textDrawn; ++x)
        for (int y = 0; y < 15 && !textDrawn; ++y)
            textDrawn = QColor(shown.pixel(x, y)) != QColor(40 + x, 30 + y, 0);
    EXPECT_TRUE(textDrawn);

    // A new capture follows the control to its new place.
    text.MoveWindow(0, 0, 100, 30);
    text.CaptureBackground();
    EXPECT_EQ(QColor(text.GetBackground().toImage().pixel(10, 10)), QColor(10, 10, 0));
}

} // namespace
