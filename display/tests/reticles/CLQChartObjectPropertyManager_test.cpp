/*
 * Checks the list of default reticle styles: which kinds it holds, which data records each style
 * carries, and how it is filled, cleared, saved, read, cloned and compared. Initialize adds the
 * kinds that are absent and keeps styles already there, while Read replaces the list and fills the
 * gaps with defaults. Each test works on local managers, so nothing here depends on the styles
 * shared by the display's reticle managers.
 */
#include <lqdisplay/CLQChartObjectPropertyManager.h>

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The order matters: the first test compares GetChartIDs with this table index by index.
const GUID kKinds[] = {LQGUID_CHART_CROSSHAIR,   LQGUID_CHART_ANGLE,     LQGUID_CHART_CIRCLE,
                       LQGUID_CHART_RECT,        LQGUID_CHART_RADIUS,    LQGUID_CHART_GRID,
                       LQGUID_CHART_RADIUSANGLE, LQGUID_CHART_RADIUSGRID};

// Returns the record types in stored order, so a comparison also catches a wrong order, as for the
// radius-angle kind with its interval before its angle.
std::vector<LQChartType> recordTypes(CLQChartObjectBaseProperty* style)
{
    std::vector<LQChartType> types;
    for (int i = 0; i < style->GetChartDataArray().GetCount(); ++i)
        types.push_back(style->GetChartDataArray()[i]->GetChartType());
    return types;
}

} // namespace

TEST(CLQChartObjectPropertyManager, InitializeListsTheEightKindsWithTheirDefaults)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager m;
    m.Initialize();
    EXPECT_EQ(m.IsShow(), 1);
    ASSERT_EQ(m.GetChartIDs().GetCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m.GetChartIDs()[i], CLQGUID(kKinds[i]));
    // The extended radius-angle kind has no default style, so callers asking for it must expect
    // null.
    EXPECT_EQ(m.GetDefaultProperty(CLQGUID(LQGUID_CHART_RADIUSANGLEEX)), nullptr);
    struct Case
    {
        GUID kind;
        std::vector<LQChartType> records;
        bool labelFont;
    };
    const Case cases[] = {
        {LQGUID_CHART_CROSSHAIR, {LQCT_INTERVAL}, false},
        {LQGUID_CHART_ANGLE, {LQCT_ANGLE}, true},
        {LQGUID_CHART_CIRCLE, {LQCT_INTERVAL}, true},
        {LQGUID_CHART_RECT, {LQCT_INTERVALS}, true},
        {LQGUID_CHART_RADIUS, {LQCT_INTERVAL}, true},
        {LQGUID_CHART_GRID, {LQCT_INTERVALS}, true},
        {LQGUID_CHART_RADIUSANGLE, {LQCT_INTERVAL, LQCT_ANGLE}, true},
        {LQGUID_CHART_RADIUSGRID, {LQCT_INTERVALS}, true},
    };
    // A fresh style supplies the size that the cross hair keeps; the other kinds replace it with
    // 16.
    const int textBoxSize = CLQChartObjectBaseProperty().GetFontSize();
    for (const Case& c : cases) {
        CLQChartObjectBaseProperty* style = m.GetDefaultProperty(CLQGUID(c.kind));
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->GetID(), CLQGUID(c.kind));
        EXPECT_EQ(recordTypes(style), c.records);
        EXPECT_EQ(style->GetFontSize(), c.labelFont ? 16 : textBoxSize);
    }
    // A kind that is not a reticle still gets a style, only without data records; the caller owns
    // it, unlike the pointers from GetDefaultProperty.
    std::unique_ptr<CLQChartObjectBaseProperty> other(m.CreateProperty(CLQGUID(LQGUID_GRAPHIC_LINE)));
    EXPECT_EQ(other->GetChartDataArray().GetCount(), 0);
}

TEST(CLQChartObjectPropertyManager, InitializeAfterRemoveAllOrReadListsEachKindOnce)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager m;
    m.Initialize();
    m.RemoveAll();
    EXPECT_EQ(m.GetChartProperties().GetCount(), 0);
    // RemoveAll must also reset what Initialize checks, or the list would stay empty here; the
    // eight IDs show that the old ones are not kept beside the new.
    m.Initialize();
    EXPECT_EQ(m.GetChartIDs().GetCount(), 8);
    EXPECT_EQ(m.GetChartProperties().GetCount(), 8);

    // A configuration read keeps its styles and its show flag through a later Initialize.
    CLQArchiveElement root;
    m.SetShow(0);
    m.GetDefaultProperty(CLQGUID(LQGUID_CHART_GRID))->SetOffset(LQPointF(4.0f, 5.0f));
    ASSERT_EQ(m.Write(&root), 1);
    ASSERT_EQ(m.Read(&root), 1);
    // Initialize after a read must not reset the show flag to 1, replace the grid's offset or list
    // the kinds a second time.
    m.Initialize();
    EXPECT_EQ(m.GetChartProperties().GetCount(), 8);
    EXPECT_EQ(m.IsShow(), 0);
    EXPECT_EQ(m.GetDefaultProperty(CLQGUID(LQGUID_CHART_GRID))->GetOffset(), LQPointF(4.0f, 5.0f));
}

TEST(CLQChartObjectPropertyManager, ReadKeepsStylesWithoutItsElementAndFillsMissingKinds)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager m;
    m.Initialize();
    // A value other than the default of -1 shows below whether a read touched this style.
    m.GetDefaultProperty(CLQGUID(LQGUID_CHART_ANGLE))->SetDecimalSize(3);
    CLQArchiveElement empty;
    // Without its element Read returns 0 and must leave the present styles as they were.
    EXPECT_EQ(m.Read(&empty), 0);
    EXPECT_EQ(m.GetDefaultProperty(CLQGUID(LQGUID_CHART_ANGLE))->GetDecimalSize(), 3);

    // A configuration with only the circle style.
    CLQArchiveElement root;
    // The element is built by hand in the layout Read expects: a named child with the show flag,
    // and below it one child per style, named by its index.
    CLQArchiveElement* e = root.AddChild("Chart Object Property Manager");
    e->AddAttribute(CLQDataCell(1), "Show");
    CLQChartObjectBaseProperty circle;
    circle.SetID(CLQGUID(LQGUID_CHART_CIRCLE));
    circle.SetDecimalSize(4);
    circle.Write(e->AddChild("0"));
    ASSERT_EQ(m.Read(&root), 1);
    EXPECT_EQ(m.GetChartProperties().GetCount(), 8);
    EXPECT_EQ(m.GetDefaultProperty(CLQGUID(LQGUID_CHART_CIRCLE))->GetDecimalSize(), 4);
    // The 3 set earlier is gone: a kind absent from the configuration gets a new default style and
    // does not keep its former values.
    EXPECT_EQ(m.GetDefaultProperty(CLQGUID(LQGUID_CHART_ANGLE))->GetDecimalSize(), -1);
    // The filled-in style must be complete, with the record its kind draws from.
    EXPECT_NE(m.GetDefaultProperty(CLQGUID(LQGUID_CHART_ANGLE))->GetChartData(LQCT_ANGLE), nullptr);
}

TEST(CLQChartObjectPropertyManager, RoundTripCloneAndEquality)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager m, read;
    m.Initialize();
    read.Initialize();
    m.SetShow(0);
    // The interval differs inside a nested record, so the comparison and the round trip have to
    // reach below the style's own fields.
    static_cast<CLQChartIntervalData*>(
        m.GetDefaultProperty(CLQGUID(LQGUID_CHART_CROSSHAIR))->GetChartData(LQCT_INTERVAL))
        ->SetPos(12.0f);
    EXPECT_TRUE(m != read);
    lqtest::ArchiveRoundTrip(m, read);
    EXPECT_TRUE(m == read);
    // GetClone hands over a new manager that the caller must delete.
    std::unique_ptr<CLQChartObjectPropertyManager> clone(m.GetClone());
    EXPECT_TRUE(*clone == m);
    EXPECT_EQ(clone->GetChartProperties().GetCount(), 8);
}

TEST(CLQChartObjectPropertyManager, SharedSettingsReachEveryKind)
{
    lqtest::TestApp();
    CLQChartObjectPropertyManager m;
    // Before Initialize there is no style to ask, so the getter has to cope with an empty list.
    EXPECT_EQ(m.GetDefaultLineWeight(), 1.0f) << "a fresh style's value without styles";
    m.Initialize();
    // These setters write to the styles present at the time, so they have to follow Initialize.
    m.SetDefaultLineColor(Gdiplus::Color(0xFF0000FFu));
    m.SetDefaultLineWeight(3.0f);
    m.SetDefaultOffset(LQPointF(1.0f, 2.0f));
    for (const GUID& kind : kKinds) {
        CLQChartObjectBaseProperty* style = m.GetDefaultProperty(CLQGUID(kind));
        EXPECT_EQ(style->GetLineColor().GetValue(), 0xFF0000FFu);
        EXPECT_EQ(style->GetFontColor().GetValue(), 0xFF0000FFu) << "labels follow the line colour";
        EXPECT_EQ(style->GetLineWeight(), 3.0f);
        EXPECT_EQ(style->GetOffset(), LQPointF(1.0f, 2.0f));
    }
    EXPECT_EQ(m.GetDefaultLineColor().GetValue(), 0xFF0000FFu);
    EXPECT_EQ(m.GetDefaultOffset(), LQPointF(1.0f, 2.0f));
}
