/*
 * Drives the slider by calls, keys and mouse, and checks its position, the messages it posts to
 * its parent and the pixels it paints. The bitmaps are made in memory and registered as module
 * resources, which has to happen before the slider loads them by ID. The host records the posted
 * messages, and Posts() delivers, returns and clears them, so each check sees just what came since
 * the one before.
 */
#include <lquiex/CLQBitmapSlider.h>

#include <mfcwnd/CStatic.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <testsupport/TestApp.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests use 0x7BFF, outside this list, as the ID of a bitmap that was not registered.
enum : UINT
{
    ID_CHANNEL = 0x7B01,
    ID_ACTIVE,
    ID_THUMB,
    ID_CHANNEL_OFF,
    ID_THUMB_OFF,
};

void AddBitmap(UINT id, int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    AddModuleResource(nullptr, RT_BITMAP, id, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class Host : public CWnd
{
public:
    Host() { Create(nullptr, "host", WS_POPUP, RECT{0, 0, 300, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUXM_SLIDER_MOVING || message == LQUXM_SLIDER_CHANGED)
            posts.push_back({message, static_cast<int>(lParam)});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    struct Post
    {
        UINT message;
        int pos;
        // Lets whole vectors of posts be compared, so order, number and positions are checked at
        // once.
        bool operator==(const Post&) const = default;
    };
    std::vector<Post> posts;
};

// Configured as the dialogs do: thumb, channel, disabled bitmaps, margins 1, range 1..100.
class BitmapSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each bitmap has a colour of its own, so one pixel tells which of them was painted.
        AddBitmap(ID_CHANNEL, 100, 20, qRgb(128, 128, 128));
        AddBitmap(ID_ACTIVE, 100, 20, qRgb(255, 0, 0));
        AddBitmap(ID_THUMB, 8, 12, qRgb(0, 0, 255));
        AddBitmap(ID_CHANNEL_OFF, 100, 20, qRgb(0, 255, 0));
        AddBitmap(ID_THUMB_OFF, 8, 12, qRgb(255, 255, 0));
        ASSERT_TRUE(m_slider.Create(WS_VISIBLE, RECT{10, 10, 50, 20}, &m_host, 9));
        ASSERT_TRUE(m_slider.SetBitmapThumb(ID_THUMB, 0));
        ASSERT_TRUE(m_slider.SetBitmapChannel(ID_CHANNEL, ID_ACTIVE));
        m_slider.SetMargin(1, 1, 1, 1);
        m_slider.SetRange(1, 100);
        m_host.show();
    }
    std::vector<Host::Post> Posts()
    {
        // The slider posts its messages instead of sending them, so they reach the host only when
        // the queue is delivered.
        QCoreApplication::sendPostedEvents();
        auto posts = m_host.posts;
        m_host.posts.clear();
        return posts;
    }
    // Forces the alpha to 0xFF, as in the qRgb values it is compared with.
    QRgb Pixel(int x, int y) { return m_slider.grab().toImage().pixel(x, y) | 0xFF000000u; }

    // Declared ahead of the windows because members are built in order: the application must exist
    // before the host and the slider.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    Host m_host;
    CLQBitmapSlider m_slider;
};

} // namespace

TEST_F(BitmapSlider, GeometryAndItsInverse)
{
    EXPECT_EQ(m_slider.width(), 100); // sized to the channel
    // The centre of the 8 pixel thumb travels from margin 1 + 4 = 5 to 100 - 1 - 4 = 95.
    EXPECT_EQ(m_slider.Pos2Pixel(1), 5);
    EXPECT_EQ(m_slider.Pos2Pixel(100), 95);
    // 100 positions share 91 pixels, so a position may come back as a neighbour; only its pixel
    // has to survive the round trip.
    for (int p = 1; p <= 100; ++p)
        EXPECT_EQ(m_slider.Pos2Pixel(m_slider.Pixel2Pos(m_slider.Pos2Pixel(p))), m_slider.Pos2Pixel(p)) << p;
    for (int x = 5; x <= 95; ++x)
        EXPECT_EQ(m_slider.Pos2Pixel(m_slider.Pixel2Pos(x)), x) << x; // every pixel of the travel is reached
    // 90 pixels of travel over 45 steps give 2 pixels a step, so here the position itself comes
    // back.
    m_slider.SetRange(0, 45); // fewer positions than pixels: each its own
    for (int p = 0; p <= 45; ++p)
        EXPECT_EQ(m_slider.Pixel2Pos(m_slider.Pos2Pixel(p)), p) << p;
    EXPECT_EQ(m_slider.Pixel2Pos(-50), 0);
    EXPECT_EQ(m_slider.Pixel2Pos(500), 45);

    // No range, or no travel: the minimum, the thumb at the start.
    m_slider.SetRange(7, 7);
    EXPECT_EQ(m_slider.Pos2Pixel(7), 5);
    EXPECT_EQ(m_slider.Pixel2Pos(60), 7);
    m_slider.SetRange(1, 100);
    // Margins of 46 + 46 and the thumb's 8 use up the whole width of 100. The centre stays at 46 +
    // 4 = 50 for any position.
    m_slider.SetMargin(46, 0, 46, 0);
    EXPECT_EQ(m_slider.Pos2Pixel(50), 50);
    EXPECT_EQ(m_slider.Pixel2Pos(70), 1);
}

TEST_F(BitmapSlider, PositionOutputAndPageSize)
{
    CStatic output;
    ASSERT_TRUE(output.Create("", WS_VISIBLE, RECT{0, 50, 40, 70}, &m_host, 10));
    m_slider.SetOutputWnd(&output);
    m_slider.SetPos(150);
    EXPECT_EQ(m_slider.GetPos(), 100);
    EXPECT_EQ(GetWindowTextString(output.m_hWnd), "100");
    m_slider.SetPos(-3);
    EXPECT_EQ(m_slider.GetPos(), 1);
    // Returns the page size in force before the call; 20 is the default, as the fresh slider
    // shows.
    EXPECT_EQ(m_slider.SetPageSize(5), 20);
    CLQBitmapSlider fresh;
    EXPECT_EQ(fresh.SetPageSize(7), 20);
}

TEST_F(BitmapSlider, KeysPostTheNewPosition)
{
    // The page keys move by the default page of 20, the arrows by 1; Up and Left lower the
    // position.
    const struct
    {
        Qt::Key key;
        int pos;
    } cases[] = {{Qt::Key_PageUp, 30}, {Qt::Key_PageDown, 70}, {Qt::Key_End, 100},  {Qt::Key_Home, 1},
                 {Qt::Key_Left, 49},   {Qt::Key_Up, 49},       {Qt::Key_Right, 51}, {Qt::Key_Down, 51}};
    for (const auto& c : cases) {
        // Setting the position from code posts nothing, or the single message expected below would
        // not be alone.
        m_slider.SetPos(50);
        QTest::keyClick(&m_slider, c.key);
        EXPECT_EQ(m_slider.GetPos(), c.pos) << c.key;
        EXPECT_EQ(Posts(), (std::vector<Host::Post>{{LQUXM_SLIDER_CHANGED, c.pos}})) << c.key;
    }
    m_slider.Enable(FALSE);
    QTest::keyClick(&m_slider, Qt::Key_Home);
    // 51 is what the last case, Key_Down from 50, left behind.
    EXPECT_EQ(m_slider.GetPos(), 51);
    EXPECT_TRUE(Posts().empty());
}

TEST_F(BitmapSlider, DraggingPostsMovesThatChangeTheThumbAndOneRelease)
{
    m_slider.SetPos(50);
    const int centre = m_slider.Pos2Pixel(50);
    // Two pixels off the centre is still within the thumb's half width of 4.
    QTest::mousePress(&m_slider, Qt::LeftButton, {}, QPoint(centre + 2, 10)); // on the thumb: no jump
    EXPECT_TRUE(m_slider.IsDragging());
    EXPECT_TRUE(m_slider.GetMinTip().IsShown());
    EXPECT_EQ(m_slider.GetMaxTip().GetText(), "100");
    QTest::mouseMove(&m_slider, QPoint(centre + 2, 12)); // same x: nothing
    QTest::mouseMove(&m_slider, QPoint(centre + 12, 12));
    // Read back instead of written as a number; the one move message and the release must both
    // carry it.
    const int moved = m_slider.GetPos();
    EXPECT_GT(moved, 50);
    QTest::mouseRelease(&m_slider, Qt::LeftButton, {}, QPoint(centre + 12, 12));
    EXPECT_EQ(Posts(),
              (std::vector<Host::Post>{{LQUXM_SLIDER_MOVING, moved}, {LQUXM_SLIDER_CHANGED, moved}}));
    EXPECT_FALSE(m_slider.GetMinTip().IsShown());

    // A click off the thumb moves its centre to the click.
    QTest::mouseClick(&m_slider, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(m_slider.Pos2Pixel(m_slider.GetPos()), 20);

    m_slider.SetRange(5, 5); // no range: paints and drags without a fault
    QTest::mouseClick(&m_slider, Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_EQ(m_slider.GetPos(), 5);
    m_slider.grab();
}

TEST_F(BitmapSlider, PaintsTheActiveAndDisabledForms)
{
    // 49 steps of 90 / 99 pixel from 5 come to 49.5, cut to 49. Row 2 lies above the thumb, so it
    // shows the channel alone.
    m_slider.SetPos(50);                      // thumb centre 49
    EXPECT_EQ(Pixel(20, 2), qRgb(255, 0, 0)); // active channel left of the thumb
    EXPECT_EQ(Pixel(80, 2), qRgb(128, 128, 128));
    EXPECT_EQ(Pixel(49, 10), qRgb(0, 0, 255)); // the thumb, centred vertically: rows 4..15
    m_slider.Enable(FALSE);
    EXPECT_EQ(Pixel(20, 2), qRgb(255, 0, 0)); // no disabled bitmaps: as enabled
    ASSERT_TRUE(m_slider.SetBitmapDisable(ID_CHANNEL_OFF, ID_THUMB_OFF));
    EXPECT_EQ(Pixel(20, 2), qRgb(0, 255, 0));
    EXPECT_EQ(Pixel(49, 10), qRgb(255, 255, 0));
    // An ID of 0 drops the disabled channel, and the enabled one shows again although the slider
    // is still disabled.
    EXPECT_TRUE(m_slider.SetBitmapDisable(0, ID_THUMB_OFF));
    EXPECT_EQ(Pixel(20, 2), qRgb(255, 0, 0));
    EXPECT_FALSE(m_slider.SetBitmapDisable(ID_CHANNEL_OFF, 0x7BFF)); // a missing bitmap
    EXPECT_FALSE(m_slider.SetBitmapChannel(0x7BFF, 0));
}
