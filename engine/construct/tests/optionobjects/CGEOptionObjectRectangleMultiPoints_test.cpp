/*
 * Tests the rectangle preview that fits its corners to points spread over four sides, and the form
 * that draws side 0 as a line. Points go into one flat list, and four index lists then say which
 * of them belong to which side, so the order of feeding fixes the numbering. Calculate turns
 * points and lists into corners, PrepareDrawPath builds the paths, and Render puts them on a small
 * bitmap whose pixels are checked. Side colours and selections travel separately from the
 * geometry, so the tests can leave them out or change them without touching the corners.
 */
#include <gaugeengine/CGEOptionObjectRectangleMultiPoints.h>

#include "GEOptionPreviewFixture.h"

#include <gaugeengine/CGEOptionObjectRectangleLineMultiPoints.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQIntArray.h>

#include <mfc/CArray.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using Sides = std::vector<std::vector<LQPointF>>;

// GDI colours (red in the low byte) and the pixels they draw.
constexpr COLORREF kColors[4] = {0x0000FF, 0xFF0000, 0x00FFFF, 0xFFFF00};
constexpr DWORD kPixels[4] = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FFFF};

// Drives the preview by packed ids in which each side has its own hex digit, hence the shifts by 4
// * side. Index lists and selections go through SetOption in different digit ranges, while colours
// go through SetInfo. The colour id of side 3 and the list id of side 0 are both 0x10000 and are
// kept apart only by the method called.
class RectangleMulti : public GEOptionPreview
{
public:
    // The dialog's sequence: every point in list order, the four side lists, the four colours (unless
    // told not to), then Calculate. Its answer.
    static int Setup(CGEOptionObjectRectangleMultiPoints& option, const Sides& sides, bool colours = true)
    {
        // The counter runs on across the sides and must follow the order of the AddDevicePoint
        // loop. With three points a side, side 0 gets 0, 1, 2 and side 3 gets 9, 10, 11.
        int next = 0;
        for (const auto& side : sides)
            for (const LQPointF& p : side)
                option.AddDevicePoint(p);
        // Sides is read at indices 0 to 3 without a check, so a caller has to pass four entries,
        // though an entry may be empty.
        for (int s = 0; s < 4; ++s) {
            CLQIntArray list;
            for (std::size_t i = 0; i < sides[static_cast<std::size_t>(s)].size(); ++i)
                list.Add(next++);
            SetList(option, s, list);
        }
        if (colours)
            SetColours(option);
        return option.Calculate();
    }
    static void SetList(CGEOptionBase& option, int side, const CLQIntArray& list)
    {
        CLQDataCell cell(list);
        // Side 0 uses id 0x10000 and side 3 uses 0x10000000, which still fits a 32-bit unsigned
        // long.
        option.SetOption(0x10000ul << (4 * side), cell);
    }
    static void SetColours(CGEOptionBase& option)
    {
        for (int s = 0; s < 4; ++s) {
            CLQDataCell cell(static_cast<int>(kColors[s]));
            option.SetInfo(0x10ul << (4 * s), cell);
        }
    }
    // Positions count within the side's own list, not within all points: position 1 of side 2 in
    // kPixelSides is (25, 35), which is point 7 overall. The cell carries unsigned values here,
    // unlike the signed index lists.
    static void Select(CGEOptionBase& option, int side, std::initializer_list<UINT> positions)
    {
        CUIntArray list;
        for (UINT p : positions)
            list.Add(p);
        CLQDataCell cell(list);
        option.SetOption(0x1ul << (4 * side), cell);
    }
};

LQPointF Turn(LQPointF p, float degrees)
{
    // Rotation is about the origin, so a corner at (0, 0) stays put and (40, 0) turned by 30
    // degrees lands near (34.64, 20).
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return LQPointF(p.X * std::cos(a) - p.Y * std::sin(a), p.X * std::sin(a) + p.Y * std::cos(a));
}

// The rectangle (5,5)-(45,35) in pixels, three points on each side, side k from corner k to corner k+1.
const Sides kPixelSides = {{{12, 5}, {25, 5}, {38, 5}},
                           {{45, 12}, {45, 20}, {45, 28}},
                           {{38, 35}, {25, 35}, {12, 35}},
                           {{5, 28}, {5, 20}, {5, 12}}};

} // namespace

TEST_F(RectangleMulti, ThreeExactPointsPerSideGiveTheTurnedCorners)
{
    const LQPointF corners[4] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    for (float degrees : {0.0f, 30.0f}) {
        SCOPED_TRACE(degrees);
        Sides sides;
        for (int s = 0; s < 4; ++s) {
            // The modulo closes the outline: side 3 runs from corner 3 back to corner 0.
            const LQPointF a = corners[s], b = corners[(s + 1) % 4];
            std::vector<LQPointF> side;
            // None of the fractions is 0 or 1, so no corner is ever fed in and each has to be
            // worked out from the sides. Side 0 before turning gets x = 8, 20 and 28.
            for (float t : {0.2f, 0.5f, 0.7f})
                side.push_back(Turn(LQPointF(a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)), degrees));
            sides.push_back(side);
        }
        auto* option = Create<CGEOptionObjectRectangleMultiPoints>(GEID_OPTION_RECTANGLE_MULTI_POINTS);
        ASSERT_NE(option, nullptr);
        ASSERT_EQ(Setup(*option, sides), 1);
        for (int k = 0; k < 4; ++k)
            EXPECT_LT(Dist(option->GetResultPoint(0, k), Turn(corners[k], degrees)), 1e-3f) << k;
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(option->GetInputPointCount(s), 3) << s;
            EXPECT_EQ(option->GetOrderPathCount(s), 3) << s;
        }
        // The view is fitted before the paths are counted. More than two points in an order path
        // means a marker shape rather than a bare line.
        ASSERT_GT(FitView(*option), 0.0f);
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < 3; ++i)
                EXPECT_GT(PathPoints(option->GetOrderPath(s, i)), 2) << s << i;
        EXPECT_GT(PathPoints(option->GetResultPath(0)), 0);
    }
}

TEST_F(RectangleMulti, DrawsTheRectangleThenEachSideInItsColourThenTheSelection)
{
    auto* option = Create<CGEOptionObjectRectangleMultiPoints>(GEID_OPTION_RECTANGLE_MULTI_POINTS);
    ASSERT_EQ(Setup(*option, kPixelSides), 1);
    // The selection is made after Calculate and resolves to a point at once, without a second
    // calculation.
    Select(*option, 2, {1});
    ASSERT_EQ(option->GetSelectedPointCount(), 1);
    EXPECT_EQ(option->GetSelectedPoint(0), LQPointF(25, 35));
    option->PrepareDrawPath();
    MemoryDc dc(50, 40);
    Render(*option, dc);
    // The samples show the order of drawing. Blue at (45, 20) lies on the red outline, so markers
    // come after the rectangle, and green at (25, 35) lies on side 2's marker, so the selection
    // comes last. The black centre shows that the rectangle is not filled.
    EXPECT_EQ(dc.At(12, 5), kPixels[0]);
    EXPECT_EQ(dc.At(45, 20), kPixels[1]);
    EXPECT_EQ(dc.At(12, 35), kPixels[2]);
    EXPECT_EQ(dc.At(5, 20), kPixels[3]);
    EXPECT_EQ(dc.At(25, 35), 0x00FF00u); // the selected mark
    EXPECT_EQ(dc.At(30, 5), 0xFF0000u);  // the side between markers
    EXPECT_EQ(dc.At(25, 20), 0x000000u);
}

TEST_F(RectangleMulti, BadListsAndMissingColoursDrawNoMarkers)
{
    struct Case
    {
        const char* name;
        int side;         // the list replaced before calculating
        CLQIntArray list; // ... by this one
        bool colours;
        int calculated;
    };
    CLQIntArray beyond, negative;
    // Twelve points have indices 0 to 11, so 12 is the first one beyond. Index 3 is valid, which
    // makes one bad entry enough to fail the list.
    beyond.Add(3);
    beyond.Add(12);
    negative.Add(-1);
    const Case cases[] = {
        {"an empty side", 1, CLQIntArray(), true, 0},
        {"an index past the points", 2, beyond, true, 0},
        {"a negative index", 3, negative, true, 0},
        {"colours never set", -1, CLQIntArray(), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* option = Create<CGEOptionObjectRectangleMultiPoints>(GEID_OPTION_RECTANGLE_MULTI_POINTS);
        // Setup has already calculated with good lists, so the failing cases also check that a
        // later failure clears the earlier result instead of leaving it to be drawn.
        Setup(*option, kPixelSides, c.colours);
        if (c.side >= 0)
            SetList(*option, c.side, c.list);
        EXPECT_EQ(option->Calculate(), c.calculated);
        EXPECT_EQ(option->IsCalculated(), c.calculated);
        option->PrepareDrawPath();
        MemoryDc dc(50, 40);
        Render(*option, dc);
        EXPECT_EQ(dc.At(12, 8), 0x000000u); // inside side 0's first marker, off the side
        // Colours play no part in the calculation, so without them the outline still appears and
        // only the markers are left out.
        EXPECT_EQ(dc.At(30, 5), c.calculated ? 0xFF0000u : 0x000000u);
    }
}

TEST_F(RectangleMulti, SelectionsOutsideAGroupSelectNothing)
{
    auto* option = Create<CGEOptionObjectRectangleMultiPoints>(GEID_OPTION_RECTANGLE_MULTI_POINTS);
    ASSERT_EQ(Setup(*option, kPixelSides), 1);
    // Position 7 is skipped without ending the list, so position 2 becomes the second selected
    // point.
    Select(*option, 0, {0, 7, 2});
    ASSERT_EQ(option->GetSelectedPointCount(), 2);
    EXPECT_EQ(option->GetSelectedPoint(1), LQPointF(38, 5));
    EXPECT_EQ(option->GetSelectedPathCount(), 2);
    // Position 3 is one past the end of a three-point side. The count falls from 2 to 0, so a new
    // selection replaces the one on another side even when it selects nothing.
    Select(*option, 3, {3});
    EXPECT_EQ(option->GetSelectedPointCount(), 0);
    // A list for a side the preview does not have is ignored.
    CLQIntArray list;
    list.Add(0);
    CLQDataCell cell(list);
    option->SetOption(0x2, cell);
    // The list sent held one index, so a size of 3 shows that side 0 kept its own.
    EXPECT_EQ(option->GetPointOrder()[0].GetSize(), 3);
}

TEST_F(RectangleMulti, ACopyKeepsTheSidesButDrawsNoMarkersUntilItsColoursAreSet)
{
    auto* option = Create<CGEOptionObjectRectangleMultiPoints>(GEID_OPTION_RECTANGLE_MULTI_POINTS);
    ASSERT_EQ(Setup(*option, kPixelSides), 1);
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<CLQGraphicObjectBase> clone(option->GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectRectangleMultiPoints*>(clone.get());
    ASSERT_NE(copy, nullptr);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(copy->GetSideColor(s), 0u) << s;
        EXPECT_EQ(copy->GetSidePen(s), nullptr) << s;
        EXPECT_EQ(copy->GetPointOrder()[s].GetSize(), 3) << s;
    }
    copy->PrepareDrawPath();
    MemoryDc before(50, 40);
    Render(*copy, before);
    EXPECT_EQ(before.At(12, 8), 0x000000u);
    EXPECT_EQ(before.At(30, 5), 0xFF0000u);
    // Setting the colours is enough to bring the markers back; the copy needs no new calculation,
    // only its paths prepared again.
    SetColours(*copy);
    copy->PrepareDrawPath();
    MemoryDc after(50, 40);
    Render(*copy, after);
    EXPECT_EQ(after.At(12, 8), kPixels[0]);
}

TEST_F(RectangleMulti, TheLineFormDrawsSideZeroAsAWideLineWithoutABrush)
{
    auto* option = Create<CGEOptionObjectRectangleLineMultiPoints>(GEID_OPTION_RECTANGLE_LINE_MULTI_POINTS);
    ASSERT_NE(option, nullptr);
    // Side 0: the line's two ends, then one more point beyond the rectangle's corner.
    Sides sides = kPixelSides;
    // All three points still lie on y = 5, so the fitted rectangle is the same as for kPixelSides.
    // The third lies at x = 2, left of the corner at x = 5, where no outline can hide its marker.
    sides[0] = {{10, 5}, {40, 5}, {2, 5}};
    ASSERT_EQ(Setup(*option, sides), 1);
    ASSERT_NE(option->GetSidePen(0), nullptr);
    EXPECT_FLOAT_EQ(option->GetSidePen(0)->GetWidth(), 3.0f);
    EXPECT_EQ(option->GetSideBrush(0), nullptr);
    ASSERT_NE(option->GetSidePen(1), nullptr);
    EXPECT_FLOAT_EQ(option->GetSidePen(1)->GetWidth(), 2.0f);
    Gdiplus::Color pen;
    option->GetSidePen(1)->GetColor(&pen);
    EXPECT_EQ(pen.GetValue(), 0xFF000000u | kPixels[1]); // opaque, the side's red, green and blue
    EXPECT_NE(option->GetSideBrush(1), nullptr);
    option->PrepareDrawPath();
    // The first two points of side 0 share one straight segment, held in path 0, while the third
    // keeps a marker shape of its own.
    EXPECT_EQ(PathPoints(option->GetOrderPath(0, 0)), 2);
    EXPECT_GT(PathPoints(option->GetOrderPath(0, 2)), 2);
    MemoryDc dc(50, 40);
    Render(*option, dc);
    EXPECT_EQ(dc.At(18, 5), kPixels[0]); // the line over the red side
    EXPECT_EQ(dc.At(2, 5), 0x000000u);   // the third point's marker is outlined, not filled
    EXPECT_EQ(dc.At(45, 20), kPixels[1]);
}

TEST_F(RectangleMulti, TheSideListsSurviveTheArchive)
{
    auto* option = Create<CGEOptionObjectRectangleMultiPoints>(GEID_OPTION_RECTANGLE_MULTI_POINTS);
    ASSERT_EQ(Setup(*option, kPixelSides), 1);
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Preview");
    ASSERT_EQ(option->Write(root), 1);
    CLQArchiveElement* child = root->GetChild("Option Object Rectangle MultiPoints");
    ASSERT_NE(child, nullptr);
    CLQArchiveElement* order = child->GetChild("Point Order");
    ASSERT_NE(order, nullptr);
    // This object starts without points or lists, so what it calculates below comes from the
    // archive alone.
    CGEOptionObjectRectangleMultiPoints read(&manager);
    ASSERT_EQ(read.Read(root), 1);
    ASSERT_EQ(read.GetPointOrder().GetSize(), 4);
    EXPECT_EQ(read.GetPointOrder()[3][2], 11);
    // Pens are not restored by reading, so the colours have to be set again before markers can be
    // drawn.
    EXPECT_EQ(read.GetSidePen(0), nullptr);
    ASSERT_EQ(read.Calculate(), 1);
    EXPECT_LT(Dist(read.GetResultPoint(0, 2), LQPointF(45, 35)), 1e-3f);

    // Two stored lists are fewer than the four sides.
    child->RemoveChild(order);
    CLQArchiveElement* two = child->AddChild("Point Order");
    CGEInt2DArray rows;
    rows.Add(option->GetPointOrder()[0]);
    rows.Add(option->GetPointOrder()[1]);
    rows.Write(two);
    // Reading into the same object replaces its four lists by the two stored ones. Read accepts
    // the short set, and the shortage only shows when Calculate answers 0.
    ASSERT_EQ(read.Read(root), 1);
    EXPECT_EQ(read.GetPointOrder().GetSize(), 2);
    EXPECT_EQ(read.Calculate(), 0);
}
