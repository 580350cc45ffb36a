/*
 * Checks how the manager creates option previews and finds them from graphic objects, and how
 * previews behave when drawn. CreateObject hands over an object that the manager does not count,
 * while CreateOption adds the preview to the manager's list. The drawing tests feed and calculate
 * a preview first, then prepare its paths, since they read path bounds or pixels. Failure,
 * scaling, cloning and the view fit are each tried on one concrete preview kind.
 */
#include <gaugeengine/CGEOptionObjectManager.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectArc3Points.h>
#include <gaugeengine/CGEOptionObjectBisectorLine.h>
#include <gaugeengine/CGEOptionObjectGageLine.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <iterator>
#include <memory>

namespace {

using ManagerTest = GEOptionPreview;

} // namespace

TEST_F(ManagerTest, NilAndShapeKindsGiveNothingAndAddNothing)
{
    EXPECT_EQ(manager.CreateOption(CLQGUID()), nullptr);
    EXPECT_EQ(manager.CreateOption(LQGUID_GRAPHIC_LINE), nullptr);
    EXPECT_EQ(manager.GetObjectCount(1), 0);
    EXPECT_EQ(manager.GetOptionObject(nullptr), nullptr);

    auto* line = new CLQGraphicObjectLine(&manager);
    manager.AddObject(line);
    // The line is now a managed object, yet it is no option, so the lookup answers null.
    EXPECT_EQ(manager.GetOptionObject(line), nullptr);
}

// Every row, the optimum previews (rows 33 to 35 from 0) included, makes its class.
TEST_F(ManagerTest, EveryRowMakesItsClassWithTheProtocolDefaults)
{
    for (int row = 0; row < static_cast<int>(std::size(GEID_OPTION_KINDS)); ++row) {
        SCOPED_TRACE(row);
        const CLQGUID kind(GEID_OPTION_KINDS[row]);
        // Not added to the manager, so the unique_ptr is the owner; the zero count after the loop
        // depends on this.
        std::unique_ptr<CLQGraphicObjectBase> made(manager.CreateObject(kind));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetShape(), kind);
        EXPECT_EQ(made->GetGraphicManager(), &manager);
        EXPECT_EQ(made->GetControlHandleCount(), 0);
        // Even a box of 2,000,000 units a side around the origin hits nothing.
        EXPECT_EQ(made->HitTest(LQRectF(-1e6f, -1e6f, 2e6f, 2e6f)), 0);
        CGEOptionBase* option = manager.GetOptionObject(made.get());
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->GetGraphicObject(), made.get());
        // Nothing fed: no calculation, and the archive form reads back into a fresh object of the kind.
        EXPECT_EQ(option->Calculate(), 0);
        CLQArchiveManager archive;
        CLQArchiveElement* root = archive.AddRootElement("Preview");
        ASSERT_EQ(made->Write(root), 1);
        std::unique_ptr<CLQGraphicObjectBase> read(manager.CreateObject(kind));
        EXPECT_EQ(read->Read(root), 1);
        // Without the class's own child the read fails.
        CLQArchiveManager bare;
        CLQArchiveElement* shapeOnly = bare.AddRootElement("Preview");
        // The qualified call bypasses the override and writes the base part alone, leaving out the
        // child the derived Read needs.
        made->CLQGraphicObjectBase::Write(shapeOnly);
        EXPECT_EQ(read->Read(shapeOnly), 0);
    }
    EXPECT_EQ(manager.GetObjectCount(1), 0);
}

TEST_F(ManagerTest, CreateOptionAddsThePreview)
{
    CGEOptionBase* option = manager.CreateOption(GEID_OPTION_BISECTOR_LINE);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(manager.GetObjectCount(1), 1);
    EXPECT_EQ(manager.GetOptionObject(manager.GetObject(0)), option);
}

TEST_F(ManagerTest, AFailedCalculationDrawsNoResult)
{
    auto* bisector = Create<CGEOptionObjectBisectorLine>(GEID_OPTION_BISECTOR_LINE);
    ASSERT_NE(bisector, nullptr);
    Feed(*bisector, {{2, 5}, {30, 5}, {2, 20}, {30, 20}}); // parallel
    EXPECT_EQ(bisector->Calculate(), 0);
    bisector->PrepareDrawPath();
    EXPECT_EQ(ResultPoints(*bisector), 0);
    EXPECT_GT(InputPoints(*bisector), 0);
    MemoryDc dc(40, 30);
    Render(*bisector, dc);
    EXPECT_NE(dc.At(16, 5), 0x000000u); // the input is drawn
    // A bisector of the lines at Y 5 and Y 20 would run at 12.5, inside these rows, which avoid
    // the input lines themselves.
    for (int y = 8; y < 18; ++y)
        EXPECT_EQ(dc.At(16, y), 0x000000u) << y;
}

TEST_F(ManagerTest, PathsScaleWhileSelectedMarksKeepTheirRadius)
{
    Probe<CGEOptionObjectArc3Points> arc(&manager);
    Feed(arc, {{10, 0}, {0, 10}, {-10, 0}});
    ASSERT_EQ(arc.Calculate(), 1);
    SetBits(arc, 1, 0x1);
    // The half circle of radius 10 goes from X -10 to 10 at scale 1 and from -20 to 20 at scale 2.
    // The mark's centre moves by the same factor, but its width stays 2 * kSelectedRadius.
    arc._PrepareDrawPath(1.0f);
    const Gdiplus::RectF arc1 = Bounds(arc.GetResultPath(0)), mark1 = Bounds(arc.GetSelectedPath(0));
    arc._PrepareDrawPath(2.0f);
    const Gdiplus::RectF arc2 = Bounds(arc.GetResultPath(0)), mark2 = Bounds(arc.GetSelectedPath(0));
    EXPECT_NEAR(arc2.X, 2 * arc1.X, 1e-3);
    EXPECT_NEAR(arc2.Width, 2 * arc1.Width, 1e-3);
    EXPECT_NEAR(mark1.Width, 2 * CGEOptionBase::kSelectedRadius, 1e-3);
    EXPECT_NEAR(mark2.Width, 2 * CGEOptionBase::kSelectedRadius, 1e-3);
    EXPECT_NEAR(mark2.X + mark2.Width / 2, 2 * (mark1.X + mark1.Width / 2), 1e-3);
}

TEST_F(ManagerTest, AClonePreparesTheSamePathsWithTheSameBits)
{
    auto* bisector = Create<CGEOptionObjectBisectorLine>(GEID_OPTION_BISECTOR_LINE);
    Feed(*bisector, {{0, 0}, {40, 0}, {0, 0}, {0, 30}});
    ASSERT_EQ(bisector->Calculate(), 1);
    SetBits(*bisector, 0x110);
    bisector->PrepareDrawPath();
    // GetClone returns an object the caller owns. It carries the bits and the manager along, but
    // the copy's paths are prepared anew before they are compared.
    std::unique_ptr<CLQGraphicObjectBase> clone(bisector->GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectBisectorLine*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOption(), 0x110u);
    EXPECT_EQ(copy->GetGraphicManager(), &manager);
    copy->PrepareDrawPath();
    ASSERT_EQ(copy->GetResultPathCount(), bisector->GetResultPathCount());
    for (int i = 0; i < copy->GetResultPathCount(); ++i) {
        const Gdiplus::RectF a = Bounds(bisector->GetResultPath(i)), b = Bounds(copy->GetResultPath(i));
        EXPECT_FLOAT_EQ(a.X, b.X);
        EXPECT_FLOAT_EQ(a.Width, b.Width);
        EXPECT_FLOAT_EQ(a.Height, b.Height);
    }
}

TEST_F(ManagerTest, TheViewFitScalesByTheShorterSideAndTurnsY)
{
    auto* gage = Create<CGEOptionObjectGageLine>(GEID_OPTION_GAGE_LINE);
    Feed(*gage, {{0, 0}, {10, 0}, {0, 0}, {0, 4}});
    // This value acts as a diameter: the radius is 1 before the fit and f after it. No Calculate
    // call follows, so feeding and setting must leave the preview calculated.
    SetFloat(*gage, 0, 2.0f, 0);
    ASSERT_TRUE(gage->IsCalculated());
    // FitView changes the preview's own points, so everything is read after it. With factor f,
    // (10,0) goes to X 10f and (0,4) to Y -4f, as Y turns over.
    const float f = FitView(*gage);
    ASSERT_GT(f, 0.0f);
    EXPECT_NEAR(gage->GetInputPoint(0, 1).X, 10 * f, 1e-3);
    EXPECT_NEAR(gage->GetInputPoint(0, 3).Y, -4 * f, 1e-3);
    float r = 0;
    ASSERT_EQ(gage->GetRadius(r), 1);
    EXPECT_NEAR(r, f, 1e-3);
    EXPECT_GT(ResultPoints(*gage), 0);
}
