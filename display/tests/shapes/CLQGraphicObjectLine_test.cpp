/*
 * Checks a straight line from its creation by clicks to its dimension data, hit test, drawing and
 * cursors. Points are given in image coordinates, while hits and drawing work in canvas pixels, so
 * the zoom test places the same line at doubled coordinates. The dimension tests compare pivots
 * and angles with values computed from the end points, and the last test asks for the data of an
 * existing annotation by its ID. The helper struct finishes a line in its constructor, since two
 * distinct points are all it needs.
 */
#include <lqdisplay/CLQGraphicObjectLine.h>

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMObjectBase.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <mfcwnd/Cursor.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

float degreesOf(LQPointF a, LQPointF b)
{
    // The result is in degrees from -180 to 180. With y growing downwards, the line from (10, 10)
    // to (40, 30) gives about 33.7.
    return static_cast<float>(std::atan2(b.Y - a.Y, b.X - a.X) * 180.0 / M_PI);
}

struct Line : CLQGraphicObjectLine
{
    Line(LQPointF a, LQPointF b, CLQGraphicObjectManager* manager = nullptr) : CLQGraphicObjectLine(manager)
    {
        AddPoint(a);
        AddPoint(b);
    }
    using CLQGraphicObjectBase::GetSelectedControlHandle;
};

TEST(CLQGraphicObjectLine, ClickMoveClickAndASecondClickOnTheStartIsIgnored)
{
    CLQGraphicObjectLine line;
    EXPECT_EQ(line.GetShape(), CLQGUID(LQGUID_GRAPHIC_LINE));
    EXPECT_EQ(line.GetControlHandleCount(), 2);
    EXPECT_EQ(line.GetObjectProperty()->GetPropertyType(), LQPT_BASE | LQPT_LINE);
    line.AddPoint(LQPointF(10, 10));
    // One click already makes two points: the start and an end that follows the mouse.
    EXPECT_EQ(line.GetPointCount(), 2);
    // The call needs no object, so the selected handle is shared between objects and not kept in
    // this line.
    EXPECT_EQ(Line::GetSelectedControlHandle(), 1);
    line.AddPoint(LQPointF(10, 10));
    EXPECT_EQ(line.IsFinished(), 0);
    // This moves the end to (15, 10). The next added point replaces that end instead of becoming a
    // third point.
    line.MoveControlHandleOffset(1, LQPointF(5, 0)); // the manager drags the end
    line.AddPoint(LQPointF(30, 20));
    EXPECT_EQ(line.IsFinished(), 1);
    EXPECT_EQ(line.GetPoint(0), LQPointF(10, 10));
    EXPECT_EQ(line.GetPoint(1), LQPointF(30, 20));
    line.AddPoint(LQPointF(50, 50));
    EXPECT_EQ(line.GetPoint(1), LQPointF(30, 20));
}

TEST(CLQGraphicObjectLine, DimensionPivotsForEachSupportedStyle)
{
    struct Case
    {
        LQDIMStyle style;
        LQPointF p0, p1;
        std::vector<LQPointF> pivots;
        float angleOffset; // against the line angle; NAN: against the pivot pair + 90
        float pivotLength;
    };
    const LQPointF a(10, 10), b(40, 30), m(25, 20);
    const float pair = NAN;
    // The X and Y styles measure the legs of a right triangle over the line. X takes the row of
    // the larger y, and Y takes the column of the end with the smaller y. For a and b both legs
    // meet at (10, 30); for the line falling the other way they meet at (40, 30).
    const Case cases[] = {
        {LQDIM_LABEL_LINE, a, b, {m}, 0.0f, 0.0f},
        {LQDIM_LENGTH_ALIGNED, a, b, {a, b}, -90.0f, 0.0f},
        {LQDIM_LENGTH_X, a, b, {{10, 30}, {40, 30}}, pair, 0.0f},
        {LQDIM_LENGTH_Y, a, b, {{10, 10}, {10, 30}}, pair, 0.0f},
        {LQDIM_LENGTH_X, {10, 30}, {40, 10}, {{10, 30}, {40, 30}}, pair, 0.0f},
        {LQDIM_LENGTH_Y, {10, 30}, {40, 10}, {{40, 30}, {40, 10}}, pair, 0.0f},
        {LQDIM_TEXT_LINE, a, b, {m}, 90.0f, 10.0f},
        {LQDIM_STRAIGHTNESS, a, b, {m, a, b}, -90.0f, 0.0f},
        {LQDIM_STRAIGHTNESS_PLUS, a, b, {m, a, b}, -90.0f, 0.0f},
        {LQDIM_STRAIGHTNESS_MINUS, a, b, {m, a, b}, 90.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Line line(c.p0, c.p1);
        // The angle of -135 is the caller's own setting. It must come back unchanged, unlike the
        // pivot angle.
        CLQDIMBaseData data(c.style, 40.0f, -135.0f);
        ASSERT_EQ(line.GetDIMData(data, CLQGUID()), 1) << c.style;
        ASSERT_EQ(data.GetPivotPoints().GetSize(), static_cast<INT_PTR>(c.pivots.size())) << c.style;
        for (std::size_t i = 0; i < c.pivots.size(); ++i)
            EXPECT_EQ(data.GetPivotPoints()[i], c.pivots[i]) << c.style << " pivot " << i;
        // NaN never equals itself, so the marker needs isnan. For the first X case the pivots lie
        // level, so 0 + 90 = 90 is expected; for the first Y case it is 90 + 90 = 180.
        const float expected = std::isnan(c.angleOffset) ? degreesOf(c.pivots[0], c.pivots[1]) + 90.0f
                                                         : degreesOf(c.p0, c.p1) + c.angleOffset;
        EXPECT_FLOAT_EQ(data.GetPivotAngle(), expected) << c.style;
        EXPECT_FLOAT_EQ(data.GetPivotLength(), c.pivotLength) << c.style;
        EXPECT_FLOAT_EQ(data.GetAngle(), -135.0f);
    }
    Line line(a, b);
    for (const LQDIMStyle other : {LQDIM_LABEL_POINT, LQDIM_RADIUS, LQDIM_TEXT_SIDE}) {
        CLQDIMBaseData data(other, 0.0f, 0.0f);
        EXPECT_EQ(line.GetDIMData(data, CLQGUID()), 0) << other;
    }
    CLQGraphicObjectLine unfinished;
    unfinished.AddPoint(a);
    CLQDIMBaseData data(LQDIM_LABEL_LINE, 0.0f, 0.0f);
    // After one click the line has two points, so the follower is removed to reach the state with
    // a single point, for which no data can be given.
    unfinished.DeletePoint(1);
    EXPECT_EQ(unfinished.GetDIMData(data, CLQGUID()), 0);
}

TEST(CLQGraphicObjectLine, HitAndDrawnInCanvasPixelsOfTheZoom)
{
    lqtest::TestApp();
    CLQDisplayWnd wnd;
    // At scale 2 the line from (10, 10) to (50, 10) lies on the canvas from (20, 20) to (100, 20).
    wnd.SetScale(2.0f);
    CLQGraphicObjectManager manager;
    manager.SetDisplayWnd(&wnd);
    Line line(LQPointF(10, 10), LQPointF(50, 10), &manager);
    CLQGraphicObjectLineProperty red;
    red.SetLineColor(Gdiplus::Color(0xFFFF0000u));
    red.SetLineWeight(1.0f);
    line.SetObjectProperty(&red);
    line.PrepareDrawPath();
    EXPECT_EQ(line.HitTest(LQRectF(55, 15, 10, 10)), 1); // around canvas (60, 20)
    EXPECT_EQ(line.HitTest(LQRectF(25, 5, 10, 10)), 0);  // image (30, 10) unscaled
    EXPECT_EQ(line.HitTest(LQRectF(55, 35, 10, 10)), 0); // 20 canvas pixels below
    MemoryDc dc(128, 40);
    RECT all{0, 0, 128, 40};
    FillSolidRect(dc.dc, &all, RGB(255, 255, 255));
    {
        Gdiplus::Graphics g(dc.dc);
        line.Draw(g, 2.0f);
    }
    // The lowest byte is blue: white has it at 0xFF and pure red at 0. The last check, at x = 110,
    // lies beyond the end of the line.
    EXPECT_EQ(dc.At(60, 20) & 0xFF, 0u); // red: no blue left
    EXPECT_EQ(dc.At(60, 30), 0xFFFFFFu);
    EXPECT_EQ(dc.At(110, 20), 0xFFFFFFu);
}

TEST(CLQGraphicObjectLine, CursorSizesAlongTheLineOverAnEndAndSelectsOverTheLine)
{
    lqtest::TestApp();
    CLQGraphicObjectLine line;
    EXPECT_EQ(line.OnSetCursor(LQPointF(0, 0)), 1);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_LQ_CREATE_LINE));
    line.AddPoint(LQPointF(10, 10));
    line.AddPoint(LQPointF(10, 60));
    struct Case
    {
        LQPointF cursor;
        UINT shown;
    };
    const Case cases[] = {{{10, 10}, IDC_LQ_SIZE_NS},
                          {{13.9f, 63.9f}, IDC_LQ_SIZE_NS},
                          {{11, 35}, IDC_LQ_SELECT_MOVE},
                          {{14, 64}, IDC_LQ_SELECT_MOVE}};
    for (const Case& c : cases) {
        // Clearing the cursor first proves that this call set it and that it isn't left over from
        // the previous case.
        SetCursor(nullptr);
        // The line is vertical, so its ends show the north-south cursor. An offset of 3.9 from the
        // end (10, 60) still counts as the handle, while an offset of 4 falls through to the line
        // itself.
        EXPECT_EQ(line.OnSetCursor(c.cursor), 1) << c.cursor.X << "," << c.cursor.Y;
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.shown)) << c.cursor.X << "," << c.cursor.Y;
    }
    // At 50 pixels from the line nothing is set, and the 0 leaves the cursor to the caller.
    EXPECT_EQ(line.OnSetCursor(LQPointF(60, 35)), 0);
}

} // namespace

namespace {

TEST(CLQGraphicObjectLine, AskedForAnAnnotationItStartsFromItsRecord)
{
    lqtest::TestApp();
    CLQGraphicObjectManager manager;
    auto* line = new Line(LQPointF(0, 0), LQPointF(100, 0), &manager);
    manager.AddObject(line);
    CLQDIMBaseData data(LQDIM_LENGTH_ALIGNED, 20.0f, 0.0f);
    CLQDIMObjectBase* annotation = manager.CreateDIMObject(line, LQGUID_DIM_LENGTH, data);
    ASSERT_NE(annotation, nullptr);
    CLQDIMBaseData asked(LQDIM_LABEL_LINE, 0.0f, 0.0f);
    // The annotation's ID takes precedence over the style in the request: the aligned length
    // replaces the label style, and its two pivots replace the single one that a label would have.
    // The other tests pass an empty ID and get the style they ask for.
    ASSERT_EQ(line->GetDIMData(asked, annotation->GetID()), 1);
    EXPECT_EQ(asked.GetStyle(), LQDIM_LENGTH_ALIGNED);
    EXPECT_FLOAT_EQ(asked.GetLength().Width, annotation->GetDIMData().GetLength().Width);
    EXPECT_EQ(asked.GetPivotPoints().GetSize(), 2);
    // The manager holds the line created with new, and this call releases it together with its
    // annotation.
    manager.RemoveAll();
}

} // namespace
