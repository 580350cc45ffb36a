/*
 * Covers the reticle manager: its share in the styles common to all managers, the creation, lookup
 * and deletion of reticles, the stacking of their labels and the effect of UPP. Each registered
 * manager counts once towards the shared styles, and these are emptied when the last one lets go.
 * The first two tests therefore require a count of zero at the start, so a manager left registered
 * by another test would fail them. Reticles get a copy of the shared style when they are created,
 * and ResetData rebuilds their figures after a change of scale.
 */
#include <lqdisplay/CLQChartObjectManager.h>

#include "ChartTestFixture.h"

#include <lqdisplay/CLQChartObjectGrid.h>

#include <memory>

using namespace charttest;

namespace {

using ChartManager = ChartOnDisplay;

Gdiplus::RectF bounds(Gdiplus::GraphicsPath* path)
{
    Gdiplus::RectF r;
    path->GetBounds(&r);
    return r;
}

} // namespace

TEST(CLQChartObjectManager, StylesLiveWhileARegisteredManagerDoesAndTheCountNeverGoesNegative)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager& styles = CLQChartObjectManager::GetPropertyManager();
    // The counts below are absolute, so no other manager may be registered here.
    ASSERT_EQ(CLQChartObjectManager::GetRefCount(), 0);
    EXPECT_EQ(&styles, LQF_GetChartObjectPropertyManager());
    auto a = std::make_unique<CLQChartObjectManager>();
    auto b = std::make_unique<CLQChartObjectManager>();
    EXPECT_EQ(CLQChartObjectManager::GetRefCount(), 2);
    EXPECT_EQ(styles.GetChartProperties().GetCount(), 8);
    EXPECT_EQ(a->GetUPP(), LQSizeF(1.0f, 1.0f));
    // The styles survive this call because b still holds its share.
    a->RemoveAll();
    EXPECT_EQ(styles.GetChartProperties().GetCount(), 8);
    a.reset(); // RemoveAll then destruction counts once
    EXPECT_EQ(CLQChartObjectManager::GetRefCount(), 1);
    EXPECT_EQ(styles.GetChartProperties().GetCount(), 8);
    // b holds the last share, so its RemoveAll empties the styles although both the object and the
    // style manager still exist.
    b->RemoveAll();
    EXPECT_EQ(styles.GetChartProperties().GetCount(), 0);
    EXPECT_EQ(styles.IsInitialized(), 0);
    // A manager that has already given up its share must not take the count below zero, neither by
    // a second RemoveAll nor by its destructor.
    b->RemoveAll();
    b.reset();
    EXPECT_EQ(CLQChartObjectManager::GetRefCount(), 0);
}

TEST(CLQChartObjectManager, ACopyKeepsItsShareOfTheStylesWhenItsSourceGoes)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager& styles = CLQChartObjectManager::GetPropertyManager();
    ASSERT_EQ(CLQChartObjectManager::GetRefCount(), 0);
    {
        // Both managers hold a share before the assignment, so copying must leave the count at 2
        // rather than add a third.
        CLQChartObjectManager copy;
        {
            CLQChartObjectManager source;
            source.SetUPP(LQSizeF(2.0f, 3.0f));
            copy = source;
            // The reference lets the object be assigned to itself without naming it on both sides.
            CLQChartObjectManager& same = copy;
            copy = same; // a self-assignment neither drops nor doubles the share
            EXPECT_EQ(CLQChartObjectManager::GetRefCount(), 2);
        }
        // Only the source's share went with it; losing the copy's share too would have emptied the
        // styles used below.
        EXPECT_EQ(CLQChartObjectManager::GetRefCount(), 1);
        EXPECT_EQ(copy.GetUPP(), LQSizeF(2.0f, 3.0f));
        ASSERT_EQ(styles.GetChartIDs().GetCount(), 8);
        for (INT_PTR i = 0; i < styles.GetChartIDs().GetCount(); ++i)
            EXPECT_NE(copy.GetObjectDefaultProperty(styles.GetChartIDs()[i]), nullptr) << i;
    }
    EXPECT_EQ(CLQChartObjectManager::GetRefCount(), 0);
    EXPECT_EQ(styles.GetChartProperties().GetCount(), 0);
}

TEST_F(ChartManager, CreatesReticlesCompleteWithACopyOfTheSharedStyle)
{
    // The flag is set before Create, so finding it in the object shows that the copy is taken at
    // creation.
    Style(LQGUID_CHART_GRID)->SetShow(1);
    CLQChartObjectBase* grid = Create(LQGUID_CHART_GRID);
    ASSERT_NE(dynamic_cast<CLQChartObjectGrid*>(grid), nullptr);
    EXPECT_EQ(grid->IsFinished(), 1);
    EXPECT_EQ(grid->GetPointCount(), 5);
    EXPECT_EQ(grid->GetPoint(0), LQPointF(200.0f, 150.0f));
    // Different pointers with equal content: later edits of the shared style do not reach this
    // object by themselves.
    EXPECT_NE(grid->GetObjectProperty(), Style(LQGUID_CHART_GRID));
    EXPECT_EQ(grid->GetObjectProperty()->IsShow(), 1);
    EXPECT_EQ(m.GetState(), LQGOM_STATE_SELECT_EDIT);
    EXPECT_EQ(m.GetChartObject(grid), grid);
    // Every kind has its class; the extended radius-angle kind draws nothing.
    for (const GUID& kind :
         {LQGUID_CHART_CROSSHAIR, LQGUID_CHART_ANGLE, LQGUID_CHART_CIRCLE, LQGUID_CHART_RECT,
          LQGUID_CHART_RADIUS, LQGUID_CHART_RADIUSANGLE, LQGUID_CHART_RADIUSGRID, LQGUID_CHART_RADIUSANGLEEX})
        EXPECT_EQ(Create(kind)->GetShape(), CLQGUID(kind));
    // The loop's last kind was the extended one, so the last object in the list is the one that
    // must be without segments.
    EXPECT_EQ(Segments(m.GetObject(m.GetObjectCount(1) - 1)).size(), 0u);
}

TEST_F(ChartManager, FindAndDeleteTakeTheFirstObjectOfTheKind)
{
    CLQChartObjectBase* first = Create(LQGUID_CHART_CIRCLE);
    CLQChartObjectBase* second = Create(LQGUID_CHART_CIRCLE);
    CLQGUID kind(LQGUID_CHART_CIRCLE), other(LQGUID_CHART_ANGLE);
    EXPECT_EQ(m.FindChartObject(kind), first);
    EXPECT_EQ(m.FindChartObject(other), nullptr);
    // Deletion by kind removes one object, not all of the kind, so the second circle moves up to
    // index 0.
    m.DeleteChartObject(kind);
    ASSERT_EQ(m.GetObjectCount(1), 1);
    EXPECT_EQ(m.GetObject(0), second);
    // Deleting a kind that is not present changes nothing.
    m.DeleteChartObject(other);
    EXPECT_EQ(m.GetObjectCount(1), 1);
}

TEST_F(ChartManager, LabelsOfShownReticlesStandOneAboveTheOther)
{
    auto* record = Record<CLQChartIntervalsData>(LQGUID_CHART_GRID, LQCT_INTERVALS);
    record->SetPoses(LQSizeF(40.0f, 30.0f));
    record->SetWidthName("X");
    record->SetHeightName("Y");
    CLQChartObjectBase* first = Create(LQGUID_CHART_GRID);
    CLQChartObjectBase* second = Create(LQGUID_CHART_GRID);
    // The manager's value is the label height already taken by the reticles before the given one,
    // so it is 0 for the first and one stack for the second.
    EXPECT_EQ(m.GetTextHeight(first->GetID()), 0.0f);
    const float height = first->GetTextHeight();
    EXPECT_GT(height, 10.0f);
    EXPECT_EQ(m.GetTextHeight(second->GetID()), height);
    const Gdiplus::RectF a = bounds(Text(first)), b = bounds(Text(second));
    // Bottom edges are compared: the second label box ends exactly one stack height above the
    // first.
    EXPECT_NEAR(b.Y + b.Height, a.Y + a.Height - height, 1e-3);
    EXPECT_NEAR(a.Y + a.Height, 300.0f, 4.0f) << "the first stack stands on the canvas bottom";

    // A hidden label adds nothing; cross hair and angle never add.
    static_cast<CLQChartObjectBaseProperty*>(first->GetObjectProperty())->SetDisplayText(0);
    first->PrepareDrawPath();
    EXPECT_EQ(first->GetTextHeight(), 0.0f);
    CLQChartObjectBase* cross = Create(LQGUID_CHART_CROSSHAIR);
    Record<CLQChartIntervalData>(LQGUID_CHART_CROSSHAIR, LQCT_INTERVAL)->SetPos(20.0f);
    cross->ResetData();
    CLQChartObjectBase* angle = Create(LQGUID_CHART_ANGLE);
    EXPECT_EQ(cross->GetTextHeight(), 0.0f);
    EXPECT_EQ(angle->GetTextHeight(), 0.0f);
    // Of the three reticles before the angle, only the second grid counts: the first grid's label
    // is hidden and the cross hair adds 0.
    EXPECT_NEAR(m.GetTextHeight(angle->GetID()), height, 1e-3);
}

TEST_F(ChartManager, AUPPThatIsNotPositiveDrawsNothing)
{
    Record<CLQChartIntervalsData>(LQGUID_CHART_GRID, LQCT_INTERVALS)->SetPoses(LQSizeF(40.0f, 30.0f));
    CLQChartObjectBase* grid = Create(LQGUID_CHART_GRID);
    EXPECT_GT(Segments(grid).size(), 2u);
    // A single bad axis is enough to suppress the whole figure, axes included, and NAN must fail
    // the test for positive as well.
    for (const LQSizeF upp : {LQSizeF(0.0f, 1.0f), LQSizeF(1.0f, -2.0f), LQSizeF(NAN, 1.0f)}) {
        m.SetUPP(upp);
        m.ResetData();
        EXPECT_EQ(Segments(grid).size(), 0u);
        EXPECT_EQ(Text(grid)->GetPointCount(), 0);
    }
    // The same grid draws again once the scale is valid, so a bad UPP leaves no lasting state.
    m.SetUPP(LQSizeF(2.0f, 1.0f)); // 20 image pixels between vertical lines
    m.ResetData();
    int vertical = 0;
    for (const Segment& s : Segments(grid))
        vertical += Vertical(s) && s.x0 != 200.0f;
    // 40 / 2 = 20 pixels gives ten lines on each side of x = 200; those at x = 0 and x = 400 count
    // as inside.
    EXPECT_EQ(vertical, 20);
}

TEST_F(ChartManager, SetShowIsKeptWithTheStyles)
{
    m.SetShow(0);
    EXPECT_EQ(m.IsShow(), 0);
    EXPECT_EQ(Styles().IsShow(), 0);
    m.SetShow(1);
    EXPECT_EQ(Styles().IsShow(), 1);
}
