/*
 * Drives a skinned slider and the memory DC through their public calls and checks what they leave
 * behind. The fixture builds a parent window that records slider messages and a child slider set
 * to 50 in 0..100; mouse and key events go to the slider synchronously, then the posted queue is
 * emptied so that its messages have reached the parent before a test looks. The memory DC tests
 * hold the object in an inner scope, because the copy to the target happens in its destructor, and
 * compare pixels before and after.
 */
#include <lquimanager/CLQSkinSlider.h>

#include "common/CLQMemDC.h"

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Keeps the slider messages it is posted.
class Parent : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // lParam carries the slider position; the message still goes on to CWnd afterwards.
        if (message == LQWM_SKINSLIDER_MOVING || message == LQWM_SKINSLIDER_MOVED)
            messages.push_back({message, static_cast<int>(lParam)});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, int>> messages;
};

class SkinSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const RECT frame{0, 0, 300, 100};
        ASSERT_TRUE(parent.Create(nullptr, "", WS_POPUP, frame, nullptr, 0));
        const RECT place{10, 10, 190, 30};
        ASSERT_TRUE(slider.Create("", WS_CHILD | WS_VISIBLE, place, &parent, 77));
        // Channel 180 px, thumb 11 px: positions 0..100 over the pixels 5..174.
        ASSERT_TRUE(slider.SetBitmapChannel(2120, 2121, TRUE));
        ASSERT_TRUE(slider.SetBitmapThumb(2122, 0, TRUE));
        slider.SetRange(0, 100);
        slider.SetPos(50);
    }
    void Mouse(QEvent::Type type, int x)
    {
        // Qt reports the buttons still down after the event, so a release carries none while a
        // press or move carries the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(x, 6), slider.mapToGlobal(QPointF(x, 6)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &event);
        // Without this the parent's messages would still sit in the queue when the test compares
        // them.
        QCoreApplication::sendPostedEvents();
    }
    void Key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &event);
        QCoreApplication::sendPostedEvents();
    }

    // The application exists before the windows below.
    struct App
    {
        App() { lqtest::TestApp(); }
    } app;
    Parent parent;
    // Declared after the parent, so it is destroyed first, while its parent window still exists.
    CLQSkinSlider slider;
};

TEST_F(SkinSlider, AGrabOnTheThumbKeepsItsOffsetAndAFarClickJumps)
{
    ASSERT_EQ(slider.GetThumbLength(), 11);
    const int centre = slider.PixelOfPosition(50);
    // An 11 px thumb reaches 5 px to each side of its centre, so 3 px off is still on the thumb
    // and the press must not move it.
    Mouse(QEvent::MouseButtonPress, centre + 3);
    EXPECT_EQ(slider.GetPos(), 50);
    // The pointer goes from centre + 3 to centre + 20; with the grab offset of 3 kept, the thumb's
    // centre lands on centre + 17, about 10 positions further on.
    Mouse(QEvent::MouseMove, centre + 3 + 17);
    EXPECT_EQ(slider.PixelOfPosition(slider.GetPos()),
              slider.PixelOfPosition(slider.PositionOfPixel(centre + 17)));
    EXPECT_EQ(slider.GetPos(), slider.PositionOfPixel(centre + 17));
    Mouse(QEvent::MouseButtonRelease, centre + 20);
    ASSERT_FALSE(parent.messages.empty());
    EXPECT_EQ(parent.messages.front().first, LQWM_SKINSLIDER_MOVING);
    EXPECT_EQ(parent.messages.back(), std::make_pair(LQWM_SKINSLIDER_MOVED, slider.GetPos()));

    // The thumb is now centred near pixel 107, so 170 is well off it and the press moves the
    // position there at once: (170 - 5) * 100 / 169 is about 97.
    Mouse(QEvent::MouseButtonPress, 170);
    EXPECT_EQ(slider.GetPos(), slider.PositionOfPixel(170));
    EXPECT_GT(slider.GetPos(), 90);
    Mouse(QEvent::MouseButtonRelease, 170);
}

TEST_F(SkinSlider, KeysMoveWithinTheRangeAndTellTheParent)
{
    // The cases build on each other, so their order matters: 50 goes to 100, stays there, then 80,
    // 79, 0, 0 and 20. An arrow moves by 1 and a page by 20, and Up and Left lower the position.
    const struct
    {
        int key;
        int position;
    } cases[] = {{Qt::Key_End, 100}, {Qt::Key_Right, 100}, {Qt::Key_PageUp, 80},  {Qt::Key_Left, 79},
                 {Qt::Key_Home, 0},  {Qt::Key_Up, 0},      {Qt::Key_PageDown, 20}};
    for (const auto& c : cases) {
        parent.messages.clear();
        Key(c.key);
        EXPECT_EQ(slider.GetPos(), c.position) << c.key;
        // Exactly one MOVED per key and no MOVING, even where the position can't change, as with
        // Right at 100.
        EXPECT_EQ(parent.messages, (std::vector<std::pair<UINT, int>>{{LQWM_SKINSLIDER_MOVED, c.position}}));
    }
}

TEST_F(SkinSlider, ADisabledSliderIgnoresInput)
{
    slider.EnableSlider(FALSE);
    Mouse(QEvent::MouseButtonPress, 170);
    Mouse(QEvent::MouseButtonRelease, 170);
    Key(Qt::Key_End);
    EXPECT_EQ(slider.GetPos(), 50);
    // This also shows that SetPos in SetUp tells the parent nothing: a message it posted would
    // have been delivered by now.
    EXPECT_TRUE(parent.messages.empty());
}

TEST_F(SkinSlider, PositionsAreClampedAndAnEmptyRangeStaysAtItsStart)
{
    slider.SetPos(250);
    EXPECT_EQ(slider.GetPos(), 100);
    slider.SetPos(-4);
    EXPECT_EQ(slider.GetPos(), 0);
    // 101 positions share 170 pixels, about 1.7 px each, so every position has a pixel of its own
    // and must survive the round trip.
    for (int position = 0; position <= 100; ++position)
        EXPECT_EQ(slider.PositionOfPixel(slider.PixelOfPosition(position)), position) << position;
    // With start and end equal there is no span to divide by; each pixel, even one outside the
    // channel, gives 30, and 30 sits on the first pixel.
    slider.SetRange(30, 30);
    slider.SetPos(70);
    EXPECT_EQ(slider.GetPos(), 30);
    EXPECT_EQ(slider.PixelOfPosition(30), 5);
    for (int pixel : {-10, 5, 90, 400})
        EXPECT_EQ(slider.PositionOfPixel(pixel), 30);
    // A bitmap that can't be loaded also drops the former thumb, hence the length 0.
    EXPECT_FALSE(slider.SetBitmapThumb(9999));
    EXPECT_EQ(slider.GetThumbLength(), 0);
}

// A printer reports itself, so CLQMemDC draws into it directly.
class PrintingDC : public CDC
{
public:
    BOOL IsPrinting() const override { return TRUE; }
};

// RGB() packs red into the lowest byte, so RGB(255, 0, 0) is not equal to kRed as a number; these
// constants are only for comparing pixels read back.
constexpr DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF; // as the pixels read (0xRRGGBB)

// Off-screen drawing reaches the target only when the memory DC goes, only inside its area, and starts
// from the target's pixels or its background colour.
TEST(CLQMemDC, DrawsOffScreenAndCopiesItsAreaWhenItGoes)
{
    for (const BOOL copyBackground : {TRUE, FALSE}) {
        MemoryDc target(20, 10);
        CDC dc;
        dc.Attach(target.dc);
        dc.FillSolidRect(0, 0, 20, 10, RGB(255, 0, 0));
        dc.SetBkColor(RGB(0, 255, 0));
        // Right and bottom are exclusive: 12 - 4 by 8 - 2 gives the 8 x 6 bitmap, and (12, 8) lies
        // outside.
        const RECT area{4, 2, 12, 8};
        {
            CLQMemDC memory(&dc, &area, copyBackground);
            ASSERT_TRUE(memory.IsOffScreen());
            EXPECT_NE(memory.GetSafeHdc(), target.dc);
            EXPECT_EQ(GdiDCImage(memory.GetSafeHdc()).size(), QSize(8, 6));
            EXPECT_EQ(GdiDCImage(memory.GetSafeHdc()).pixel(0, 0) & 0xFFFFFF, copyBackground ? kRed : kGreen);
            // The target's coordinates: (6, 4) is the memory's (2, 2).
            memory.FillSolidRect(6, 4, 2, 2, RGB(0, 0, 255));
            EXPECT_EQ(GdiDCImage(memory.GetSafeHdc()).pixel(2, 2) & 0xFFFFFF, kBlue);
            EXPECT_EQ(target.At(6, 4), kRed) << "nothing reaches the target before the end";
        }
        EXPECT_EQ(target.At(6, 4), kBlue);
        EXPECT_EQ(target.At(4, 2), copyBackground ? kRed : kGreen);
        EXPECT_EQ(target.At(3, 2), kRed) << "outside the area";
        EXPECT_EQ(target.At(12, 8), kRed) << "outside the area";
        // The handle is given back before the CDC goes, as in MFC a CDC deletes the handle still
        // attached to it.
        dc.Detach();
    }
}

TEST(CLQMemDC, WithoutAnAreaTakesTheTargetsClipBoxAndDrawsStraightIntoAPrinter)
{
    MemoryDc target(20, 10);
    CDC dc;
    dc.Attach(target.dc);
    // Device pixel (0, 0) now has the logical coordinates (-3, -2), so the 20 x 10 clip box runs
    // from there to (17, 8).
    dc.SetViewportOrg(3, 2);
    {
        CLQMemDC memory(&dc);
        EXPECT_EQ(memory.GetArea(), CRect(-3, -2, 17, 8));
    }
    // The same handle serves the printer below, whose coordinates assume an origin of (0, 0).
    dc.SetViewportOrg(0, 0);
    dc.Detach();

    PrintingDC printer;
    printer.Attach(target.dc);
    printer.FillSolidRect(0, 0, 20, 10, RGB(255, 0, 0));
    {
        CLQMemDC memory(&printer, nullptr, FALSE);
        EXPECT_FALSE(memory.IsOffScreen());
        EXPECT_EQ(memory.GetSafeHdc(), target.dc);
        memory.FillSolidRect(1, 1, 2, 2, RGB(0, 0, 255));
        EXPECT_EQ(target.At(1, 1), kBlue) << "a printer is drawn into at once";
    }
    // The printer's DC is the caller's still.
    EXPECT_EQ(GdiDCImage(target.dc).size(), QSize(20, 10));
    printer.Detach();

    // An empty area gives nothing off-screen and no failure.
    CDC empty;
    empty.Attach(target.dc);
    const RECT none{5, 5, 5, 5};
    {
        CLQMemDC memory(&empty, &none);
        EXPECT_FALSE(memory.IsOffScreen());
    }
    // Still the pixel the printer part drew: the empty area copied nothing over it.
    EXPECT_EQ(target.At(1, 1), kBlue);
    empty.Detach();
}

} // namespace
