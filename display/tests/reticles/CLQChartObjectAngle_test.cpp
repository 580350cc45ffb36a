/*
 * Checks the angle chart, which draws Vs through the centre of the display, by the line segments
 * and label path it produces. A test sets the angle record first and then creates the chart
 * object, since the segments come from the record. An angle theta gives two lines at 90 - theta/2
 * and 90 + theta/2 degrees, so a V is centred on the vertical axis. The helper reduces the
 * segments to sorted directions, which makes the checks independent of drawing order and of which
 * end a line starts from.
 */
#include <lqdisplay/CLQChartObjectAngle.h>

#include "ChartTestFixture.h"

#include <lqdisplay/CLQGraphicObjectDrawUtil.h>

#include <algorithm>
#include <cmath>

using namespace charttest;

namespace {

using ChartAngle = ChartOnDisplay;

// The directions of the lines through the centre other than the axes, in [0, 180).
std::vector<float> directions(CLQChartObjectBase* o)
{
    std::vector<float> out;
    for (const Segment& s : Segments(o)) {
        // The two axes are left out here, and the tests count them separately.
        if (Vertical(s) || Horizontal(s))
            continue;
        float d = static_cast<float>(std::atan2(s.y1 - s.y0, s.x1 - s.x0) * 180.0 / M_PI);
        // atan2 also gives negative angles for a line drawn the other way round. Adding 180 folds
        // both ways into one: -45 becomes 135.
        if (d < 0.0f)
            d += 180.0f;
        // Rounded to hundredths, so that the results can be compared exactly with values such as
        // 22.5.
        out.push_back(std::round(d * 100.0f) / 100.0f);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST_F(ChartAngle, UniformAnglesGiveOneVPerMultipleBelow180)
{
    struct Case
    {
        CLQDMS angle;
        std::vector<float> directions;
    };
    // For 45 degrees the multiples below 180 are 45, 90 and 135, and they give 67.5 and 112.5, 45
    // and 135, 22.5 and 157.5. At 180 no multiple lies below the limit, and zero or a negative
    // angle has none to offer, so just the axes remain.
    const Case cases[] = {
        {CLQDMS(45, 0, 0), {22.5f, 45.0f, 67.5f, 112.5f, 135.0f, 157.5f}},
        {CLQDMS(60, 0, 0), {30.0f, 60.0f, 120.0f, 150.0f}},
        {CLQDMS(90, 0, 0), {45.0f, 135.0f}},
        {CLQDMS(180, 0, 0), {}},
        {CLQDMS(0, 0, 0), {}},
        {CLQDMS(-30, 0, 0), {}},
    };
    for (const Case& c : cases) {
        Record<CLQChartAngleData>(LQGUID_CHART_ANGLE, LQCT_ANGLE)->SetAngle(c.angle);
        CLQChartObjectBase* angle = Create(LQGUID_CHART_ANGLE);
        EXPECT_EQ(directions(angle), c.directions) << c.angle.GetDMS(1).GetString();
        // A V adds two segments: 45 degrees gives 6 + 2 = 8.
        EXPECT_EQ(Segments(angle).size(), c.directions.size() + 2) << "and the two axes";
    }
}

TEST_F(ChartAngle, ATinyAngleDrawsAtMostAThousandVs)
{
    Record<CLQChartAngleData>(LQGUID_CHART_ANGLE, LQCT_ANGLE)->SetAngle(CLQDMS(1)); // one second
    // One second would give 647999 multiples below 180 degrees. The limit of 1000 Vs leaves 2000
    // lines and the two axes.
    EXPECT_EQ(Segments(Create(LQGUID_CHART_ANGLE)).size(), 2000u + 2u);
    Record<CLQChartAngleData>(LQGUID_CHART_ANGLE, LQCT_ANGLE)->SetAngle(CLQDMS(0.0001));
    EXPECT_LE(Segments(Create(LQGUID_CHART_ANGLE)).size(), 2002u);
}

TEST_F(ChartAngle, CustomAnglesInTheirOrderAndNoneForAnotherUse)
{
    auto* record = Record<CLQChartAngleData>(LQGUID_CHART_ANGLE, LQCT_ANGLE);
    record->AddAngle(CLQDMS(100, 0, 0));
    record->AddAngle(CLQDMS(30, 0, 0));
    record->SetChartUse(LQCU_CUSTOM);
    // 100 degrees gives 90 - 50 = 40 and 140, and 30 degrees gives 90 - 15 = 75 and 105.
    EXPECT_EQ(directions(Create(LQGUID_CHART_ANGLE)), (std::vector<float>{40.0f, 75.0f, 105.0f, 140.0f}));
    record->SetChartUse(static_cast<LQChartUse>(7));
    // A use that is neither uniform nor custom draws nothing, not even the axes.
    EXPECT_EQ(Segments(Create(LQGUID_CHART_ANGLE)).size(), 0u);
}

TEST_F(ChartAngle, TheDefaultRecordLabelsItsVsInDegreeText)
{
    CLQChartObjectBase* angle = Create(LQGUID_CHART_ANGLE);
    // The labels the Vs at 45, 90 and 135 degrees must carry, laid out as the kind lays them out.
    const auto* style = static_cast<CLQChartObjectBaseProperty*>(angle->GetObjectProperty());
    LOGFONTA font = const_cast<CLQChartObjectBaseProperty*>(style)->GetLogFont();
    Gdiplus::GraphicsPath expected;
    // The circle has a radius of 142.5 around the centre (200, 150).
    const float radius = 0.475f * 300.0f;
    for (const char* text : {"45", "90", "135"}) {
        // phi is the direction of one arm and 180 - phi that of the other: for 45 degrees they are
        // 67.5 and 112.5.
        const float theta = static_cast<float>(std::atof(text)), phi = 90.0f - theta / 2.0f;
        const LQSizeF bound = CLQGraphicObjectDrawUtil::GetStringBound(text, font);
        // The extra 100 gives the text room. It does not shift the label, because the text is
        // aligned to the edge of the rectangle that touches the point on the circle.
        const float w = bound.Width + 100.0f, h = bound.Height;
        auto onCircle = [&](float degrees) {
            const double r = degrees * M_PI / 180.0;
            return LQPointF(static_cast<float>(200.0 + radius * std::cos(r)),
                            static_cast<float>(150.0 + radius * std::sin(r)));
        };
        // For 45 degrees a lies near x = 254.5 and b near 145.5. The first label ends at a and the
        // second starts at b.
        const LQPointF a = onCircle(phi), b = onCircle(180.0f - phi);
        Gdiplus::GraphicsPath left, right;
        CLQGraphicObjectDrawUtil::GetStringPath(left, text, LQRectF(a.X - w, a.Y, w, h), font,
                                                LQALIGN_RIGHT | LQALIGN_VCENTER, 1.0f, 0.0f, LQPointF());
        CLQGraphicObjectDrawUtil::GetStringPath(right, text, LQRectF(b.X, b.Y, w, h), font,
                                                LQALIGN_LEFT | LQALIGN_VCENTER, 1.0f, 0.0f, LQPointF());
        expected.AddPath(&left, FALSE);
        expected.AddPath(&right, FALSE);
    }
    Gdiplus::RectF want, got;
    expected.GetBounds(&want);
    Text(angle)->GetBounds(&got);
    // An equal point count stands for the same glyphs and equal bounds for the same place, so the
    // paths need not be compared point by point. The tolerance absorbs float rounding.
    EXPECT_EQ(Text(angle)->GetPointCount(), expected.GetPointCount());
    EXPECT_NEAR(got.X, want.X, 1e-3);
    EXPECT_NEAR(got.Y, want.Y, 1e-3);
    EXPECT_NEAR(got.Width, want.Width, 1e-3);
    EXPECT_NEAR(got.Height, want.Height, 1e-3);
}
