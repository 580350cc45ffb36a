/*
 * Checks a slot, a figure with two straight sides and round ends, together with the values it
 * gives to annotations. Both tests take the same slot from makeSlot, which creates it through a
 * manager, and empty that manager at the end. The first adds a radius annotation, rebuilds the
 * path and looks for the dashed end circle in the pixels. The second compares the bounds and
 * pivots with numbers worked out from the corners.
 */
#include <lqdisplay/CLQGraphicObjectSlot.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

// The slot on the rectangle (20, 0), (60, 0), (60, 20), (20, 20): ends of radius 10 about (20, 10)
// and (60, 10).
CLQGraphicObjectSlot* makeSlot(CLQGraphicObjectManager& manager)
{
    auto* slot = static_cast<CLQGraphicObjectSlot*>(manager.CreateObject(LQGUID_GRAPHIC_SLOT));
    slot->AddPoint(LQPointF(20, 0));
    slot->AddPoint(LQPointF(60, 0));
    slot->AddPoint(LQPointF(60, 20));
    manager.AddObject(slot);
    return slot;
}

// Counts the separate figures in the path: one for the outline, two once the end circle of the
// radius annotation has joined it.
int subpaths(CLQGraphicObjectSlot& slot)
{
    struct Peek : CLQGraphicObjectSlot
    {
        static Gdiplus::GraphicsPath* Figure(CLQGraphicObjectSlot& s)
        {
            return static_cast<Peek&>(s).m_figurePath;
        }
    };
    return Gdiplus::GraphicsPathIterator(Peek::Figure(slot)).GetSubpathCount();
}

TEST(CLQGraphicObjectSlot, RadiusAnnotationShowsTheEndCircleDashed)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    CLQGraphicObjectSlot* slot = makeSlot(manager);
    ASSERT_EQ(slot->IsFinished(), 1);
    // The pixel check below takes a non-zero value for ink, so a black line would not be seen.
    slot->GetObjectProperty()->SetLineColor(Gdiplus::Color(255, 255, 0, 0));
    EXPECT_EQ(subpaths(*slot), 1);
    EXPECT_EQ(slot->HitTest(LQRectF(5, 5, 10, 10)), 1); // the left end at (10, 10)
    EXPECT_EQ(slot->HitTest(LQRectF(35, 35, 10, 10)), 0);

    CLQDIMBaseData data(LQDIM_RADIUS, 20.0f, 0.0f);
    ASSERT_NE(manager.CreateDIMObject(slot, LQGUID_DIM_RADIUS, data), nullptr);
    // The call above has written the pivot into data: the centre of the left end and its radius.
    EXPECT_EQ(data.GetPivotPoints()[0], LQPointF(20, 10));
    EXPECT_FLOAT_EQ(data.GetPivotLength(), 10.0f);
    slot->PrepareDrawPath();
    ASSERT_EQ(subpaths(*slot), 2);
    MemoryDc mem(80, 40);
    {
        Gdiplus::Graphics g(mem.dc);
        slot->Draw(g, 1.0f);
    }
    // The inner half of the end circle (x = 30 side) shows only with the annotation, in dashes.
    int drawn = 0, empty = 0;
    // On row 10 the circle is at x = 30, on row 2 at x = 26, and one pixel to either side is
    // accepted. Rows 2 to 18 keep clear of the straight sides at y = 0 and y = 20.
    for (int y = 2; y <= 18; ++y) {
        const double dx = std::sqrt(std::max(0.0, 100.0 - (y - 10) * (y - 10)));
        const int x = static_cast<int>(20 + dx + 0.5);
        bool ink = false;
        for (int d = -1; d <= 1; ++d)
            ink = ink || mem.At(x + d, y) != 0;
        (ink ? drawn : empty) += 1;
    }
    // Without the circle no row would be drawn, and with a solid one hardly any would be empty;
    // the two counts together show dashes.
    EXPECT_GT(drawn, 4);
    EXPECT_GT(empty, 2);
    manager.RemoveAll();
}

TEST(CLQGraphicObjectSlot, BoundsAndPivots)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    CLQGraphicObjectSlot* slot = makeSlot(manager);
    LQRectF bounds;
    ASSERT_EQ(slot->GetBoundRect(bounds, 0), 1);
    // Both end squares of radius dist(p0, p3) = 20 are included.
    EXPECT_NEAR(bounds.X, 0.0f, 1e-3);
    // The squares reach 20 each way from (20, 10) and (60, 10). That gives x from 0 to 80 and y
    // from -10 to 30, more than the drawn figure, which covers 10 to 70 and 0 to 20.
    EXPECT_NEAR(bounds.Y, -10.0f, 1e-3);
    EXPECT_NEAR(bounds.Width, 80.0f, 1e-3);
    EXPECT_NEAR(bounds.Height, 40.0f, 1e-3);

    CLQDIMBaseData outline(LQDIM_LABEL_CENTER, 0.0f, 0.0f);
    ASSERT_EQ(slot->GetDIMData(outline, CLQGUID()), 1);
    const LQPointF corners[4] = {{10, 0}, {70, 0}, {70, 20}, {10, 20}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(outline.GetPivotPoints()[i], corners[i]) << i;
    EXPECT_NEAR(outline.GetPivotLength(), 10.0f * std::sqrt(2.0f), 1e-4);
    CLQDIMBaseData side(LQDIM_LENGTH_SECOND_SIDE, 0.0f, 0.0f);
    ASSERT_EQ(slot->GetDIMData(side, CLQGUID()), 1);
    EXPECT_EQ(side.GetPivotPoints()[0], LQPointF(20, 0));
    // The pivot length is half of the second side, which is 20 long.
    EXPECT_FLOAT_EQ(side.GetPivotLength(), 10.0f);
    manager.RemoveAll();
}

} // namespace
