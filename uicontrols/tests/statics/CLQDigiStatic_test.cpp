/*
 * Drives a segment-display control through text, style, colour and size changes and checks what it
 * derives from them: characters, lit bits, widths, scale, pen colour and pixels. The fixture
 * rebuilds parent and control before each test, but inside one test the control keeps its style
 * and number format, so table rows that need a known style set it themselves. Pixel checks paint
 * into an off-screen image, so they depend on the control's own drawing and not on a shown window.
 */
#include <lquiex/CLQDigiStatic.h>

#include <lquiex/CLQDigiChar14.h>
#include <lquiex/CLQDigiChar7.h>
#include <lquiex/CLQDigiCharColon.h>

#include <testsupport/TestApp.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

class DigiStatic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The control gets 83 rows because that is the unscaled character height: the scale for
        // "88" at 400 x 83 is exactly 1.0, which lets pixel checks use unscaled segment
        // coordinates.
        ASSERT_TRUE(m_parent.Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 500, 200}, nullptr, 0));
        ASSERT_TRUE(m_digi.Create("ab1", WS_VISIBLE, RECT{0, 0, 400, 83}, &m_parent, 7));
    }
    // Kinds of the shown characters: '7', 'E' (fourteen) or '.', and their lit bits.
    std::string Kinds()
    {
        std::string kinds;
        // The kind is read from the segment count. A count other than 7 or 14 gives '.', so a
        // decimal point and a colon look the same here.
        for (const CLQDigiChar& c : m_digi.GetChars())
            kinds += c.GetSegmentCount() == 7 ? '7' : c.GetSegmentCount() == 14 ? 'E' : '.';
        return kinds;
    }
    QImage Render(BOOL cached)
    {
        // A new QImage has uninitialised pixels, so two renders can compare equal only if Paint
        // fills the whole rectangle.
        QImage image(400, 83, QImage::Format_RGB32);
        QPainter painter(&image);
        m_digi.SetOutlineCache(cached);
        m_digi.Paint(painter, image.rect());
        return image;
    }

    // Members are constructed in declaration order, so the application object exists before the
    // widgets below it. Destruction runs in reverse: the control goes before its parent, which
    // therefore never tries to delete a member as its Qt child.
    struct App
    {
        App() { lqtest::TestApp(); }
    } m_app;
    CWnd m_parent;
    CLQDigiStatic m_digi;
};

} // namespace

TEST_F(DigiStatic, NumberFormatAndCharacterKinds)
{
    // A digit or letter is 49 wide and a point or colon 18: " 12.50" gives 5 * 49 + 18 = 263 and
    // "12:05" gives 4 * 49 + 18 = 214. With decimals set, the integer part is padded with blanks
    // to its places, a minus sign taking one of them, and the fraction is filled with zeros or
    // cut. Text without a point, or a format with 0 decimals, stays as given.
    const struct
    {
        int integer, decimals;
        const char* text;
        const char* shown;
        const char* kinds;
        int width;
    } cases[] = {
        {3, 2, "12.5", " 12.50", "777.77", 263},
        {3, 2, "-1.23456", " -1.23", "777.77", 263},
        {3, 2, "3", "3", "7", 49},
        {3, 0, "1.5", "1.5", "7.7", 116},
        {0, 0, "a-z#,", "A-Z#,", "E7E",
         147}, // letters in capitals and fourteen segments; # and , take no place
        {0, 0, "12:05", "12:05", "77.77", 214},
    };
    for (const auto& c : cases) {
        m_digi.SetDecimalPoint(c.integer, c.decimals);
        m_digi.SetText(c.text);
        EXPECT_EQ(Kinds(), c.kinds) << c.text;
        EXPECT_EQ(m_digi.GetText(), c.shown) << c.text;
        EXPECT_EQ(m_digi.GetTextWidth(), c.width) << c.text;
    }
    ASSERT_TRUE(m_digi.ModifyDigiStyle(0, LQDIGI_14SEGMENT));
    m_digi.SetText("-8");
    EXPECT_EQ(Kinds(), "EE");
    // The 8 combines the outer ring of '0', 0x3F00, with the middle bars of '-', 0x00C0.
    EXPECT_EQ(m_digi.GetChars()[1].GetBits(), 0x3FC0);
    // The first mask removes and the second adds. A flag named in both leaves the style unchanged,
    // so the call reports FALSE and the flag stays absent below.
    EXPECT_FALSE(m_digi.ModifyDigiStyle(LQDIGI_HIDE_OFF, LQDIGI_HIDE_OFF));
    EXPECT_EQ(m_digi.GetDigiStyle(), DWORD(LQDIGI_KEEP_ASPECT | LQDIGI_BORDER | LQDIGI_14SEGMENT));
}

TEST_F(DigiStatic, ANewControlShowsItsWindowTextInCapitals)
{
    EXPECT_EQ(Kinds(), "EE7");
    EXPECT_EQ(m_digi.GetText(), "AB1");
}

TEST_F(DigiStatic, SegmentBitsAndShapes)
{
    const struct
    {
        char ch;
        WORD seven;
        WORD fourteen;
    } cases[] = {{'0', 0x77, 0x3F00}, {'1', 0x24, 0x1800}, {'4', 0x2E, 0x19C0},
                 {'7', 0x25, 0x3800}, {'-', 0x08, 0x00C0}, {' ', 0x00, 0x0000}};
    for (const auto& c : cases) {
        // The style changes while the text stays, so the second bit check shows that a style
        // change alone rebuilds the characters.
        m_digi.ModifyDigiStyle(LQDIGI_14SEGMENT, 0);
        m_digi.SetText(CString(c.ch));
        EXPECT_EQ(m_digi.GetChars().at(0).GetBits(), c.seven) << c.ch;
        m_digi.ModifyDigiStyle(0, LQDIGI_14SEGMENT);
        EXPECT_EQ(m_digi.GetChars().at(0).GetBits(), c.fourteen) << c.ch;
    }
    CLQDigiChar7 seven;
    seven.DefineSegments(0x7F, 0);
    // Plain upper right is the vertical mirrored left-right; lower left mirrored top-bottom.
    EXPECT_EQ(seven.GetSegments()[2].GetPoints()[0].x, 44);
    EXPECT_EQ(seven.GetSegments()[4].GetPoints()[1].y, 42);
    CLQDigiCharColon dots;
    dots.DefineSegments(0x4, LQDIGI_SMOOTH | LQDIGI_HIDE_OFF);
    EXPECT_EQ(dots.GetWidth(), 18);
    EXPECT_TRUE(dots.IsHideOff());
    // Segment n is lit by bit n of the mask: 0x4 lights segment 2 and leaves 0 dark.
    EXPECT_TRUE(dots.IsLit(2));
    EXPECT_FALSE(dots.IsLit(0));
}

TEST_F(DigiStatic, KeepAspectScaleAndBlendedOutlines)
{
    // Two digits make 98 x 83 units. Keeping the aspect takes the smaller of 400 / 98 and 83 / 83,
    // so the scale is 1 and the text is centred at (400 - 98) / 2 = 151. Without it the width is
    // stretched to 400 / 98 and the offset falls to 0.
    m_digi.SetText("88");
    const CLQDigiStatic::Scale s = m_digi.GetScale(400, 83);
    EXPECT_DOUBLE_EQ(s.sx, 1.0);
    EXPECT_DOUBLE_EQ(s.sy, 1.0);
    EXPECT_DOUBLE_EQ(s.x, 151.0);
    m_digi.ModifyDigiStyle(LQDIGI_KEEP_ASPECT, 0);
    EXPECT_DOUBLE_EQ(m_digi.GetScale(400, 83).sx, 400.0 / 98);
    EXPECT_DOUBLE_EQ(m_digi.GetScale(400, 83).x, 0.0);
    m_digi.ModifyDigiStyle(0, LQDIGI_KEEP_ASPECT);

    EXPECT_EQ(m_digi.GetOffColor(), RGB(0, 20, 0));
    m_digi.SetColor(RGB(0, 20, 0), RGB(0, 255, 0));
    // With no border colour given, the pen is derived from the lit colour: three quarters of 255,
    // cut to 191.
    EXPECT_EQ(m_digi.GetOnPenColor(), RGB(0, 191, 0));
    const QImage image = Render(TRUE);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u);                // black background
    EXPECT_EQ(image.pixel(151 + 24, 41) & 0xFFFFFF, 0x00FF00u); // the lit middle bar of the first 8
    EXPECT_EQ(image.pixel(151 + 24, 11) & 0xFFFFFF, 0x00BF00u); // the top bar's lower outline
    m_digi.SetOnColor(RGB(0, 255, 0), FALSE, RGB(255, 0, 0));
    EXPECT_EQ(m_digi.GetOnPenColor(), RGB(255, 0, 0)); // an explicit border
    m_digi.SetOnColor(RGB(0, 255, 0), TRUE, RGB(255, 0, 0));
    EXPECT_EQ(m_digi.GetOnPenColor(), RGB(255, 0, 0)); // same colours: nothing is stored
}

TEST_F(DigiStatic, KeptOutlinesPaintTheSamePixels)
{
    const struct
    {
        DWORD style;
        const char* text;
    } cases[] = {{LQDIGI_SMOOTH | LQDIGI_KEEP_ASPECT | LQDIGI_BORDER, "-1234.567"},
                 {LQDIGI_SMOOTH | LQDIGI_14SEGMENT, "AZ-09:"},
                 {LQDIGI_HIDE_OFF | LQDIGI_BORDER, "8.8"}};
    for (const auto& c : cases) {
        // Clears each of the low eight flags the row does not name, so no row inherits a style
        // from the one before.
        m_digi.ModifyDigiStyle(0xFF & ~c.style, c.style);
        m_digi.SetText(c.text);
        // The uncached render comes first as the reference for both cached ones.
        const QImage fresh = Render(FALSE);
        EXPECT_EQ(Render(TRUE), fresh) << c.text;
        EXPECT_EQ(Render(TRUE), fresh) << c.text; // from the kept outlines
    }
}
