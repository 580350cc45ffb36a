/*
 * Runs the preview base through a small subclass that opens its protected set-up, then checks its
 * point groups, scaled copies, path sets, archive record and drawing. Points go in by group, paths
 * are created by count, and a prepare step turns points into shapes in the existing paths before a
 * draw shows them. One field of the subclass answers all four completeness questions, so a test
 * decides with a single assignment whether the preview may appear. The last test covers the
 * property that supplies the pens for such a preview.
 */
#include <gaugeengine/CGEOptionBase.h>

#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <lqdata/CLQArchiveManager.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/GdiplusGraphicsPath.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/MemoryDc.h>

#include <gtest/gtest.h>

namespace {

// A preview whose parts are all complete, with its protected set-up open to the test.
class TestPreview : public CGEOptionBase
{
public:
    TestPreview() = default;
    // The source is taken by non-const reference, so a copy needs a named object and not a
    // temporary. The complete field is not carried over; the copy starts with its own 0.
    TestPreview(TestPreview& other) : CGEOptionBase(other) {}

    using CGEOptionBase::_Draw;
    using CGEOptionBase::_PrepareDrawPath;
    using CGEOptionBase::CreateResultPath;
    using CGEOptionBase::CreateSelectedPath;
    using CGEOptionBase::GetInputGroup;
    using CGEOptionBase::GetResultPaths;
    using CGEOptionBase::GetSelectedPoints;
    using CGEOptionBase::ResetResultPath;
    using CGEOptionBase::SetInputIndex;
    using CGEOptionBase::SetResultIndex;

    // Answers all four completeness hooks below; at 0 every part counts as unfinished.
    int complete = 0;

protected:
    int IsGuideComplete() override { return complete; }
    int IsInputComplete() override { return complete; }
    int IsResultComplete() override { return complete; }
    int IsSelectedComplete() override { return complete; }
};

// Point i of a group is (i, group), so a value read back tells where it was stored: Fill(preview,
// 1, 3) adds (0,1), (1,1) and (2,1). The group must exist beforehand, because its pointer is used
// unchecked.
void Fill(TestPreview& preview, int group, int count)
{
    for (int i = 0; i < count; ++i)
        preview.GetInputGroup(group)->Add(LQPointF(static_cast<float>(i), static_cast<float>(group)));
}

TEST(CGEOptionBase, GroupCountsAndOutOfRangeGroups)
{
    TestPreview preview;
    EXPECT_EQ(preview.GetInputIndex(), 1);
    EXPECT_EQ(preview.GetResultIndex(), 1);
    // The index is set before filling, as it makes groups 0 and 1 available; a new preview starts
    // with 1.
    preview.SetInputIndex(2);
    Fill(preview, 0, 2);
    Fill(preview, 1, 3);
    // Without a group number the count runs over the groups together: 2 + 3 = 5.
    EXPECT_EQ(preview.GetInputPointCount(), 5);
    EXPECT_EQ(preview.GetInputPointCount(1), 3);
    EXPECT_EQ(preview.GetInputPointCount(5), 0);
    EXPECT_EQ(preview.GetInputPoint(5, 0), LQPointF());
    EXPECT_EQ(preview.GetInputPoint(1, 2), LQPointF(2, 1));
    // Writing to a missing group is ignored, as reading one gives an empty point; the next line
    // makes the same write to a group that exists.
    preview.SetInputPoint(LQPointF(9, 9), 5, 0);
    preview.SetInputPoint(LQPointF(9, 9), 1, 0);
    EXPECT_EQ(preview.GetInputPoint(1, 0), LQPointF(9, 9));

    LQPointFArray out;
    // A leftover point shows that preparing clears the output even when the group is missing.
    out.Add(LQPointF(1, 1));
    // With two groups, number 2 is the first one out of range.
    EXPECT_EQ(preview.PrepareInputPoints(out, 2.0f, 2), 0);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(preview.PrepareInputPoints(out, 2.0f, 1), 3);
    // Point 0 of group 1 was replaced by (9,9) above, and scale 2 doubles both coordinates.
    EXPECT_EQ(out[0], LQPointF(18, 18));
}

TEST(CGEOptionBase, GuidePointsScaleOnlyWhenTheScaleIsNotOne)
{
    TestPreview preview;
    preview.GetSelectedPoints().Add(LQPointF(1.5f, -2.0f));
    LQPointFArray out;
    EXPECT_EQ(preview.PrepareSelectedPoints(out, 1.0f), 1);
    EXPECT_EQ(out[0], LQPointF(1.5f, -2.0f));
    // The count stays 1 on a reused array, so the earlier result is replaced and not appended to.
    EXPECT_EQ(preview.PrepareSelectedPoints(out, 2.0f), 1);
    EXPECT_EQ(out[0], LQPointF(3.0f, -4.0f));
}

TEST(CGEOptionBase, SelectedMarksNeverGoPastTheExistingPaths)
{
    TestPreview preview;
    preview.GetSelectedPoints().Add(LQPointF(10, 10));
    preview.GetSelectedPoints().Add(LQPointF(30, 10));
    preview.GetSelectedPoints().Add(LQPointF(50, 10));
    // Three points but room for two marks: the third point has no path to go into and must be
    // passed over.
    preview.CreateSelectedPath(2);
    preview.complete = 1;
    preview._PrepareDrawPath(1.0f);
    ASSERT_EQ(preview.GetSelectedPathCount(), 2);
    Gdiplus::RectF bounds;
    preview.GetSelectedPath(1)->GetBounds(&bounds);
    // Path 1 belongs to the second point, so its mark is centred on x = 30 and reaches one radius
    // to either side.
    EXPECT_NEAR(bounds.X, 30 - CGEOptionBase::kSelectedRadius, 1e-3);
    EXPECT_NEAR(bounds.Width, 2 * CGEOptionBase::kSelectedRadius, 1e-3);
    EXPECT_EQ(preview.GetSelectedPath(2), nullptr);
}

TEST(CGEOptionBase, CopiedResultPathsAreIndependent)
{
    TestPreview source;
    source.CreateResultPath(2);
    // One line gives the path two points, the count the source must still have at the end.
    source.GetResultPaths()[0]->AddLine(0, 0, 10, 10);
    source.SetResultIndex(3);
    TestPreview copy(source);
    EXPECT_EQ(copy.GetResultIndex(), 3);
    ASSERT_EQ(copy.GetResultPathCount(), 2);
    ASSERT_NE(copy.GetResultPath(0), source.GetResultPath(0));
    copy.ResetResultPath();
    // Resetting empties the path but keeps the path object, so it can still be asked for its
    // points.
    EXPECT_EQ(copy.GetResultPath(0)->GetPointCount(), 0);
    EXPECT_EQ(source.GetResultPath(0)->GetPointCount(), 2);

    // RemoveAll twice, then destruction, frees each set once (the sanitizer run checks it).
    source.RemoveAll();
    source.RemoveAll();
    EXPECT_EQ(source.GetResultPathCount(), 0);
    EXPECT_EQ(source.GetResultPath(0), nullptr);
    // After RemoveAll the index is 0, not the 1 of a new preview.
    EXPECT_EQ(source.GetInputIndex(), 0);
}

TEST(CGEOptionBase, ArchiveRoundTripCreatesThePathsFromTheCounts)
{
    TestPreview written;
    written.SetInputIndex(2);
    Fill(written, 0, 1);
    Fill(written, 1, 2);
    written.GetSelectedPoints().Add(LQPointF(4, 5));
    written.CreateResultPath(3);
    written.CreateSelectedPath(1);

    TestPreview read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_EQ(read.GetInputIndex(), 2);
    EXPECT_EQ(read.GetInputPointCount(1), 2);
    EXPECT_EQ(read.GetInputPoint(1, 1), LQPointF(1, 1));
    // The result index was never set, so it comes back as the starting 1 although three result
    // paths exist.
    EXPECT_EQ(read.GetResultIndex(), 1);
    EXPECT_EQ(read.GetSelectedPoint(0), LQPointF(4, 5));
    EXPECT_EQ(read.GetResultPathCount(), 3);
    EXPECT_NE(read.GetResultPath(2), nullptr);
    EXPECT_EQ(read.GetSelectedPathCount(), 1);
    EXPECT_EQ(read.GetGuidePathCount(), 0);
    EXPECT_EQ(read.GetGuidePath(0), nullptr);

    // A stored count beyond the bound makes no more than the bound.
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(written.Write(root), 1);
    // The huge count is put into an otherwise valid record, so only the bound can limit what is
    // created. The read still succeeds; the count is cut down, not refused.
    root->GetAttribute("Input Path")->GetData() = CLQDataCell(1 << 30);
    TestPreview huge;
    ASSERT_EQ(huge.Read(root), 1);
    EXPECT_EQ(huge.GetInputPathCount(), CGEOptionBase::kMaxGroups);
}

TEST(CGEOptionBase, DrawsOnlyCompletePartsWithAPreviewProperty)
{
    TestPreview preview;
    preview.CreateResultPath(1);
    // A horizontal line at y = 5 from x = 0 to 20 passes through the pixel (10, 5) tested below.
    preview.GetResultPaths()[0]->AddLine(0, 5, 20, 5);
    MemoryDc dc(24, 12);
    CGEOptionObjectBaseProperty style;
    CLQGraphicObjectBaseProperty plain;
    {
        // The graphics object lives in its own block, so it is finished with the bitmap before the
        // pixel is read.
        Gdiplus::Graphics graphics(dc.dc);
        preview._Draw(graphics, nullptr);
        preview._Draw(graphics, &plain);
        preview._Draw(graphics, &style); // nothing is complete yet
    }
    EXPECT_EQ(dc.At(10, 5), 0x000000u);
    preview.complete = 1;
    {
        Gdiplus::Graphics graphics(dc.dc);
        preview._Draw(graphics, &style);
    }
    EXPECT_EQ(dc.At(10, 5), 0xFF0000u);
}

TEST(CGEOptionObjectBaseProperty, PensAreMadeOnceWithTheirStyles)
{
    CGEOptionObjectBaseProperty style;
    Gdiplus::Pen* guide = style.GetGuidePen();
    // The same pointer twice means that the pen is kept by the property and not made anew for the
    // caller.
    EXPECT_EQ(style.GetGuidePen(), guide);
    // The display library's dash style 2 (two on, two off), not GDI+'s dot.
    Gdiplus::REAL dash[2] = {0, 0};
    ASSERT_EQ(guide->GetDashPatternCount(), 2);
    guide->GetDashPattern(dash, 2);
    EXPECT_EQ(dash[0], 2.0f);
    EXPECT_EQ(dash[1], 2.0f);
    Gdiplus::Color color;
    guide->GetColor(&color);
    // GDI+ colours are ordered alpha, red, green, blue, so this is blue at about half opacity.
    EXPECT_EQ(color.GetValue(), 0x800000FFu);
    // The display library's arrow style 0x20002: its arrow caps at both ends.
    EXPECT_EQ(style.GetResultPen2()->GetStartCap(), Gdiplus::LineCapCustom);
    EXPECT_EQ(style.GetResultPen2()->GetEndCap(), Gdiplus::LineCapCustom);
    EXPECT_FLOAT_EQ(style.GetInputPen3()->GetWidth(), 1.0f);
    CLQGraphicObjectBaseProperty* clone = style.GetClone();
    auto* copy = dynamic_cast<CGEOptionObjectBaseProperty*>(clone);
    ASSERT_NE(copy, nullptr);
    // The clone has its own pen, so deleting the clone leaves the pen of the original usable.
    EXPECT_NE(copy->GetGuidePen(), guide);
    delete clone;
}

} // namespace
