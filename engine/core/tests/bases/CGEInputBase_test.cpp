/*
 * Drives CGEInputBase through GETestInput, then CGEInputPtrArray, and checks the results by value,
 * by pixel and by pointer. Points go in first; the profile and result paths are rebuilt from them
 * on request, and the menu path from the menu ids, so the Prepare calls come before any hit test,
 * drawing or path check. Cross-hair and stage position are held by managers reached through global
 * accessors, which is why the tests that compare pixels run in a fixture that sets and clears
 * them. The last tests cover what a copy or an archive carries over and what stays with the
 * source.
 */
#include <gaugeengine/CGEInputBase.h>

#include "GETestInput.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>
#include <gaugeengine/CGEInputPtrArray.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEResources.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUIDArray.h>

#include <gdi/GdiplusGraphicsPath.h>
#include <mfc/CDC.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the path's points so they can be compared by index. A null path and an empty path both
// give an empty vector, and GetPathPoints is not called with a zero count.
std::vector<Gdiplus::PointF> Points(const Gdiplus::GraphicsPath* path)
{
    std::vector<Gdiplus::PointF> points(path ? static_cast<std::size_t>(path->GetPointCount()) : 0u);
    if (!points.empty())
        path->GetPathPoints(points.data(), static_cast<INT>(points.size()));
    return points;
}

// Menu texts are measured with fonts, which need the application.
class InputMenu : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
};

// Sets the cross-hair (pixel base) and the stage position (unit base) for the test's lifetime.
class PointMarks : public ::testing::Test
{
protected:
    // Both positions enter the device-to-pixel conversion, so they are fixed here before a test
    // prepares any path.
    void SetUp() override
    {
        lqtest::TestApp();
        GetGEInputObjectManager().SetCrossHairPosition(LQPoint3D(32, 32, 0));
        GetGEInputManager().SetDevicePosition(LQPoint3D(0, 0, 0));
    }
    // The managers outlive the fixture, so default points are put back; otherwise a later test in
    // the same process would start with the cross-hair at (32, 32).
    void TearDown() override
    {
        GetGEInputObjectManager().SetCrossHairPosition(LQPoint3D());
        GetGEInputManager().SetDevicePosition(LQPoint3D());
    }
    // Works out where a device point should appear by asking the calibration manager with the
    // current cross-hair, stage position and output format. Expected values therefore follow
    // whatever calibration is active instead of assuming a scale.
    static Gdiplus::PointF Pixel(const LQPoint3D& device)
    {
        LQPoint3D crossHair;
        GetGEInputObjectManager().GetCrossHairPosition(crossHair, 1);
        const LQPoint3D p = LQF_GetCalibrationManager().GetPixelPoint(
            device, crossHair, GetGEInputManager().GetDevicePosition(),
            LQF_GetStageManager().GetActiveOutputFormat());
        return Gdiplus::PointF(static_cast<float>(p.X), static_cast<float>(p.Y));
    }

    // Handed to inputs by address. As a fixture member it outlives the inputs declared inside a
    // test body.
    CLQGraphicObjectManager m_manager;
};

// A nonzero argument to GetResultPointCount counts included points only, while 0 counts them all:
// with the middle of three points excluded the answers are 2 and 3.
TEST(CGEInputBase, CountsIncludedPointsAndGuardsIndexes)
{
    GETestInput input;
    input.AddResultPoint(LQPoint3D(1, 2, 0));
    input.AddResultPoint(LQPoint3D(3, 4, 0));
    input.AddResultPoint(LQPoint3D(5, 6, 0));
    input.GetResultPoint(1).SetInclude(0);
    EXPECT_EQ(input.GetResultPointCount(1), 2);
    EXPECT_EQ(input.GetResultPointCount(0), 3);

    CGEDevicePoint extra(LQPoint3D(9, 9, 9), 1);
    // Index 3 equals the count, one past the last point. Inserting there does not append, setting
    // does nothing and deleting answers 0, so the count stays 3.
    input.InsertResultPoint(extra, 3);
    input.SetResultPoint(extra, 3);
    EXPECT_EQ(input.DeleteResultPoint(3), 0);
    EXPECT_EQ(input.GetResultPointCount(0), 3);

    LQPoint3DArray prepared;
    // Excluded points are left out and the rest are multiplied by the scale. Entry 1 is therefore
    // the third point, (5, 6, 0) times 2 = (10, 12, 0), not the excluded (3, 4, 0).
    EXPECT_EQ(input.PrepareResultPoints(prepared, 2.0), 2);
    EXPECT_EQ(prepared[1], LQPoint3D(10, 12, 0));
}

TEST(CGEInputBase, PointPastTheEndIsAFreshDefaultOfItsOwn)
{
    GETestInput a, b;
    a.AddResultPoint(LQPoint3D(1, 1, 1));
    // With one point stored, index 1 is already past the end. The call still returns a writable
    // reference, so callers need no null check, but what they write there is not stored as a
    // point.
    CGEDevicePoint& past = a.GetResultPoint(1);
    past.SetPoint(LQPoint3D(7, 7, 7));
    past.SetInclude(1);
    // Writing to it changed no input and the next such call hands out the default again.
    EXPECT_EQ(a.GetResultPointCount(0), 1);
    EXPECT_EQ(a.GetResultPoint(0).GetPoint(), LQPoint3D(1, 1, 1));
    // This input has no points at all, so index 0 is past the end too and must not show the (7, 7,
    // 7) written through the other input.
    EXPECT_EQ(b.GetResultPoint(0).GetPoint(), LQPoint3D());
    EXPECT_NE(&a.GetResultPoint(5), &b.GetResultPoint(5));
    const CGEDevicePoint& again = a.GetResultPoint(1);
    EXPECT_EQ(again.GetPoint(), LQPoint3D());
    EXPECT_EQ(again.IsInclude(), 0);
}

TEST_F(InputMenu, MenuItemsShareTheWidestWidthAndStackWithoutGap)
{
    GETestInput input;
    input.GetInputMenuIDs().Add(IDS_GE_ANGLE_POLAR);
    input.GetInputMenuIDs().Add(IDS_GE_ANGLE_OUTPUT_DECIMAL);
    // Texts of equal length might come out equally wide by themselves, and the shared width below
    // would then prove nothing.
    ASSERT_NE(GELoadString(IDS_GE_ANGLE_POLAR).GetLength(),
              GELoadString(IDS_GE_ANGLE_OUTPUT_DECIMAL).GetLength());
    Gdiplus::GraphicsPath path;
    input.PrepareMenuPath(&path);
    EXPECT_GT(path.GetPointCount(), 0);
    EXPECT_EQ(input.IsActiveMenu(), 1);

    const LQRectFArray& rects = input.GetMenuRects();
    ASSERT_EQ(rects.GetSize(), 2);
    const LQRectF& area = input.GetMenuArea();
    EXPECT_GT(area.Width, 45.0f);
    for (int i = 0; i < 2; ++i) {
        // Hit rectangles are inset by 2 on each side, so their width is the area's minus 4,
        // whichever text is the longer.
        EXPECT_FLOAT_EQ(rects[i].Width, area.Width - 4.0f);
        EXPECT_FLOAT_EQ(rects[i].X, 2.0f);
    }
    // Outer rectangles: each hit rectangle grown by 2.
    EXPECT_FLOAT_EQ(rects[0].Y - 2.0f, 0.0f);
    // The outer rectangles touch: if the first hit rectangle had Y 2 and height 10, its outer
    // bottom would be 14, and the second would have to start at 14 + 2 = 16.
    EXPECT_FLOAT_EQ(rects[1].Y - 2.0f, rects[0].Y + rects[0].Height + 2.0f);
    EXPECT_FLOAT_EQ(rects[1].Y + rects[1].Height + 2.0f, area.Height);

    EXPECT_EQ(input.GetInputMenuID(1), static_cast<unsigned>(IDS_GE_ANGLE_OUTPUT_DECIMAL));
    // Indexes outside the list, on either side, answer 0 instead of reading beyond the array.
    EXPECT_EQ(input.GetInputMenuID(2), 0u);
    EXPECT_EQ(input.GetInputMenuID(-1), 0u);
}

TEST_F(InputMenu, HitTestFindsTheItemAndKeepsTheOldHighlightAsBackup)
{
    GETestInput input;
    input.GetInputMenuIDs().Add(IDS_GE_ANGLE_POLAR);
    input.GetInputMenuIDs().Add(IDS_GE_ANGLE_OUTPUT_DECIMAL);
    Gdiplus::GraphicsPath path;
    input.PrepareMenuPath(&path);
    // The position is in image coordinates and is scaled together with the tested point, whereas
    // the item rectangles keep their size. At scale 2 the origin (50, 20) becomes (100, 40).
    input.SetMenuPosition(LQPointF(50, 20));
    const LQRectF second = input.GetMenuRects()[1];
    // Image point times scale 2 lands at the menu origin (100, 40) plus the item's centre.
    const LQPointF inside((100 + second.X + second.Width / 2) / 2, (40 + second.Y + second.Height / 2) / 2);
    EXPECT_EQ(input.HitTestMenu(inside, 2.0f), 1);
    EXPECT_EQ(input.GetInputMenu(), 1);
    // A miss clears the current item to -1 and moves the former one to the backup, so the item
    // that was highlighted before can still be found.
    EXPECT_EQ(input.HitTestMenu(LQPointF(0, 0), 2.0f), -1);
    EXPECT_EQ(input.GetInputMenu(), -1);
    EXPECT_EQ(input.GetBackupMenu(), 1);

    GETestInput empty;
    EXPECT_EQ(empty.HitTestMenu(inside, 2.0f), -1);
}

TEST_F(InputMenu, MenuDrawsOnlyWhenShown)
{
    GETestInput input;
    input.GetInputMenuIDs().Add(IDS_GE_ANGLE_POLAR);
    Gdiplus::GraphicsPath path;
    MemoryDc dc(200, 100);
    {
        // The inner scope destroys the Graphics object before the pixels are read, so that no
        // drawing is still pending on the DC.
        Gdiplus::Graphics graphics(dc.dc);
        input.DrawMenuPath(graphics, &path, 1.0f);
    }
    // Having menu ids is not enough: until PrepareMenuPath has run the menu is inactive and
    // drawing leaves the bitmap black.
    EXPECT_EQ(dc.At(5, 5), 0x000000u);
    input.PrepareMenuPath(&path);
    input.SetMenuPosition(LQPointF(4, 4));
    {
        Gdiplus::Graphics graphics(dc.dc);
        input.DrawMenuPath(graphics, &path, 1.0f);
    }
    // Translucent white over black inside the box.
    EXPECT_GT(dc.At(8, 8) & 0xFF, 0x80u);
    // Far outside the box, so a fill that ignored the path would be noticed here.
    EXPECT_EQ(dc.At(150, 90), 0x000000u);
}

TEST_F(PointMarks, ProfilePathSplitsByIncludeFlagAndResultPathTakesIncludedOnly)
{
    GETestInput input(&m_manager);
    // The three paths are made on demand. Here they are created before the Prepare calls that fill
    // them.
    input.CreateResultPath();
    input.CreateIncludePath();
    input.CreateExcludePath();
    input.AddResultPoint(LQPoint3D(0, 0, 0));
    input.AddResultPoint(LQPoint3D(1, 1, 0));
    input.GetResultPoint(1).SetInclude(0);

    input.PrepareProfilePath();
    const auto include = Points(input.GetIncludePath());
    const auto exclude = Points(input.GetExcludePath());
    // A cross is two strokes of two points each.
    ASSERT_EQ(include.size(), 4u);
    ASSERT_EQ(exclude.size(), 4u);
    const Gdiplus::PointF at = Pixel(LQPoint3D(0, 0, 0));
    // The horizontal stroke comes first, left end at index 0 and right end at index 1; the
    // vertical one follows and ends at index 3, half a mark below the centre.
    EXPECT_NEAR(include[0].X, at.X - CGEInputBase::kMarkSize / 2, 1e-4);
    EXPECT_NEAR(include[0].Y, at.Y, 1e-4);
    EXPECT_NEAR(include[3].Y, at.Y + CGEInputBase::kMarkSize / 2, 1e-4);
    const Gdiplus::PointF off = Pixel(LQPoint3D(1, 1, 0));
    EXPECT_NEAR(exclude[1].X, off.X + CGEInputBase::kMarkSize / 2, 1e-4);

    input.PrepareResultPath();
    // Four points mean one cross. Had the excluded point been marked as well, there would be
    // eight.
    EXPECT_EQ(Points(input.GetResultPath()).size(), 4u);

    // Without a manager nothing is marked; resetting the points empties the paths.
    GETestInput alone;
    alone.CreateResultPath();
    alone.AddResultPoint(LQPoint3D(0, 0, 0));
    alone.PrepareResultPath();
    EXPECT_EQ(alone.GetResultPath()->GetPointCount(), 0);
    input.ResetResultPoints();
    EXPECT_EQ(input.GetIncludePath()->GetPointCount(), 0);
    EXPECT_EQ(input.GetResultPath()->GetPointCount(), 0);
}

TEST_F(PointMarks, MarksDrawInTheProfileColours)
{
    GETestInput input(&m_manager);
    CGEInputObjectRangeProfileProperty property;
    property.SetIncludeColor(Gdiplus::Color(0, 0, 255));
    property.SetExcludeColor(Gdiplus::Color(0, 255, 0));
    input.SetObjectProperty(&property); // the shape keeps a clone
    input.CreateIncludePath();
    input.CreateExcludePath();
    input.AddResultPoint(LQPoint3D(0, 0, 0));
    input.PrepareProfilePath();

    MemoryDc memory(64, 64);
    CDC dc;
    // An MFC CDC deletes a handle it still holds when it is destroyed, so the borrowed DC is
    // detached again before memory is read and released.
    dc.Attach(memory.dc);
    input.DrawIncludePath(dc);
    input.DrawExcludePath(dc); // an empty path draws nothing
    dc.Detach();
    const Gdiplus::PointF at = Pixel(LQPoint3D(0, 0, 0));
    // Four pixels right of the centre lies on the horizontal stroke, clear of the vertical one.
    // The loop accepts the row above or below as well, because the centre is a fraction cut down
    // to whole pixels.
    const int x = static_cast<int>(at.X) + 4;
    bool blue = false;
    for (int y = static_cast<int>(at.Y) - 1; y <= static_cast<int>(at.Y) + 1; ++y)
        blue = blue || memory.At(x, y) == 0x0000FFu;
    EXPECT_TRUE(blue);
    EXPECT_EQ(memory.At(2, 2), 0x000000u);
}

TEST(CGEInputBase, ArchiveRoundTripMakesPathsAndBestFitInfo)
{
    GETestInput written;
    CGETool tool;
    tool.SetToolType(GETOOL_INPUT);
    written.SetInputTool(&tool);
    written.AddResultPoint(LQPoint3D(1, 2, 3));
    CGEDevicePoint excluded(LQPoint3D(4, 5, 6), 0);
    written.AddResultPoint(excluded);
    written.GetResultStackArray().Add(LQPoint3D(7, 8, 9));
    CGEBestFitInfo info;
    info.SetDistance(0.25);
    info.SetBestFitMethod(2);
    written.SetBestFitInfo(&info);

    GETestInput read;
    lqtest::ArchiveRoundTrip(written, read);
    ASSERT_NE(read.GetInputTool(), nullptr);
    // The input has no separate id to restore here: its id is that of the tool read back with it.
    EXPECT_EQ(read.GetInputID(), tool.GetToolID());
    EXPECT_EQ(read.GetResultPointCount(0), 2);
    EXPECT_EQ(read.GetResultPoint(1).GetPoint(), LQPoint3D(4, 5, 6));
    EXPECT_EQ(read.GetResultPoint(1).IsInclude(), 0);
    ASSERT_EQ(read.GetResultStackCount(), 1);
    EXPECT_EQ(read.GetResultStackArray()[0], LQPoint3D(7, 8, 9));
    ASSERT_NE(read.GetBestFitInfo(), nullptr);
    EXPECT_DOUBLE_EQ(read.GetBestFitInfo()->GetDistance(), 0.25);
    EXPECT_EQ(read.GetBestFitInfo()->GetBestFitMethod(), 2);
    // The written input never created any path, so these come from reading itself, and a loaded
    // input can be prepared for drawing straight away.
    EXPECT_NE(read.GetResultPath(), nullptr);
    EXPECT_NE(read.GetIncludePath(), nullptr);
    EXPECT_NE(read.GetExcludePath(), nullptr);

    // Without tool or best-fit info: no tool child, a default info after reading.
    GETestInput bare, back;
    lqtest::ArchiveRoundTrip(bare, back);
    EXPECT_EQ(back.GetInputTool(), nullptr);
    ASSERT_NE(back.GetBestFitInfo(), nullptr);
    EXPECT_DOUBLE_EQ(back.GetBestFitInfo()->GetDistance(), 0.0);
}

TEST_F(InputMenu, CopyClonesPathsAndMenuIdsButNotTheMenuState)
{
    GETestInput source;
    source.CreateResultPath();
    source.AddResultPoint(LQPoint3D(1, 1, 0));
    source.GetInputMenuIDs().Add(IDS_GE_ANGLE_POLAR);
    Gdiplus::GraphicsPath menu;
    source.PrepareMenuPath(&menu);
    CGEBestFitInfo info;
    info.SetDistance(3.0);
    source.SetBestFitInfo(&info);

    GETestInput copy;
    // The cast selects CGEInputBase's own assignment, so only the input part is assigned and the
    // graphic object part of the copy is left alone.
    static_cast<CGEInputBase&>(copy) = source;
    // The link to the graphic object must stay with the copy; taken from the source it would point
    // into another input.
    EXPECT_EQ(copy.GetGraphicObject(), &copy);
    EXPECT_EQ(copy.GetResultPointCount(0), 1);
    EXPECT_EQ(copy.GetInputMenuID(0), static_cast<unsigned>(IDS_GE_ANGLE_POLAR));
    // The ids were copied but the rectangles and the active flag were not, so the copy has no menu
    // to hit until its own PrepareMenuPath call.
    EXPECT_EQ(copy.GetMenuRects().GetSize(), 0);
    EXPECT_EQ(copy.IsActiveMenu(), 0);
    ASSERT_NE(copy.GetResultPath(), nullptr);
    EXPECT_NE(copy.GetResultPath(), source.GetResultPath());
    // The source never created this path, and the copy keeps it null instead of making an empty
    // one.
    EXPECT_EQ(copy.GetIncludePath(), nullptr);
    ASSERT_NE(copy.GetBestFitInfo(), nullptr);
    EXPECT_NE(copy.GetBestFitInfo(), source.GetBestFitInfo());
    EXPECT_DOUBLE_EQ(copy.GetBestFitInfo()->GetDistance(), 3.0);

    // Null removes the info; the input's own info handed back in is kept.
    copy.SetBestFitInfo(copy.GetBestFitInfo());
    EXPECT_NE(copy.GetBestFitInfo(), nullptr);
    copy.SetBestFitInfo(nullptr);
    EXPECT_EQ(copy.GetBestFitInfo(), nullptr);
}

TEST(CGEInputPtrArray, AppendsIdsAndShapesAndClonesItsInputs)
{
    CGEInputPtrArray inputs;
    CLQGUIDArray ids;
    // One id is present beforehand to show that GetObjectIDs appends: it answers how many it
    // added, 0 and later 1, not the size of the array.
    ids.Add(CLQGUID(1));
    CLQGraphicObjectPtrArray shapes;
    EXPECT_EQ(inputs.GetObjectIDs(ids), 0);
    EXPECT_EQ(inputs.GetGraphicObjectPtrArray(shapes), 0);
    EXPECT_EQ(ids.GetSize(), 1);

    auto* a = new GETestInput;
    a->AddResultPoint(LQPoint3D(1, 0, 0));
    inputs.Add(a);
    EXPECT_EQ(inputs.GetObjectIDs(ids), 1);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[1], a->CGEInputBase::GetID());
    EXPECT_EQ(inputs.GetGraphicObjectPtrArray(shapes), 1);
    EXPECT_EQ(shapes[0], a);
    EXPECT_EQ(inputs.Find(static_cast<CGEInputBase*>(a)), 1);
    // The two base pointers of one object can have different addresses, so each overload has to
    // compare within its own type.
    EXPECT_EQ(inputs.Find(static_cast<CLQGraphicObjectBase*>(a)), 1);
    EXPECT_EQ(inputs.Find(a->CGEInputBase::GetID()), a);

    CGEInputPtrArray copy;
    copy = inputs;
    ASSERT_EQ(copy.GetSize(), 1);
    EXPECT_NE(copy[0], a);
    EXPECT_EQ(copy[0]->GetResultPointCount(0), 1);
    // The copy holds clones, so each array deletes its own objects and neither touches the
    // other's.
    copy.DeleteAll();
    inputs.DeleteAll();
    EXPECT_TRUE(inputs.IsEmpty());
}

TEST(CGEInputPtrArray, ReadSkipsKindsTheManagerCannotMake)
{
    CGEInputPtrArray inputs;
    inputs.Add(new GETestInput);
    inputs.Add(new GETestInput);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Inputs");
    ASSERT_EQ(inputs.Write(root), 1);
    EXPECT_EQ(root->GetChildCount(), 2);
    CGEInputPtrArray back;
    // The test kind is unknown to the engine's manager: both children are skipped.
    EXPECT_EQ(back.Read(root), 1);
    EXPECT_TRUE(back.IsEmpty());
    inputs.DeleteAll();
}

} // namespace
