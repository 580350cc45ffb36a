/*
 * Checks the arrow, dash and line weight buttons, their popups and the static label in two ways.
 * Drawing is tested by painting a control into a memory bitmap and reading its pixels back. Stored
 * state is tested by sending a control through an archive or a property store into a second
 * control that began with other values. The archive and store tests need no application object,
 * while the drawing tests start one first.
 */
#include <lquiex/CLQControlButtonArrowStyle.h>

#include <lquiex/CLQArrowStylePopup.h>
#include <lquiex/CLQControlButtonDashStyle.h>
#include <lquiex/CLQControlButtonLineWeight.h>
#include <lquiex/CLQControlStatic.h>
#include <lquiex/CLQDashStylePopup.h>
#include <lquiex/CLQLineWeightPopup.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gdi/GdiObjects.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>
#include <gdi/Text.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The first and last black pixel of the control's middle row; {-1, -1} for none.
std::pair<int, int> BlackRun(LQUiControl& control, int width = 110)
{
    // The bitmap is 20 pixels wider than the control, which leaves 10 on each side, so a line that
    // runs out of its rectangle is seen and not clipped.
    MemoryDc mem(width + 20, 30);
    const RECT all{0, 0, width + 20, 30};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(mem.dc, &all, white);
    DeleteObject(white);
    // The rectangle spans rows 5 to 21, which puts its middle at row 13, the row scanned below.
    control.SetRect(CRect(10, 5, 10 + width, 21));
    control.Draw(mem.dc);
    int first = -1, last = -1;
    for (int x = 0; x < width + 20; ++x)
        if (mem.At(x, 13) == 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

} // namespace

TEST(CLQControlButtonArrowStyle, TheSampleLineLeavesRoomForTheCap)
{
    lqtest::TestApp();
    struct Case
    {
        // Kept as a plain number so that the failure text can print it.
        unsigned style;
        int left, right;
    };
    // Insets from the rectangle (10..120): the flat line runs left + 3 to right - 4.
    for (const Case& c :
         {Case{LQAS_START_FLAT, 3, 4}, Case{LQAS_END_FLAT, 3, 4}, Case{LQAS_START_ROUND, 7, 3},
          Case{LQAS_END_SQUARE, 3, 8}, Case{LQAS_END_ARROW_NF, 3, 5}}) {
        CLQControlButtonArrowStyle button(static_cast<LQArrowStyle>(c.style));
        int x1 = 0, x2 = 0;
        ASSERT_TRUE(
            CLQControlButtonArrowStyle::GetLineEnds(button.GetArrowStyle(), CRect(10, 5, 120, 21), &x1, &x2));
        // For LQAS_START_ROUND this gives 10 + 7 = 17 and 120 - 3 = 117; for LQAS_END_SQUARE it
        // gives 13 and 112.
        EXPECT_EQ(x1, 10 + c.left) << c.style;
        EXPECT_EQ(x2, 120 - c.right) << c.style;
        const auto run = BlackRun(button);
        // Caps may reach past the line ends, but not past the control's rectangle.
        EXPECT_GE(run.first, 10) << c.style;
        EXPECT_LE(run.second, 120) << c.style;
        if (c.style == LQAS_START_FLAT) {
            EXPECT_EQ(run.first, 13);
            // One pixel of slack, since a GDI line may leave out its end point.
            EXPECT_NEAR(run.second, 116, 1);
        }
    }
    // Values that join a start and an end style, and LQAS_START_ARROW_LINE, have no sample line,
    // so the row stays white.
    for (unsigned combined : {0x10001u, LQAS_START_ARROW | LQAS_END_ROUND, unsigned(LQAS_START_ARROW_LINE)}) {
        CLQControlButtonArrowStyle button(static_cast<LQArrowStyle>(combined));
        EXPECT_EQ(BlackRun(button), std::pair(-1, -1)) << combined;
    }
}

TEST(CLQControlButtonLineWeight, TextThenALineEightPixelsOn)
{
    lqtest::TestApp();
    CLQControlButtonLineWeight button(0.5f, TRUE);
    MemoryDc mem(150, 30);
    button.SetRect(CRect(0, 0, 130, 30));
    SIZE extent{0, 0};
    // The text is measured in the same device context, so the expected start follows whatever font
    // is selected there. A weight of 0.5 is shown with two decimals.
    GetTextExtentPoint32A(mem.dc, "0.50", 4, &extent);
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(button.GetLineStart(mem.dc), extent.cx + 8);
    CLQControlButtonLineWeight plain(2.0f, FALSE);
    plain.SetRect(CRect(0, 0, 130, 30));
    // Without text the line starts at a fixed inset of 3.
    EXPECT_EQ(plain.GetLineStart(mem.dc), 3);
    EXPECT_EQ(plain.GetSize(mem.dc).cx, 130);
    EXPECT_GE(plain.GetSize(mem.dc).cy, 16);
}

TEST(CLQControlButtonArrowStyle, ArchivesHoldExactlyTheValuesInOrder)
{
    CLQControlButtonArrowStyle arrow;
    LQUiArchive out;
    arrow.Serialize(out);
    // Two little-endian 32-bit values, the style 0x00010001 and then the width 0x6E, which is 110.
    EXPECT_EQ(out.Bytes(), (std::vector<BYTE>{0x01, 0x00, 0x01, 0x00, 0x6E, 0x00, 0x00, 0x00}));

    CLQControlButtonLineWeight weight(2.5f, FALSE);
    weight.SetWidth(90);
    LQUiArchive stored;
    weight.Serialize(stored);
    // Four bytes each for the weight, the text flag and the width.
    ASSERT_EQ(stored.Bytes().size(), 12u);
    CLQControlButtonLineWeight back;
    LQUiArchive in(stored.Bytes());
    back.Serialize(in);
    EXPECT_EQ(back.GetLineWeight(), 2.5f);
    EXPECT_FALSE(back.IsDrawText());
    EXPECT_EQ(back.GetWidth(), 90);
    // A cut stream changes nothing.
    CLQControlButtonDashStyle dash(static_cast<LQDashStyle>(3));
    // The five bytes hold a complete style of 2 but just one byte of the width. The style must not
    // be taken over on its own, so the control may change only after both reads succeed.
    LQUiArchive cut(std::vector<BYTE>{0x02, 0x00, 0x00, 0x00, 0x05});
    dash.Serialize(cut);
    EXPECT_TRUE(cut.Failed());
    EXPECT_EQ(dash.GetDashStyle(), 3);
    EXPECT_EQ(dash.GetWidth(), 110);
}

TEST(CLQControlButtonArrowStyle, SavedPropertiesComeBackAndMissingOnesTakeTheirDefaults)
{
    LQUiMemoryPropExchange saved(false);
    CLQControlButtonArrowStyle arrow(LQAS_END_ARROW);
    arrow.SetWidth(70);
    CLQControlButtonDashStyle dash(static_cast<LQDashStyle>(2));
    CLQControlButtonLineWeight weight(0.25f, FALSE);
    weight.SetWidth(99);
    arrow.DoPropExchange(&saved);
    dash.DoPropExchange(&saved);
    weight.DoPropExchange(&saved);
    // The weight is stored as text, not as a floating point value.
    EXPECT_TRUE(std::holds_alternative<CString>(saved.Values()["LineWeight_Weight"]));
    // The same store now hands its values back instead of collecting them.
    saved.SetLoading(true);
    // The receivers start with values that differ from the saved ones, so a match can come only
    // from the store.
    CLQControlButtonArrowStyle arrowBack(LQAS_START_ROUND);
    CLQControlButtonDashStyle dashBack;
    CLQControlButtonLineWeight weightBack(3.0f, TRUE);
    arrowBack.DoPropExchange(&saved);
    dashBack.DoPropExchange(&saved);
    weightBack.DoPropExchange(&saved);
    EXPECT_EQ(arrowBack.GetArrowStyle(), LQAS_END_ARROW);
    EXPECT_EQ(arrowBack.GetWidth(), 70);
    EXPECT_EQ(dashBack.GetDashStyle(), 2);
    EXPECT_EQ(weightBack.GetLineWeight(), 0.25f);
    EXPECT_FALSE(weightBack.IsDrawText());
    EXPECT_EQ(weightBack.GetWidth(), 99);

    // The three controls still hold loaded values such as width 70 and weight 0.25, so this shows
    // that a missing entry resets a value instead of keeping it.
    LQUiMemoryPropExchange empty(true);
    arrowBack.DoPropExchange(&empty);
    dashBack.DoPropExchange(&empty);
    weightBack.DoPropExchange(&empty);
    EXPECT_EQ(arrowBack.GetArrowStyle(), LQAS_DEFAULT);
    EXPECT_EQ(arrowBack.GetWidth(), 110);
    EXPECT_EQ(dashBack.GetDashStyle(), 0);
    EXPECT_EQ(dashBack.GetWidth(), 110);
    EXPECT_EQ(weightBack.GetLineWeight(), 1.0f);
    EXPECT_TRUE(weightBack.IsDrawText());
    EXPECT_EQ(weightBack.GetWidth(), 130);
}

TEST(CLQArrowStylePopup, ClonesAreTheirOwnClassWithTheValue)
{
    CLQArrowStylePopup arrows;
    EXPECT_EQ(arrows.GetArrowStyle(), LQAS_START_FLAT);
    EXPECT_EQ(arrows.GetType(), LQUI_CONTROL_BUTTONPOPUP);
    arrows.SetArrowStyle(LQAS_END_DIAMOND);
    arrows.SetArrowStyle(LQAS_END_DIAMOND);
    std::unique_ptr<LQUiControl> copy(arrows.Clone(TRUE));
    // The cast fails if Clone built a base class object, which would lose the arrow style.
    auto* same = dynamic_cast<CLQArrowStylePopup*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetArrowStyle(), LQAS_END_DIAMOND);
    CLQLineWeightPopup weights;
    EXPECT_EQ(weights.GetLineWeight(), 1.0f);
    CLQDashStylePopup dashes;
    EXPECT_EQ(dashes.GetDashStyle(), 0);
    // Saved bars come back by class name.
    const CRuntimeClass* cls = CRuntimeClass::FromName("CLQControlButtonLineWeight");
    ASSERT_NE(cls, nullptr);
    // CreateObject hands over a new object that the caller must delete.
    std::unique_ptr<CObject> made(cls->CreateObject());
    EXPECT_NE(dynamic_cast<CLQControlButtonLineWeight*>(made.get()), nullptr);
}

TEST(CLQControlStatic, AtLeast22AcrossTheBarAndEmbossedWhenDisabled)
{
    lqtest::TestApp();
    CLQControlStatic label;
    label.SetCaption("Width");
    MemoryDc mem(80, 30);
    SIZE text{0, 0};
    GetTextExtentPoint32A(mem.dc, "Width", 5, &text);
    EXPECT_EQ(label.GetSize(mem.dc), CSize(text.cx, std::max<int>(22, text.cy)));
    label.SetVerticalBar(TRUE);
    // In a vertical bar the minimum of 22 applies to the horizontal extent: a text 13 high still
    // gives 22.
    EXPECT_EQ(label.GetSize(mem.dc).cx, std::max<int>(22, text.cy));
    label.SetVerticalBar(FALSE);
    label.SetRect(CRect(0, 0, 80, 30));
    // The darkest and the lightest pixel of the label.
    auto extremes = [&](BOOL enabled) {
        MemoryDc dc(80, 30);
        label.SetEnabled(enabled);
        label.Draw(dc.dc);
        // Starts at the opposite ends of the range, so the first pixel sets both values.
        std::pair<int, int> n{255, 0};
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x) {
                const int v = qGray(static_cast<QRgb>(dc.At(x, y)));
                n = {std::min(n.first, v), std::max(n.second, v)};
            }
        return n;
    };
    const COLORREF gray = GetSysColor(COLOR_GRAYTEXT), light = GetSysColor(COLOR_3DHIGHLIGHT);
    const auto enabled = extremes(TRUE), disabled = extremes(FALSE);
    // Disabled: gray text, nothing as dark as the enabled text, and the highlight copy beside it.
    EXPECT_LT(enabled.first, disabled.first);
    EXPECT_NEAR(disabled.first, qGray(GetRValue(gray), GetGValue(gray), GetBValue(gray)), 8);
    // The highlight is lighter than anything the enabled label draws, so it must come from the
    // second copy of the text.
    EXPECT_GT(disabled.second, enabled.second);
    EXPECT_EQ(disabled.second, qGray(GetRValue(light), GetGValue(light), GetBValue(light)));
}
