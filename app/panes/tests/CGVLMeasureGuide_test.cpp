// The measuring guide's pictures in a 200 x 150 area: what each draws for a step and a number of taken
// points, where clicks land, and that each state's colour reaches the pixels.

#include <quendalpanes/CGVLMeasureGuide.h>
#include <quendalpanes/CGVLObserverGuideDlg.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <mfc/CDC.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A measure of four steps whose step, minimum and taken points a case sets.
class GuideMeasure : public CGEMeasureBase
{
public:
    // Steps 0 to 3 exist, so step 4 stands for a measure that is past its last step. The minimum
    // is set only for an existing step, and points are added only if there is an array for them.
    // Their coordinates are arbitrary; the pictures depend on how many there are.
    GuideMeasure(int step, int minimum, int taken)
    {
        SetMeasureStep(4);
        SetCurrentStep(step);
        if (minimum > 0 && step < 4)
            SetDeviceMinCount(minimum, step);
        if (LQPoint3DArray* points = GetDevicePointArray(-1))
            for (int i = 0; i < taken; ++i)
                points->Add(LQPoint3D(i, i, 0));
    }
};

// Turns a primitive into a short text, so that an expected picture can be written as a list of
// strings and a mismatch can be read directly. The letter gives the kind, and the state is the
// last number before any width.
std::string describe(const GVLGuidePrimitive& p)
{
    char text[96];
    switch (p.kind) {
    case GVLGuidePrimitive::Marker:
        std::snprintf(text, sizeof text, "M %d,%d %d", p.x1, p.y1, p.state);
        break;
    case GVLGuidePrimitive::Line:
        std::snprintf(text, sizeof text, "L %d,%d %d,%d %d w%g", p.x1, p.y1, p.x2, p.y2, p.state,
                      static_cast<double>(p.width));
        break;
    case GVLGuidePrimitive::Outline:
        std::snprintf(text, sizeof text, "O %d,%d %d,%d %d", p.x1, p.y1, p.x2, p.y2, p.state);
        break;
    case GVLGuidePrimitive::Arc:
        // For an arc the second pair is the width and height of its box, not a corner, which is
        // why it is printed with an x. Start and sweep angle follow.
        std::snprintf(text, sizeof text, "A %d,%d %dx%d %d+%d %d w%g", p.x1, p.y1, p.x2, p.y2, p.start,
                      p.sweep, p.state, static_cast<double>(p.width));
        break;
    case GVLGuidePrimitive::Label:
        std::snprintf(text, sizeof text, "T %s %d,%d %d", p.text.GetString(), p.x1, p.y1, p.state);
        break;
    }
    return text;
}

// Everything but the labels, which one case checks on its own.
std::vector<std::string> shapes(const CGVLMeasureGuide& guide)
{
    std::vector<std::string> out;
    for (const GVLGuidePrimitive& p : guide.GetPrimitives())
        if (p.kind != GVLGuidePrimitive::Label)
            out.push_back(describe(p));
    return out;
}

// One picture to check: the measure's step, minimum and taken points, the multi mode, and the
// shapes expected in drawing order.
struct GuideCase
{
    const char* name;
    int kind, step, minimum, taken;
    BOOL multi;
    std::vector<std::string> drawn;
};

// Markers have state 0 when taken, 1 for the next point and 2 for later ones. The rectangle spans
// (40, 30) to (160, 120) and spaces a side's points evenly: four points on the 90-pixel right side
// lie 90 / 5 = 18 apart, at y 102, 84, 66 and 48, and a single one on the left side at y 75.
// Finished sides change to state 0, get width 3 and run one pixel further at both ends, 39 to 161
// instead of 40 to 160.
const GuideCase kCases[] = {
    {"circle before any point",
     GEOBJECT_CIRCLE,
     0,
     0,
     0,
     FALSE,
     {"O 40,15 160,135 2", "M 100,15 1", "M 49,105 2", "M 151,105 2"}},
    {"circle in step 1",
     GEOBJECT_CIRCLE,
     1,
     0,
     0,
     FALSE,
     {"O 40,15 160,135 0", "M 100,15 1", "M 49,105 2", "M 151,105 2"}},
    {"ellipse",
     GEOBJECT_ELLIPSE,
     0,
     0,
     2,
     FALSE,
     {"O 33,25 167,125 2", "M 100,25 0", "M 47,43 0", "M 47,106 1", "M 100,125 2", "M 152,106 2",
      "M 152,43 2"}},
    {"rectangle, right side, 2 of 4",
     GEOBJECT_RECTANGLE,
     1,
     4,
     2,
     FALSE,
     {"L 39,120 161,120 0 w3", "L 160,120 160,30 2 w2", "L 160,30 40,30 2 w2", "L 40,30 40,120 2 w2",
      "M 160,102 0", "M 160,84 0", "M 160,66 1", "M 160,48 2"}},
    {"rectangle, left side",
     GEOBJECT_RECTANGLE,
     3,
     1,
     0,
     FALSE,
     {"L 39,120 161,120 0 w3", "L 160,121 160,29 0 w3", "L 159,30 41,30 0 w3", "L 40,30 40,120 2 w2",
      "M 40,75 1"}},
    {"rectangle past its steps", GEOBJECT_RECTANGLE, 4, 1, 0, FALSE, {}},
    {"slot, right arc, multi",
     GEOBJECT_SLOT,
     1,
     0,
     0,
     TRUE,
     {"L 66,108 135,108 0 w3", "A 100,42 66x66 270+180 2 w2", "L 66,42 135,42 2 w2",
      "A 34,42 66x66 90+180 2 w2", "M 151,103 1", "M 166,75 2", "M 151,47 2"}},
    {"slot, right arc, single",
     GEOBJECT_SLOT,
     1,
     0,
     0,
     FALSE,
     {"L 66,108 135,108 0 w3", "A 100,42 66x66 270+180 2 w2", "L 66,42 135,42 2 w2",
      "A 34,42 66x66 90+180 2 w2", "M 166,75 1"}},
    {"slot, left arc, multi, one taken",
     GEOBJECT_SLOT,
     3,
     0,
     1,
     TRUE,
     {"L 66,108 135,108 0 w3", "A 100,42 66x66 270+180 0 w3", "L 66,42 135,42 0 w3",
      "A 34,42 66x66 90+180 2 w2", "M 49,47 0", "M 34,75 1", "M 49,103 2"}},
    {"slot, bottom line",
     GEOBJECT_SLOT,
     0,
     0,
     1,
     FALSE,
     {"L 66,108 135,108 2 w2", "A 100,42 66x66 270+180 2 w2", "L 66,42 135,42 2 w2",
      "A 34,42 66x66 90+180 2 w2", "M 84,108 0", "M 116,108 1"}},
    {"arc",
     GEOBJECT_ARC,
     2,
     0,
     1,
     FALSE,
     {"A -56,23 208x208 270+90 2 w3", "M 48,23 0", "M 121,53 1", "M 152,127 2"}},
    {"angle, first side", GEOBJECT_ANGLE, 0, 0, 0, FALSE, {"L 150,112 50,112 2 w2", "L 50,112 150,37 2 w2"}},
    {"angle, second side", GEOBJECT_ANGLE, 1, 0, 0, FALSE, {"L 150,112 50,112 0 w3", "L 50,112 150,37 2 w2"}},
    {"angle, done", GEOBJECT_ANGLE, 2, 0, 0, FALSE, {"L 150,112 50,112 0 w3", "L 50,112 150,37 0 w3"}},
    {"angle, step 3", GEOBJECT_ANGLE, 3, 0, 0, FALSE, {}},
    {"point, none taken", GEOBJECT_POINT, 0, 0, 0, FALSE, {"M 100,75 1"}},
    {"point, taken", GEOBJECT_POINT, 0, 0, 1, FALSE, {"M 100,75 0"}},
    {"line", GEOBJECT_LINE, 0, 0, 1, FALSE, {"L 50,75 150,75 2 w2", "M 50,75 0", "M 150,75 1"}},
    {"polyline",
     GEOBJECT_POLYLINE,
     1,
     0,
     0,
     FALSE,
     {"L 150,37 50,112 0 w3", "L 50,112 150,112 0 w3", "M 150,37 1", "M 50,112 2", "M 150,112 2"}},
    {"polygon",
     GEOBJECT_POLYGON,
     0,
     0,
     3,
     FALSE,
     {"L 150,37 50,112 2 w2", "L 50,112 150,112 2 w2", "L 150,112 150,37 2 w2", "M 150,37 0", "M 50,112 0",
      "M 150,112 0"}},
};

TEST(MeasureGuide, EachPictureDrawsItsShapeAndPointsForTheStep)
{
    lqtest::TestApp();
    for (const GuideCase& c : kCases) {
        SCOPED_TRACE(c.name);
        GuideMeasure measure(c.step, c.minimum, c.taken);
        CGVLMeasureGuide guide;
        guide.SetMeasure(&measure);
        guide.SetMultiMode(c.multi);
        // The bitmap has the same size as the drawing area, so the coordinates of the primitives
        // can be used directly as pixel positions.
        MemoryDc memory(200, 150);
        CDC dc;
        dc.Attach(memory.dc);
        // TRUE says that the kind has a picture, not that anything was drawn: the rectangle past
        // its steps also returns TRUE with an empty list.
        ASSERT_TRUE(guide.DrawKind(&dc, c.kind, 0, 0, 200, 150));
        EXPECT_EQ(shapes(guide), c.drawn);

        // The colour of each state reaches the pixels: markers, and straight strokes a tenth along, where
        // no marker or label lies over them.
        const auto& drawn = guide.GetPrimitives();
        // Tells whether a pixel is free of markers and labels: more than 8 pixels from a marker's
        // centre in x or y, and outside a box that reaches from 2 pixels before a label's origin
        // to 20 beyond it.
        auto clear = [&](int x, int y) {
            for (const GVLGuidePrimitive& q : drawn)
                if ((q.kind == GVLGuidePrimitive::Marker && std::abs(q.x1 - x) <= 8 &&
                     std::abs(q.y1 - y) <= 8) ||
                    (q.kind == GVLGuidePrimitive::Label && x >= q.x1 - 2 && x <= q.x1 + 20 && y >= q.y1 - 2 &&
                     y <= q.y1 + 20))
                    return false;
            return true;
        };
        int strokes = 0;
        for (const GVLGuidePrimitive& p : drawn) {
            const COLORREF colour = guide.GetTextColor(p.state);
            if (p.kind == GVLGuidePrimitive::Marker) {
                EXPECT_TRUE(memory.MostlyIn(p.x1, p.y1, 4, colour)) << describe(p);
            } else if (p.kind == GVLGuidePrimitive::Line && (p.x1 == p.x2 || p.y1 == p.y2)) {
                // From (39, 120) to (161, 120) this is x = 39 + 122 / 10 = 51. The signed
                // difference also handles lines drawn from right to left or upwards.
                const int x = p.x1 + (p.x2 - p.x1) / 10, y = p.y1 + (p.y2 - p.y1) / 10;
                if (clear(x, y)) {
                    ++strokes;
                    EXPECT_TRUE(memory.Near(x, y, colour)) << describe(p);
                }
            }
        }
        // Keeps the pixel check from passing without testing anything. Three of the four sides are
        // demanded, since the markers and labels of the current side may cover its sample point.
        if (c.kind == GEOBJECT_RECTANGLE && !c.drawn.empty())
            EXPECT_GE(strokes, 3);
        // The device context belongs to the MemoryDc; without the detach the CDC destructor would
        // delete it as well.
        dc.Detach();
    }
}

TEST(MeasureGuide, LabelsSitBelowLeftOfTheirMarkersInTheirState)
{
    GuideMeasure measure(0, 0, 1);
    CGVLMeasureGuide guide;
    guide.SetMeasure(&measure);
    // The list of primitives is filled without a device context too, so positions can be checked
    // without drawing.
    guide.DrawCircle(nullptr, 0, 0, 200, 150);
    std::vector<std::string> labels;
    for (const GVLGuidePrimitive& p : guide.GetPrimitives())
        if (p.kind == GVLGuidePrimitive::Label)
            labels.push_back(describe(p));
    // Each label starts 6 pixels left of and 6 below its marker, so the marker at (100, 15) has p0
    // at (94, 21). With one point taken the states are 0, 1 and 2, the same as those of the
    // markers.
    EXPECT_EQ(labels, (std::vector<std::string>{"T p0 94,21 0", "T p1 43,111 1", "T p2 145,111 2"}));
    // Rows of points number from p0 on every side.
    GuideMeasure rectangle(2, 2, 0);
    guide.SetMeasure(&rectangle);
    guide.DrawRectangle(nullptr, 0, 0, 200, 150);
    labels.clear();
    for (const GVLGuidePrimitive& p : guide.GetPrimitives())
        if (p.kind == GVLGuidePrimitive::Label)
            labels.push_back(describe(p));
    EXPECT_EQ(labels, (std::vector<std::string>{"T p0 114,36 1", "T p1 74,36 2"}));
}

TEST(MeasureGuide, WithoutAMeasureNothingIsDrawnAndANullMeasureKeepsThePrevious)
{
    CGVLMeasureGuide guide;
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13}) {
        guide.DrawKind(nullptr, kind, 0, 0, 200, 150);
        EXPECT_TRUE(guide.GetPrimitives().empty()) << kind;
    }
    GuideMeasure measure(0, 0, 0);
    guide.SetMeasure(&measure);
    // Passing null is ignored rather than clearing the measure, so a guide that has had a measure
    // once keeps one.
    guide.SetMeasure(nullptr);
    EXPECT_EQ(guide.GetMeasure(), &measure);
    // A measure is set by now, so the refusal comes from the kind, which has no picture.
    EXPECT_FALSE(guide.DrawKind(nullptr, GEOBJECT_PLANE, 0, 0, 200, 150));
    EXPECT_FALSE(CGVLMeasureGuide::HasPicture(GEOBJECT_DISTANCE));
}

// The guide window's click test over the shape of the last picture.
TEST(MeasureGuide, ClicksOnTheRectangleAndSlotPicturesGiveSteps)
{
    lqtest::TestApp();
    CGVLObserverGuideDlg dialog;
    GuideMeasure measure(0, 1, 0);
    dialog.GetGuide().SetMeasure(&measure);
    // The click test needs both parts: the kind selects which rules apply, and the last drawing
    // supplies the shape they are applied to.
    dialog.SetGuideKind(GEOBJECT_RECTANGLE);
    dialog.GetGuide().DrawRectangle(nullptr, 0, 0, 200, 150); // shape (40, 30, 160, 120)
    // The band around a side is not symmetric: 3 pixels before the line still hits (y 117 for the
    // bottom at 120), while 3 beyond it misses (y 123). Where two bands overlap in a corner the
    // lower step wins, so (159, 119) gives 0 and not 1.
    const struct
    {
        int x, y, step;
    } rectangle[] = {
        {100, 120, 0}, {100, 117, 0}, {100, 123, -1}, {160, 75, 1},  {157, 75, 1},
        {100, 30, 2},  {40, 75, 3},   {37, 75, 3},    {100, 75, -1}, // inside
        {159, 119, 0}, // bottom and right: the bottom comes first
        {158, 31, 1},  // right and top
        {41, 31, 2},   // top and left
    };
    for (const auto& c : rectangle)
        EXPECT_EQ(dialog.HitTestStep(c.x, c.y), c.step) << c.x << "," << c.y;

    dialog.SetGuideKind(GEOBJECT_SLOT);
    dialog.GetGuide().DrawSlot(nullptr, 0, 0, 200, 150); // shape (67, 42, 133, 108), h 33
    // The arcs are hit at their outer edge, h beyond the straight part: 133 + 33 = 166 on the
    // right and 67 - 33 = 34 on the left. (150, 75) lies inside the right arc but away from its
    // edge, so it hits nothing.
    const struct
    {
        int x, y, step;
    } slot[] = {
        {100, 108, 0}, {100, 42, 2}, {166, 75, 1},  {164, 75, 1},
        {169, 75, -1}, {34, 75, 3},  {100, 75, -1}, {150, 75, -1},
    };
    for (const auto& c : slot)
        EXPECT_EQ(dialog.HitTestStep(c.x, c.y), c.step) << c.x << "," << c.y;

    // The slot's shape is still the last one drawn, and this point gave step 0 just before. The -1
    // therefore comes from the kind alone: a circle has no sides to click.
    dialog.SetGuideKind(GEOBJECT_CIRCLE);
    EXPECT_EQ(dialog.HitTestStep(100, 108), -1);
}

} // namespace
