/*
 * Feeds device points into GETestMeasure figures and checks when CGEMeasureBase considers them
 * complete, fits them, resets them, stores them and copies them. Points fill one group after
 * another; the figure's fit runs once the last group is complete, and the fits counter on the test
 * class records that. A group in multi mode stays open until it is closed explicitly. Later tests
 * add results and follow them through archives, copies, property transfer and the annotation drawn
 * for them. Results keep a pointer to their parent measure, so each copy or read has to set it to
 * the new owner.
 */
#include <gaugeengine/CGEMeasureBase.h>

#include "../results/EngineResultFixture.h"
#include "GETestMeasure.h"

#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResultIDs.h>

#include <gaugeengine/CGEMapper.h>

#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUIDArray.h>

#include <gtest/gtest.h>

namespace {

using MeasureTest = EngineResults;

TEST_F(MeasureTest, LineCompletesOnItsSecondPoint)
{
    // The constructor takes the kind, the number of groups and the smallest point count of each
    // group: here one group of two points.
    GETestMeasure line(GEID_MEASURE_LINE, 1, 2);
    // Group -1 means the current group. The answer is the group that the next point would go to,
    // so it equals the number of groups once the figure is complete.
    EXPECT_EQ(line.AddDevicePoint(LQPoint3D(0, 0, 0), -1), 0);
    EXPECT_EQ(line.fits, 0);
    EXPECT_FALSE(line.IsFinished());
    EXPECT_EQ(line.AddDevicePoint(LQPoint3D(1, 0, 0), -1), 1);
    EXPECT_EQ(line.fits, 1);
    EXPECT_TRUE(line.IsFinished());
    // The current step stays on the last real group and does not follow the returned 1, so it can
    // still be used as an index.
    EXPECT_EQ(line.GetCurrentStep(), 0);
    // An invalid group stores nothing and answers the group.
    EXPECT_EQ(line.AddDevicePoint(LQPoint3D(2, 0, 0), 5), 5);
    EXPECT_EQ(line.GetDevicePointCount(0), 2);
    // A missing group answers -1, which sets it apart from an existing group that is still empty
    // (0).
    EXPECT_EQ(line.GetDevicePointCount(5), -1);
    EXPECT_EQ(line.GetDevicePoint(7, 0), LQPoint3D());
}

TEST_F(MeasureTest, GroupsFillInTurn)
{
    GETestMeasure pair(GEID_CONSTRUCT_DISTANCE, 2, 2);
    LQPoint3DArray points;
    for (int i = 0; i < 4; ++i)
        points.Add(LQPoint3D(i, i, 0));
    // With two groups of two the answers run 0, 1, 1, 2: the second point completes group 0 and
    // the fourth completes the figure.
    EXPECT_EQ(pair.AddDevicePoint(points[0], -1), 0);
    EXPECT_EQ(pair.AddDevicePoint(points[1], -1), 1);
    EXPECT_EQ(pair.GetCurrentStep(), 1);
    EXPECT_EQ(pair.AddDevicePoint(points[2], -1), 1);
    // A complete first group alone does not start a fit; the figure waits for all its groups.
    EXPECT_EQ(pair.fits, 0);
    EXPECT_EQ(pair.AddDevicePoint(points[3], -1), 2);
    EXPECT_EQ(pair.fits, 1);

    GETestMeasure batch(GEID_CONSTRUCT_DISTANCE, 2, 2);
    points.Add(LQPoint3D(9, 9, 9));
    // Five points are offered in one call but the figure needs four, so the fifth is dropped and
    // not added to the last group.
    EXPECT_EQ(batch.AddDevicePoints(points, -1), 2);
    // Points after the shape finished are not taken.
    EXPECT_EQ(batch.GetDevicePointCount(1), 2);
}

TEST_F(MeasureTest, MultiModeGroupsCompleteOnlyByHand)
{
    GETestMeasure circle(GEID_MEASURE_CIRCLE, 1, 5);
    // Multi mode is set per group, first the switch and then the group. The minimum of 5 no longer
    // closes the group, so all seven additions answer 0.
    circle.SetMultiMode(1, 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(circle.AddDevicePoint(LQPoint3D(i, 0, 0), -1), 0);
    int count = 0, minimum = 0;
    EXPECT_EQ(circle.GetDevicePointState(count, minimum, -1), 1);
    EXPECT_EQ(count, 7);
    // Switching it off keeps the minimum and finishes.
    circle.SetMultiMode(0, 0);
    // Seven points are cut to the first five, so index 4 still holds the point with X 4 and the
    // last two are gone.
    EXPECT_EQ(circle.GetDevicePointCount(0), 5);
    EXPECT_DOUBLE_EQ(circle.GetDevicePoint(4, 0).X, 4.0);
    EXPECT_TRUE(circle.IsFinished());
    EXPECT_EQ(circle.fits, 1);

    GETestMeasure few(GEID_MEASURE_CIRCLE, 1, 3);
    // A count of -1 is another way to switch a group to multi mode; a positive count is set again
    // before the next case.
    few.SetDeviceMinCount(-1, 0);
    EXPECT_EQ(few.IsMultiMode(0), 1);
    few.SetDeviceMinCount(3, 0);
    few.SetMultiMode(1, 0);
    few.AddDevicePoint(LQPoint3D(), -1);
    // Closing with one point of the three needed still finishes the figure, but marks the
    // calculation as failed and runs no fit. Finished therefore does not mean that there is a
    // valid result.
    few.FinishMultiMode();
    EXPECT_EQ(few.IsCalcFailed(), 1);
    EXPECT_TRUE(few.IsFinished());
    EXPECT_EQ(few.fits, 0);
}

TEST_F(MeasureTest, CalculateFlags)
{
    GETestMeasure line(GEID_MEASURE_LINE, 1, 2);
    line.AddResultPoint(LQPoint3D(1, 1, 1));
    // Without flags, missing device points go unnoticed: the call answers 1 and leaves the stored
    // result point in place.
    EXPECT_EQ(line.Calculate(0), 1);
    EXPECT_EQ(line.GetResultPointCount(), 1);
    // The check finds the group incomplete, so it fails, sets the failed flag and removes the
    // result point, leaving no stale result behind.
    EXPECT_EQ(line.Calculate(GEMCALC_CHECK), 0);
    EXPECT_EQ(line.IsCalcFailed(), 1);
    EXPECT_EQ(line.GetResultPointCount(), 0);
    EXPECT_EQ(line.fits, 0);
}

// Everything Reset can touch, for comparing two resets.
struct MeasureState
{
    int step;
    int points;
    int results;
    int finished;
    int failed;
    // Points of the graphic shape, as added by AddPoint_Manual; they are counted apart from the
    // device points.
    int shapePoints;
    // The defaulted comparison covers every field, so a field added later is compared without
    // further work.
    bool operator==(const MeasureState&) const = default;
};

// Adds up groups 0 and 1 and so expects a figure with two groups: a missing group counts as -1 and
// would make the sum one too small.
MeasureState stateOf(GETestMeasure& m)
{
    return {m.GetCurrentStep(),      m.GetDevicePointCount(0) + m.GetDevicePointCount(1),
            m.GetResultPointCount(), m.IsFinished(),
            m.IsCalcFailed(),        m.GetPointCount()};
}

TEST_F(MeasureTest, ResetAllEqualsItsBits)
{
    // Brings every field of the state to a nonzero value: four points fill both groups and finish
    // the figure, and the failed flag is set last so that the fit cannot change it afterwards.
    auto filled = [](GETestMeasure& m) {
        for (int i = 0; i < 4; ++i)
            m.AddDevicePoint(LQPoint3D(i, 0, 0), -1);
        m.AddResultPoint(LQPoint3D());
        m.AddPoint_Manual(LQPointF(1, 1));
        m.SetCalcFailed(1);
    };
    GETestMeasure a(GEID_CONSTRUCT_DISTANCE, 2, 2);
    GETestMeasure b(GEID_CONSTRUCT_DISTANCE, 2, 2);
    filled(a);
    filled(b);
    a.Reset(GEMR_ALL);
    b.Reset(GEMR_STEP | GEMR_DEVICE_POINTS | GEMR_RESULT_POINTS | GEMR_NOT_FINISHED);
    EXPECT_EQ(stateOf(a), stateOf(b));
    // The last 1 is the shape point: GEMR_ALL does not include it, and removing it takes
    // GEMR_SHAPE_POINTS. The failed flag is cleared as well.
    EXPECT_EQ(stateOf(a), (MeasureState{0, 0, 0, 0, 0, 1}));

    GETestMeasure c(GEID_CONSTRUCT_DISTANCE, 2, 2);
    filled(c);
    c.Reset(GEMR_SHAPE_POINTS);
    EXPECT_EQ(stateOf(c).points, 4);
    EXPECT_EQ(stateOf(c).shapePoints, 0);
}

TEST_F(MeasureTest, ArchiveRoundTripAndMissingVersion)
{
    SetDecimals(3);
    GETestMeasure written(GEID_MEASURE_RECTANGLE, 2, 3);
    CGETool tool;
    tool.SetToolType(GETOOL_CONSTRUCT);
    tool.SetName("Rectangle 1");
    written.SetMeasureTool(&tool);
    // Only the second group is open-ended, so the archive has to keep the mode for each group
    // separately.
    written.SetMultiMode(1, 1);
    written.SetCalcMethod(4);
    // Three points complete group 0, and the next one falls into group 1, which multi mode keeps
    // open. That gives the current step 1 and the counts 3 and 1 checked after reading.
    for (int i = 0; i < 3; ++i)
        written.AddDevicePoint(LQPoint3D(1.0 * i, 2.0 * i, 0.5), -1);
    written.AddDevicePoint(LQPoint3D(7, 7, 7), -1);
    written.SetDXFColor(3);
    written.SetAlignID(CLQGUID(1));
    auto* width = new CGEResultLength(GEID_RESULT_WIDTH, &written);
    // Together with the three decimals set above, 12.5 must come back as the text "12.500".
    dynamic_cast<CGENominalSize*>(width->GetResultElement(0)->GetNominal())->SetNominal(12.5);
    written.GetResults().Add(width);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Measure");
    ASSERT_EQ(written.measure().Write(e), 1);

    // Built with one group of one point on purpose, so the two groups and the minimum of 3 can
    // only come from the archive.
    GETestMeasure read(GEID_MEASURE_RECTANGLE, 1, 1);
    ASSERT_EQ(read.measure().Read(e), 1);
    EXPECT_EQ(read.GetMeasureStep(), 2);
    EXPECT_EQ(read.GetCurrentStep(), 1);
    EXPECT_EQ(read.GetDeviceMinCount(0), 3);
    EXPECT_EQ(read.GetDevicePointCount(0), 3);
    EXPECT_EQ(read.GetDevicePoint(2, 0), LQPoint3D(2.0, 4.0, 0.5));
    EXPECT_EQ(read.GetDevicePointCount(1), 1);
    EXPECT_EQ(read.IsMultiMode(0), 0);
    EXPECT_EQ(read.IsMultiMode(1), 1);
    EXPECT_EQ(read.GetCalcMethod(), 4);
    EXPECT_EQ(read.GetMeasureName(), "Rectangle 1");
    EXPECT_EQ(read.GetDXFColor(), 3);
    EXPECT_EQ(read.GetAlignID(), written.GetAlignID());
    ASSERT_EQ(read.GetMeasureResultCount(), 1);
    // A result that was read belongs to the reading measure; a pointer back to the written one
    // would dangle as soon as that is destroyed.
    EXPECT_EQ(read.GetMeasureResult(0)->GetParentMeasure(), &read.measure());
    EXPECT_EQ(read.GetMeasureResultElement(CLQGUID(GEID_RESULT_WIDTH))->GetStringNominal(), "12.500");

    // Without a version nothing changes.
    e->RemoveAttribute("Measure Version");
    EXPECT_EQ(read.measure().Read(e), 0);
    EXPECT_EQ(read.GetMeasureStep(), 2);
    EXPECT_EQ(read.GetMeasureResultCount(), 1);
}

TEST_F(MeasureTest, StoredGroupCountIsBoundedByTheElement)
{
    GETestMeasure written(GEID_MEASURE_LINE, 1, 2);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Measure");
    written.measure().Write(e);
    CLQArchiveElement* option = e->GetChild("Option");
    // Removed before it is added again, so that the element holds one value under this name.
    option->RemoveAttribute("Measure Step");
    // Groups must not be allocated from this number alone: reading settles on the one group that
    // the element really describes.
    option->AddAttribute(CLQDataCell(2000000000), "Measure Step");
    // A surplus attribute beside the group's own entry must not be taken for another group.
    option->GetChild("Multi Mode")->AddAttribute(CLQDataCell(1), "x");
    e->RemoveAttribute("Current Step");
    // The largest 32-bit int, which would overflow if increased by one. With one group, 0 is the
    // only valid step, and that is what reading gives.
    e->AddAttribute(CLQDataCell(2147483647), "Current Step");
    GETestMeasure read(GEID_MEASURE_LINE, 1, 2);
    ASSERT_EQ(read.measure().Read(e), 1);
    EXPECT_EQ(read.GetMeasureStep(), 1);
    EXPECT_EQ(read.GetCurrentStep(), 0);

    // An option child of a type this library cannot make keeps the default record.
    option->RemoveAttribute("Option Type");
    option->AddAttribute(CLQDataCell(99), "Option Type");
    ASSERT_EQ(read.measure().Read(e), 1);
    ASSERT_NE(read.GetOptionData(), nullptr);
    EXPECT_EQ(read.GetOptionData()->GetOptionType(), GEOPTION_BASE);
}

TEST_F(MeasureTest, CopyKeepsItsOwnShapeAndCopiesResults)
{
    GETestMeasure a(GEID_MEASURE_CIRCLE, 1, 3);
    a.GetResults().Add(new CGEResultLength(GEID_RESULT_RADIUS, &a));
    a.AddDevicePoint(LQPoint3D(1, 2, 3), -1);
    GETestMeasure b(a);
    // The copy refers to its own shape, and its results are clones with the copy as parent, so
    // either figure can be destroyed first.
    EXPECT_EQ(b.GetGraphicObject(), &b);
    ASSERT_EQ(b.GetMeasureResultCount(), 1);
    EXPECT_NE(b.GetMeasureResult(0), a.GetMeasureResult(0));
    EXPECT_EQ(b.GetMeasureResult(0)->GetParentMeasure(), &b.measure());
    EXPECT_EQ(b.GetDevicePoint(0, 0), LQPoint3D(1, 2, 3));
}

TEST_F(MeasureTest, CopyResultPropertyPairsTheSameResults)
{
    GETestMeasure circle(GEID_MEASURE_CIRCLE, 1, 3);
    GETestMeasure line(GEID_MEASURE_LINE, 1, 2);
    EXPECT_EQ(circle.CopyResultProperty(&line), 0);

    // The kind differs from the measured circle's, yet properties can pass between the two because
    // both carry a radius result.
    GETestMeasure other(GEID_CONSTRUCT_CIRCLE, 1, 3);
    other.GetResults().Add(new CGEResultLength(GEID_RESULT_RADIUS, &other));
    circle.GetResults().Add(new CGEResultLength(GEID_RESULT_RADIUS, &circle));
    circle.GetResults().Add(new CGEResultPoint(GEID_RESULT_CENTER_POINT, &circle, GEMC_NONE));
    // Different result counts copy nothing.
    EXPECT_EQ(other.CopyResultProperty(&circle), 0);
    // Back to a single radius, so that both figures now hold one result of the same id and can be
    // paired.
    circle.GetResults().DeleteAll();
    circle.GetResults().Add(new CGEResultLength(GEID_RESULT_RADIUS, &circle));
    dynamic_cast<CGENominalSize*>(circle.GetMeasureResult(0)->GetResultElement(0)->GetNominal())
        ->SetNominal(2.0);
    // Values flow from the argument into the object called: the nominal 2.0 set on the measured
    // circle arrives in the constructed one.
    EXPECT_EQ(other.CopyResultProperty(&circle), 1);
    EXPECT_DOUBLE_EQ(other.GetNominal(0, 0)->GetNominal(), 2.0);
}

TEST_F(MeasureTest, ListSkipsKindsTheManagerCannotMake)
{
    CGEMeasurePtrArray list;
    // The plane has no class, so the manager cannot make it.
    auto* line = new GETestMeasure(GEID_MEASURE_PLANE, 1, 2);
    line->SetCalcMethod(5);
    list.Add(line);
    CGEOptionDataPtrArray options;
    ASSERT_EQ(list.GetOptionDatas(options), 1);
    EXPECT_EQ(options[0]->GetCalcMethod(), 5);
    options.DeleteAll();
    EXPECT_EQ(list.Find(line->measure().GetID()), &line->measure());

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Measures");
    // The child is put together by hand from the graphic object part and the measure part, both
    // written into the same element "0".
    line->CLQGraphicObjectBase::Write(e->AddChild("0"));
    line->measure().Write(e->GetChild("0"));
    CGEMeasurePtrArray read;
    // As with inputs, 1 only means that there were children to read; none of them became a
    // measure. An element without children answers 0.
    EXPECT_EQ(read.Read(e), 1);
    EXPECT_EQ(read.GetCount(), 0);
    EXPECT_EQ(read.Read(archive.AddRootElement("Empty")), 0);
    list.DeleteAll();
}

TEST_F(MeasureTest, AnnotationShowsTheRowsOfTheDiagram)
{
    SetDecimals(3);
    // Declared before the figure, so it is destroyed after it and the pointer given to
    // SetGraphicManager stays valid throughout.
    CLQGraphicObjectManager manager;
    GETestMeasure circle(GEID_MEASURE_CIRCLE, 1, 3);
    circle.SetGraphicManager(&manager);
    auto* radius = new CGEResultLength(GEID_RESULT_RADIUS, &circle);
    auto* diameter = new CGEResultLength(GEID_RESULT_DIAMETER, &circle);
    circle.GetResults().Add(radius);
    circle.GetResults().Add(diameter);
    radius->GetResultElement(0)->GetNominal()->SetMeasure(2.5);
    CLQGUIDArray ids;
    ids.Add(GEID_RESULT_RADIUS);
    ids.Add(GEID_RESULT_DIAMETER);
    CLQDIMBaseData data;
    // No row is shown in the diagram: nothing is made.
    circle.AddDIMObject(ids, LQGUID_DIM_TEXT, data, nullptr, "R");
    EXPECT_EQ(manager.GetObjectCount(1), 0);

    radius->GetResultElement(0)->SetShowDiagram(1);
    // Gives the diameter a leftover annotation id. Its row is not shown, so AddDIMObject has to
    // clear that id while the radius receives the id of the new object.
    diameter->GetResultElement(0)->SetDIMID(CLQGUID(1));
    circle.AddDIMObject(ids, LQGUID_DIM_TEXT, data, nullptr, "R");
    ASSERT_EQ(manager.GetObjectCount(1), 1);
    CLQDIMObjectBase* dim = manager.GetDIMObject(manager.GetObject(0));
    ASSERT_NE(dim, nullptr);
    // Two ids are passed in but only the radius has its row shown, hence one line: the symbol
    // followed by 2.5 with three decimals.
    ASSERT_EQ(dim->GetDIMData().GetInfos().GetSize(), 1);
    EXPECT_EQ(dim->GetDIMData().GetInfos()[0],
              CGEMapper::GetResultSymbol(CLQGUID(GEID_RESULT_RADIUS)) + "2.500");
    EXPECT_EQ(radius->GetResultElement(0)->GetDIMID(), dim->GetID());
    EXPECT_EQ(diameter->GetResultElement(0)->GetDIMID(), CLQGUID());
    EXPECT_EQ(dim->GetObjectProperty()->GetName(), "R");

    radius->GetResultElement(0)->GetNominal()->SetMeasure(3.0);
    // Rewrites the text of the existing annotation from the current values. A new measured value
    // does not show until this is called.
    circle.ResetDIMObject(ids, dim);
    EXPECT_EQ(dim->GetDIMData().GetInfos()[0],
              CGEMapper::GetResultSymbol(CLQGUID(GEID_RESULT_RADIUS)) + "3.000");

    circle.ResetNestedIDs();
    manager.DeleteAllObjects();
}

} // namespace

namespace {

TEST_F(MeasureTest, TheSmallestCountIsTheFiguresOwnWhateverIsStoredLater)
{
    GETestMeasure pair(GEID_CONSTRUCT_DISTANCE, 2, 2);
    struct Case
    {
        int set;
        int count;
        int smallest;
    };
    // Group 0: the figure set 2; later counts (larger, multi mode) leave that minimum.
    const Case cases[] = {{7, 7, 2}, {-1, -1, 2}, {2, 2, 2}, {40, 40, 2}};
    for (const Case& k : cases) {
        // Names the count being tried when an expectation inside the loop fails.
        SCOPED_TRACE(k.set);
        pair.SetDeviceMinCount(k.set, 0);
        EXPECT_EQ(pair.GetDeviceMinCount(0), k.count);
        EXPECT_EQ(pair.GetDefaultMinCount(0), k.smallest);
    }
    // A copy keeps the figure's minimum with the stored count.
    GETestMeasure copy(GEID_CONSTRUCT_DISTANCE, 2, 5);
    static_cast<CGEMeasureBase&>(copy) = pair;
    EXPECT_EQ(copy.GetDeviceMinCount(0), 40);
    EXPECT_EQ(copy.GetDefaultMinCount(0), 2);
    // A group that does not exist answers 0, a value an existing group never gives because its
    // answer is at least 1.
    EXPECT_EQ(pair.GetDefaultMinCount(9), 0);

    // Groups made without any positive count answer their count, at least 1.
    GETestMeasure bare(GEID_CONSTRUCT_DISTANCE, 1, 0);
    EXPECT_EQ(bare.GetDefaultMinCount(0), 1);
}

} // namespace
