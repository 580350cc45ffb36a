/*
 * Moves a cross hair and a circle by arrow keys, handles and whole-object offsets on a 400 x 300
 * canvas whose centre is (200, 150). A drag is stored as an offset from the canvas centre, both in
 * the object's own style and in the shared style of its kind, from which later reticles start. The
 * label test needs no display because the formatting functions are static.
 */
#include <lqdisplay/CLQChartObjectBase.h>

#include "ChartTestFixture.h"

#include <testsupport/CommaLocale.h>

#include <win32/WindowInput.h>

using namespace charttest;

namespace {

using ChartObject = ChartOnDisplay;

} // namespace

TEST_F(ChartObject, ArrowKeysMoveByOneImagePixelAndOtherKeysAreNotHandled)
{
    CLQChartObjectBase* cross = Create(LQGUID_CHART_CROSSHAIR);
    struct Case
    {
        UINT key;
        int handled;
        LQPointF centre;
    };
    const Case cases[] = {
        {VK_LEFT, 1, {199, 150}}, {VK_UP, 1, {199, 149}}, {VK_RIGHT, 1, {200, 149}},
        {VK_DOWN, 1, {200, 150}}, {0x41, 0, {200, 150}},  {VK_RETURN, 0, {200, 150}},
    };
    // One reticle takes the whole table in order, so each centre builds on the row before;
    // reordering the rows breaks the expected values.
    for (const Case& c : cases) {
        EXPECT_EQ(cross->OnKeyDown(c.key, 1, 0), c.handled) << c.key;
        EXPECT_EQ(cross->GetPoint(0), c.centre) << c.key;
    }
    // MoveTo does not place a reticle: the centre stays where the keys left it.
    cross->MoveTo(LQPointF(10.0f, 10.0f));
    EXPECT_EQ(cross->GetPoint(0), LQPointF(200.0f, 150.0f));
}

TEST_F(ChartObject, DragsClampToTheCanvasAndStoreTheOffsetInTheSharedStyle)
{
    CLQChartObjectBase* cross = Create(LQGUID_CHART_CROSSHAIR);
    auto* own = static_cast<CLQChartObjectBaseProperty*>(cross->GetObjectProperty());
    // Handle 1 is the left end of the horizontal axis and takes only the y part: 150 + 20 = 170,
    // while the 30 across is dropped.
    cross->MoveControlHandleOffset(1, LQPointF(30.0f, 20.0f));
    EXPECT_EQ(cross->GetPoint(0), LQPointF(200.0f, 170.0f));
    EXPECT_EQ(cross->GetPoint(1), LQPointF(0.0f, 170.0f));
    EXPECT_EQ(cross->GetPoint(2), LQPointF(400.0f, 170.0f));
    EXPECT_EQ(cross->GetPoint(3), LQPointF(200.0f, 0.0f));
    EXPECT_EQ(own->GetOffset(), LQPointF(0.0f, 20.0f));
    EXPECT_EQ(Style(LQGUID_CHART_CROSSHAIR)->GetOffset(), LQPointF(0.0f, 20.0f));
    cross->MoveControlHandleOffset(4, LQPointF(-7.0f, 99.0f));
    EXPECT_EQ(cross->GetPoint(0), LQPointF(193.0f, 170.0f));
    // The centre stops at the borders x = 0 and y = 300, and the stored offset is the clamped one:
    // 0 - 200 = -200 and 300 - 150 = 150.
    cross->MoveOffset(LQPointF(-1000.0f, 5000.0f));
    EXPECT_EQ(cross->GetPoint(0), LQPointF(0.0f, 300.0f));
    EXPECT_EQ(cross->GetPoint(1), LQPointF(0.0f, 300.0f));
    EXPECT_EQ(cross->GetPoint(4), LQPointF(0.0f, 300.0f));
    EXPECT_EQ(own->GetOffset(), LQPointF(-200.0f, 150.0f));
    // A handle index past the last point and a delta that is not a number must both leave the
    // centre unmoved.
    cross->MoveControlHandleOffset(5, LQPointF(1.0f, 1.0f));
    cross->MoveControlHandleOffset(0, LQPointF(NAN, 1.0f));
    EXPECT_EQ(cross->GetPoint(0), LQPointF(0.0f, 300.0f));

    // A reticle made later starts where the user left the kind.
    CLQChartObjectBase* later = Create(LQGUID_CHART_CROSSHAIR);
    EXPECT_EQ(later->GetPoint(0), LQPointF(0.0f, 300.0f));

    CLQChartObjectBase* circle = Create(LQGUID_CHART_CIRCLE);
    EXPECT_EQ(circle->GetPointCount(), 1);
    circle->MoveOffset(LQPointF(500.0f, -500.0f));
    EXPECT_EQ(circle->GetPoint(0), LQPointF(400.0f, 0.0f));
    EXPECT_EQ(Style(LQGUID_CHART_CIRCLE)->GetOffset(), LQPointF(200.0f, -150.0f));
}

TEST(CLQChartObjectBase, LabelFormatsClampDecimalsTakeNamesAsTextAndIgnoreTheLocale)
{
    lqtest::CommaLocale comma;
    EXPECT_EQ(CLQChartObjectBase::FormatValue(-1, 12.0f), CString("12"));
    EXPECT_EQ(CLQChartObjectBase::FormatValue(3, 1.5f), CString("1.500"));
    // A request for 40 decimals is cut to 9.
    EXPECT_EQ(CLQChartObjectBase::FormatValue(40, 0.5f), CString("0.500000000"));
    EXPECT_EQ(CLQChartObjectBase::FormatNameValue("100%s %d", 2, 1.25f), CString("100%s %d : 1.25"));
}
