// The focus box on a 640 x 480 canvas: its handle, the angle of its axes, dragging, zoom and the
// units-per-pixel switch, with the manager's mouse handlers in canvas pixels.

#include <quendalnavigator/CGVLFocusBox.h>
#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/LQDisplayResources.h>

#include <mfcwnd/Cursor.h>

#include <gdi/GdiplusGraphics.h>

#include <win32/WindowInput.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class FocusBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        display.SetCanvasSize(LQSize(640, 480));
        display.SetScale(1.0F);
        manager.SetDisplayWnd(&display);
        manager.SetDisplayQualityHigh(0);
        manager.SetSelectionAfterCreating(1);
        manager.SetCreatingGraphicObjectShape(GVLGUID_FOCUS_BOX);
        ASSERT_EQ(manager.GetObjectCount(1), 1);
        box = dynamic_cast<CGVLFocusBox*>(manager.GetObject(0));
        ASSERT_NE(box, nullptr);
        manager.PrepareDrawPath();
    }
    void TearDown() override { manager.RemoveAll(); }

    void ExpectHandle(float x, float y)
    {
        EXPECT_NEAR(box->GetPoint(0).X, x, 1e-3);
        EXPECT_NEAR(box->GetPoint(0).Y, y, 1e-3);
    }
    // Light-green pixels of the box drawn into a canvas-sized picture.
    MemoryDc* Drawn()
    {
        memory = std::make_unique<MemoryDc>(660, 500);
        Gdiplus::Graphics g(memory->dc);
        manager.Draw(g, -1.0F);
        return memory.get();
    }

    // The application exists before the windows below.
    struct App
    {
        App() { lqtest::TestApp(); }
    } app;
    CLQDisplayWnd display;
    CGVLFocusBoxManager manager;
    CGVLFocusBox* box = nullptr;
    std::unique_ptr<MemoryDc> memory;
};

constexpr COLORREF kLightGreen = RGB(0x90, 0xEE, 0x90);

TEST_F(FocusBox, StartsLevelAtTheRightEdgeAndDrawsItsAxes)
{
    EXPECT_TRUE(box->IsFinished());
    EXPECT_EQ(manager.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(box->GetShape(), GVLGUID_FOCUS_BOX);
    ExpectHandle(630, 240);
    EXPECT_DOUBLE_EQ(manager.GetAxisAngle(), 0.0);
    const MemoryDc* drawn = Drawn();
    EXPECT_TRUE(drawn->Near(20, 240, kLightGreen)) << "horizontal axis";
    EXPECT_TRUE(drawn->Near(320, 20, kLightGreen)) << "vertical axis";
    EXPECT_TRUE(drawn->Near(630, 225, kLightGreen)) << "axis mover";
    EXPECT_FALSE(drawn->Near(100, 100, kLightGreen));
}

TEST_F(FocusBox, TheHandleFollowsTheMouseOnlyRightOfTheCentre)
{
    manager.OnLButtonDown(MK_LBUTTON, LQPointF(628, 242)); // within 5 pixels of the handle
    ASSERT_TRUE(box->IsSelected());
    manager.OnMouseMove(MK_LBUTTON, LQPointF(320, 100)); // on the centre's vertical
    manager.OnMouseMove(MK_LBUTTON, LQPointF(200, 100));
    ExpectHandle(630, 240);
    manager.OnMouseMove(MK_LBUTTON, LQPointF(420, 140)); // 45 degrees up and right
    EXPECT_NEAR(manager.GetAxisAngle(), -45.0, 1e-3);
    const float r = 310.0F / std::sqrt(2.0F);
    ExpectHandle(320 + r, 240 - r);
    manager.OnLButtonUp(0, LQPointF(420, 140));
    EXPECT_FALSE(box->IsSelected());
    // Without the press the box stays where it is.
    manager.OnMouseMove(MK_LBUTTON, LQPointF(420, 340));
    EXPECT_NEAR(manager.GetAxisAngle(), -45.0, 1e-3);
    // A press far from the handle selects nothing.
    manager.OnLButtonDown(MK_LBUTTON, LQPointF(100, 100));
    EXPECT_FALSE(box->IsSelected());
}

TEST_F(FocusBox, MovingTheHandleKeepsItInTheRightHalf)
{
    struct
    {
        LQPointF offset;
        float x, y;
        double angle;
    } const cases[] = {
        {LQPointF(-400, -50), 320, 190, 90.0}, // left of the centre: onto the vertical, above
        {LQPointF(-400, 60), 320, 300, -90.0}, // below
        {LQPointF(-310, 0), 320, 240, 0.0},    // onto the centre itself: no direction, level
        {LQPointF(50, -1000), 640, 0, -36.87}, // beyond the right and top edges: clamped
        {LQPointF(0, 1000), 630, 480, 37.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.X << ", " << c.offset.Y);
        box->ResetHandle();
        box->MoveOffset(c.offset);
        ExpectHandle(c.x, c.y);
        EXPECT_NEAR(manager.GetAxisAngle(), c.angle, 0.01);
    }
}

TEST_F(FocusBox, AZoomPutsTheHandleBackOnTheNewDisplaySize)
{
    box->MoveOffset(LQPointF(-100, -100));
    display.SetScale(2.0F);
    manager.ResetHandles();
    ExpectHandle(1270, 480);
    EXPECT_DOUBLE_EQ(manager.GetAxisAngle(), 0.0);
    // The mouse handlers take canvas pixels and hit the handle in display pixels.
    manager.OnLButtonDown(MK_LBUTTON, LQPointF(635, 240));
    EXPECT_TRUE(box->IsSelected());
}

TEST_F(FocusBox, WithoutUnitsPerPixelNothingIsDrawnOrHit)
{
    manager.SetUnitsPerPixel(0.0F, 0.0F);
    manager.PrepareDrawPath();
    const MemoryDc* drawn = Drawn();
    EXPECT_FALSE(drawn->Near(20, 240, kLightGreen));
    EXPECT_FALSE(drawn->Near(630, 240, kLightGreen));
    EXPECT_FALSE(box->HitTest(LQRectF(625, 235, 10, 10)));
    manager.OnLButtonDown(MK_LBUTTON, LQPointF(630, 240));
    EXPECT_FALSE(box->IsSelected());
    manager.SetUnitsPerPixel(0.5F, 0.0F);
    EXPECT_FALSE(box->HitTest(LQRectF(625, 235, 10, 10)));
    manager.SetUnitsPerPixel(0.5F, 0.5F);
    EXPECT_TRUE(box->HitTest(LQRectF(625, 235, 10, 10)));
}

TEST_F(FocusBox, TheCursorIsTheSizingOneOverTheHandleSquareInDisplayPixels)
{
    display.SetScale(2.0F);
    manager.ResetHandles(); // the handle at (1270, 480) display pixels
    struct
    {
        float canvasX;
        bool sizing;
    } const cases[] = {{635.0F, true}, {631.0F, true}, {638.5F, true}, {639.0F, false}, {630.5F, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canvasX);
        ::SetCursor(nullptr);
        manager.OnMouseMove(0, LQPointF(c.canvasX, 240.0F));
        EXPECT_EQ(::GetCursor(), LoadCursor(nullptr, c.sizing ? IDC_LQ_SIZE_NS : IDC_LQ_SELECT_MOVE));
    }
}

} // namespace
