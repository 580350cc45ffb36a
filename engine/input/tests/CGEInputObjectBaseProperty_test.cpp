/*
 * Checks the property records that input objects carry: their colours, default flags, pens,
 * equality, cloning and archive storage. The records are exercised on their own, without a canvas
 * or an image. One table-driven test builds a changed and a blank record of each listed class and
 * sends the changed one through a clone and an archive; the others pin single rules, stored
 * element names and default values. Pens obtained from a record are handed back through its
 * DeletePen, and each test calls TestApp before it creates a record.
 */
#include <gaugeengine/CGEInputObjectBaseProperty.h>

#include <gaugeengine/CGEInputObjectArcProfileProperty.h>
#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>
#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>
#include <gaugeengine/CGEInputObjectLineProfileProperty.h>
#include <gaugeengine/CGEInputObjectRangeCrossHairProperty.h>
#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>
#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>
#include <gaugeengine/CGEInputObjectSpotCrossHairProperty.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// GDI+ returns the colour through an out parameter; returning it by value lets a pen's colour
// stand directly in a comparison.
Gdiplus::Color PenColor(Gdiplus::Pen* pen)
{
    Gdiplus::Color color;
    pen->GetColor(&color);
    return color;
}

TEST(CGEInputObjectBaseProperty, TheDefaultResultFlagFollowsTheColourAndDrivesThePen)
{
    lqtest::TestApp();
    CGEInputObjectBaseProperty record;
    EXPECT_EQ(record.IsDefaultResult(), 1);
    EXPECT_EQ(record.IsLineXOR(), 1);
    EXPECT_EQ(record.GetFontColor(), Gdiplus::Color(255, 0, 0, 255));
    // The setter compares with the default colour: a different value clears the flag, and setting
    // the default value again raises it without a call to SetDefaultResult.
    record.SetResultColor(Gdiplus::Color(255, 0, 0, 200));
    EXPECT_EQ(record.IsDefaultResult(), 0);
    record.SetResultColor(record.GetDefaultResultColor());
    EXPECT_EQ(record.IsDefaultResult(), 1);

    // A new default colour leaves the flag, and the pen takes the new default while it is set.
    record.SetResultColor(Gdiplus::Color(255, 0, 0, 200));
    // Raising the flag by hand does not overwrite the stored colour. The pen shows the default
    // while the flag is set, and blue 200 comes back once it is cleared below.
    record.SetDefaultResult(1);
    record.SetDefaultResultColor(Gdiplus::Color(255, 9, 8, 7));
    EXPECT_EQ(record.IsDefaultResult(), 1);
    Gdiplus::Pen* pen = record.GetResultPen();
    EXPECT_EQ(PenColor(pen), Gdiplus::Color(255, 9, 8, 7));
    EXPECT_FLOAT_EQ(pen->GetWidth(), 1.0f);
    record.DeletePen(pen);
    record.SetDefaultResult(0);
    pen = record.GetResultPen();
    EXPECT_EQ(PenColor(pen), Gdiplus::Color(255, 0, 0, 200));
    record.DeletePen(pen);

    // A COLORREF keeps the colour's alpha.
    record.SetResultColor(Gdiplus::Color(0x80, 1, 2, 3));
    // A COLORREF is laid out as 0x00BBGGRR, so 0x00302010 means red 0x10, green 0x20, blue 0x30.
    // It has no alpha of its own, so the 0x80 set just before must survive.
    record.SetResultColor(COLORREF{0x00302010});
    EXPECT_EQ(record.GetResultColor(), Gdiplus::Color(0x80, 0x10, 0x20, 0x30));
}

// Every record class with each of its own fields changed from the default.
struct RecordCase
{
    const char* name;
    // Both functions return a new object that the caller owns.
    std::function<CGEInputObjectBaseProperty*()> make;
    std::function<CGEInputObjectBaseProperty*()> blank;
};

// Changes the record in place and returns the same pointer. The casts are independent tests, not
// alternatives, so a derived record also gets the changes of its base classes. A field left out
// here would compare equal even if Write or Read dropped it, so a new field needs its own change
// here.
CGEInputObjectBaseProperty* Changed(CGEInputObjectBaseProperty* r)
{
    // This differs from the default colour and so clears the default flag too; changing the
    // default colour next leaves the flag alone.
    r->SetResultColor(Gdiplus::Color(200, 1, 2, 3));
    r->SetDefaultResultColor(Gdiplus::Color(100, 4, 5, 6));
    r->SetMeasureID(CLQGUID(GEID_MEASURE_LINE));
    r->GetExecutionProperty().SetManualExecution(1);
    r->GetExecutionProperty().GetAutoExecutions().Add(GEEXECUTION_FINISH);
    r->SetLineWeight(3.5f);
    if (auto* spot = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(r)) {
        spot->SetUseEdge(1);
        spot->SetUseEdgeSensitive(1);
        spot->SetEdgeThreshold(77);
    }
    if (auto* cross = dynamic_cast<CGEInputObjectSpotCrossHairProperty*>(r))
        cross->SetCrossHairShape(1);
    if (auto* range = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(r)) {
        range->SetEdgeShape(LQERT_ELLIPSE);
        range->SetEdgeSize(23);
    }
    if (auto* cross = dynamic_cast<CGEInputObjectRangeCrossHairProperty*>(r))
        cross->SetCrossHairShape(1);
    if (auto* profile = dynamic_cast<CGEInputObjectProfileBaseProperty*>(r))
        profile->GetProfileManagerInfo().SetOptimumMethod(2);
    if (auto* range = dynamic_cast<CGEInputObjectRangeProfileProperty*>(r)) {
        range->SetExcludeColor(Gdiplus::Color(90, 7, 8, 9));
        range->SetDefaultExcludeColor(Gdiplus::Color(91, 1, 1, 1));
    }
    return r;
}

// T needs a default constructor. Neither lambda captures anything, so a case can build fresh
// records at any time.
template <class T> RecordCase Case(const char* name)
{
    return {name, [] { return Changed(new T); }, [] { return new T; }};
}

TEST(CGEInputObjectBaseProperty, EveryRecordReadsBackEqualAndDiffersFromItsDefault)
{
    lqtest::TestApp();
    const RecordCase cases[] = {
        Case<CGEInputObjectBaseProperty>("base"),
        Case<CGEInputObjectSpotEdgeProperty>("spot edge"),
        Case<CGEInputObjectSpotCrossHairProperty>("spot cross-hair"),
        Case<CGEInputObjectRangeEdgeProperty>("range edge"),
        Case<CGEInputObjectRangeCrossHairProperty>("range cross-hair"),
        Case<CGEInputObjectProfileBaseProperty>("profile base"),
        Case<CGEInputObjectLineProfileProperty>("line profile"),
        Case<CGEInputObjectRangeProfileProperty>("range profile"),
        Case<CGEInputObjectArcProfileProperty>("arc profile"),
        Case<CGEInputObjectBoxProfileProperty>("box profile"),
        Case<CGEInputObjectCircleProfileProperty>("circle profile"),
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CGEInputObjectBaseProperty> written(c.make());
        // The clone is a separate object with its own owner, and the cast brings it back to the
        // type that the comparison takes.
        std::unique_ptr<CGEInputObjectBaseProperty> clone(
            static_cast<CGEInputObjectBaseProperty*>(written->GetClone()));
        EXPECT_TRUE(*clone == *written);
        std::unique_ptr<CGEInputObjectBaseProperty> read(c.blank());
        // Guards the last check: if the blank record were already equal, equality after the round
        // trip would prove nothing.
        EXPECT_FALSE(*read == *written);
        lqtest::ArchiveRoundTrip(*written, *read);
        EXPECT_TRUE(*read == *written);
    }
    // Records of different classes never compare equal.
    CGEInputObjectSpotEdgeProperty spot;
    CGEInputObjectBaseProperty base;
    // With both operands seen as the base class, the comparison has to tell the classes apart at
    // run time.
    EXPECT_FALSE(static_cast<CGEInputObjectBaseProperty&>(spot) == base);
}

TEST(CGEInputObjectBaseProperty, ElementsKeepTheirStoredNamesAndMissingOnesChangeNothing)
{
    lqtest::TestApp();
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Record");
    CGEInputObjectSpotEdgeProperty spot;
    spot.SetEdgeThreshold(5);
    spot.Write(e);
    EXPECT_NE(e->GetChild("Input Object Base Property Ver.3"), nullptr);
    // The execution steps are nested inside the base element, so an archive without that element
    // lacks them as well.
    EXPECT_NE(e->GetChild("Input Object Base Property Ver.3")->GetChild("Execution Property"), nullptr);
    // The spelling is part of the stored format and must stay, because children are looked up by
    // this exact name.
    ASSERT_NE(e->GetChild("Input Object Sopt Edge Property"), nullptr);
    CGEInputObjectSpotEdgeProperty back;
    back.Read(e);
    EXPECT_EQ(back.GetEdgeThreshold(), 5);

    // Without the base element the colours, the measure and the steps stay.
    CLQArchiveElement* bare = archive.AddRootElement("Bare");
    CGEInputObjectBaseProperty kept;
    kept.SetResultColor(Gdiplus::Color(1, 2, 3, 4));
    kept.SetMeasureID(CLQGUID(GEID_MEASURE_CIRCLE));
    kept.GetExecutionProperty().SetManualExecution(1);
    // A missing base element is not a failure: Read still returns 1 and leaves the values set
    // above.
    EXPECT_EQ(kept.Read(bare), 1);
    EXPECT_EQ(kept.GetResultColor(), Gdiplus::Color(1, 2, 3, 4));
    EXPECT_EQ(kept.GetMeasureID(), CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_EQ(kept.GetExecutionProperty().IsManualExecution(), 1);
}

TEST(CGEInputObjectRangeProfileProperty, PensAndDefaults)
{
    lqtest::TestApp();
    CGEInputObjectCircleProfileProperty circle;
    EXPECT_EQ(circle.GetMeasureID(), CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_EQ(CGEInputObjectBoxProfileProperty().GetMeasureID(), CLQGUID(GEID_MEASURE_LINE));
    EXPECT_FLOAT_EQ(circle.GetLineWeight(), 2.0f);
    // The exclude colour follows the same rule as the result colour: a value other than the
    // default clears its flag, and the pen takes the new colour.
    circle.SetExcludeColor(Gdiplus::Color(255, 1, 1, 1));
    EXPECT_EQ(circle.IsDefaultExclude(), 0);
    Gdiplus::Pen* pen = circle.GetExcludePen();
    EXPECT_EQ(PenColor(pen), Gdiplus::Color(255, 1, 1, 1));
    circle.DeletePen(pen);
    pen = circle.GetGuidePen();
    EXPECT_EQ(PenColor(pen), Gdiplus::Color(128, 255, 0, 0));
    // The guide pen is 3 wide although the line weight is 2, so it does not simply use the line
    // weight.
    EXPECT_FLOAT_EQ(pen->GetWidth(), 3.0f);
    circle.DeletePen(pen);

    CGEInputObjectRangeEdgeProperty edge;
    edge.SetLineWeight(4.0f);
    edge.SetResultColor(Gdiplus::Color(255, 0, 0, 9));
    edge.SetDefaultResult(0);
    // The edge pen combines the result colour with the record's line weight.
    pen = edge.GetEdgePen();
    EXPECT_EQ(PenColor(pen), Gdiplus::Color(255, 0, 0, 9));
    EXPECT_FLOAT_EQ(pen->GetWidth(), 4.0f);
    edge.DeletePen(pen);
    // Size and shape were not touched above, so these are the defaults; the 23 and the ellipse
    // used in Changed must stay different from them.
    EXPECT_EQ(edge.GetEdgeSize(), 10);
    EXPECT_EQ(edge.GetEdgeShape(), LQERT_RECTANGLE);
}

} // namespace
