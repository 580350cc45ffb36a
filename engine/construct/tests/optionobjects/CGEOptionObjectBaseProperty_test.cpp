// The preview styles: the base palette and the multi-point style's order colours.
#include <gaugeengine/CGEOptionObjectBaseProperty.h>

#include <gaugeengine/CGEOptionObjectMultiPointsProperty.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

Gdiplus::ARGB argbOf(const Gdiplus::Pen* pen)
{
    Gdiplus::Color c;
    pen->GetColor(&c);
    return c.GetValue();
}

TEST(OptionObjectStyle, PalettePensAndBrushes)
{
    CGEOptionObjectBaseProperty style;
    struct Case
    {
        Gdiplus::Pen* pen;
        Gdiplus::ARGB color;
        float width;
    };
    const Case cases[] = {
        {style.GetGuidePen(), 0x800000FFu, 2.0f},    {style.GetInputPen(), 0xFF404040u, 2.0f},
        {style.GetInputPen2(), 0x4D404040u, 2.0f},   {style.GetInputPen3(), 0xFF404040u, 1.0f},
        {style.GetResultPen(), 0xFFFF0000u, 2.0f},   {style.GetResultPen2(), 0xFFFF0000u, 2.0f},
        {style.GetSelectedPen(), 0xFF000000u, 2.0f},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.pen, nullptr);
        EXPECT_EQ(argbOf(c.pen), c.color);
        EXPECT_EQ(c.pen->GetWidth(), c.width);
    }
    // The guide's dash style 2: two on, two off.
    Gdiplus::REAL dash[2] = {0, 0};
    ASSERT_EQ(style.GetGuidePen()->GetDashPatternCount(), 2);
    style.GetGuidePen()->GetDashPattern(dash, 2);
    EXPECT_EQ(dash[0], 2.0f);
    EXPECT_EQ(dash[1], 2.0f);
    EXPECT_EQ(style.GetInputPen()->GetDashPatternCount(), 0);
    for (Gdiplus::Brush* brush :
         {style.GetGuideBrush(), style.GetInputBrush(), style.GetResultBrush(), style.GetSelectedBrush()})
        EXPECT_NE(dynamic_cast<Gdiplus::SolidBrush*>(brush), nullptr);
    Gdiplus::Color selected;
    static_cast<Gdiplus::SolidBrush*>(style.GetSelectedBrush())->GetColor(&selected);
    EXPECT_EQ(selected.GetValue(), 0xFF00FF00u);
}

TEST(OptionObjectStyle, MadeOnceReleasedOnAssignment)
{
    CGEOptionObjectBaseProperty style, other;
    other.SetFontSize(14);
    Gdiplus::Pen* guide = style.GetGuidePen();
    Gdiplus::Brush* brush = style.GetResultBrush();
    EXPECT_EQ(style.GetGuidePen(), guide);
    EXPECT_EQ(style.GetResultBrush(), brush);
    // An assignment takes the text style and releases the pens: the next request makes a new one (a
    // released pen is never handed out again, which the address alone cannot show).
    style = other;
    EXPECT_EQ(style.GetFontSize(), 14);
    Gdiplus::Pen* again = style.GetGuidePen();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(argbOf(again), 0x800000FFu);
    std::unique_ptr<CLQGraphicObjectBaseProperty> clone(style.GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectBaseProperty*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetGuidePen(), style.GetGuidePen());
    EXPECT_EQ(copy->GetFontSize(), 14);
    style.RemoveAll();
    EXPECT_EQ(argbOf(style.GetSelectedPen()), 0xFF000000u);
}

TEST(OptionObjectStyle, OrderColoursAndTheirRange)
{
    CGEOptionObjectMultiPointsProperty style;
    const unsigned long colors[] = {0x583985, 0x854439, 0x397185, 0x398541};
    const Gdiplus::ARGB argb[] = {0xFF853958u, 0xFF394485u, 0xFF857139u, 0xFF418539u};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(style.GetOrderColor(i), colors[i]);
        ASSERT_NE(style.GetOrderPen(i), nullptr);
        EXPECT_EQ(argbOf(style.GetOrderPen(i)), argb[i]);
        EXPECT_EQ(style.GetOrderPen(i)->GetWidth(), 1.0f);
        EXPECT_EQ(style.GetOrderPen(i), style.GetOrderPen(i));
        Gdiplus::Color fill;
        auto* brush = dynamic_cast<Gdiplus::SolidBrush*>(style.GetOrderBrush(i));
        ASSERT_NE(brush, nullptr);
        brush->GetColor(&fill);
        EXPECT_EQ(fill.GetValue(), argb[i]);
    }
    // Outside 0 to 3: no pen or brush, colour 0, a set is ignored.
    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(style.GetOrderPen(bad), nullptr);
        EXPECT_EQ(style.GetOrderBrush(bad), nullptr);
        EXPECT_EQ(style.GetOrderColor(bad), 0u);
        style.SetOrderColor(0x123456, bad, 1);
    }
    // A set with the flag makes the pen at once in the new colour.
    style.SetOrderColor(0x0000FF, 2, 1);
    EXPECT_EQ(argbOf(style.GetOrderPen(2)), 0xFFFF0000u);
    // A clone hands out all four.
    std::unique_ptr<CLQGraphicObjectBaseProperty> clone(style.GetClone());
    auto* copy = dynamic_cast<CGEOptionObjectMultiPointsProperty*>(clone.get());
    ASSERT_NE(copy, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(copy->GetOrderPen(i), nullptr);
        EXPECT_NE(copy->GetOrderBrush(i), nullptr);
    }
}

} // namespace
