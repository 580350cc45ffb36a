/*
 * Draws single grid cells on a small offscreen page and reads the pixels back to check
 * backgrounds, text colours, focus frames, headings, images, sort arrows, text extents and
 * printing. Each page starts in one known paper colour, so a pixel that still has it shows that
 * nothing was drawn there. The cells belong to the fixture's grid, whose row 0 and column 0 are
 * headings, and the grid's switches also decide how a cell looks. Cell and grid settings last
 * through a whole test, so the tests set them again before each draw that depends on them.
 */
#include <lquiex/CLQGridCellBase.h>

#include "GridTestGrid.h"

#include <mfc/CDC.h>
#include <mfc/CImageList.h>

#include <gdi/SysColor.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The pixel value MemoryDc::At reports for a COLORREF.
DWORD px(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// px puts red in the high byte, so the fill with RGB(0x12, 0x34, 0x56) in Page reads back as this
// value.
constexpr DWORD kPaper = 0x123456; // what lies under a cell before it draws

// An offscreen page the cells draw on; printer() makes it answer as a printer with `colours` colours.
class Page : public CDC
{
public:
    Page(int w, int h) : m_image(w, h)
    {
        Attach(m_image.dc);
        const RECT all{0, 0, w, h};
        ::FillSolidRect(m_image.dc, &all, RGB(0x12, 0x34, 0x56));
    }
    // Lets go of the DC before m_image and the base class are destroyed, as the handle belongs to
    // m_image.
    ~Page() override { Detach(); }
    BOOL IsPrinting() const override { return m_printing; }
    int GetDeviceCaps(int index) const override
    {
        // Only the colour count is replaced, and only after Printer was called; other capabilities
        // still come from the real DC.
        return m_printing && index == NUMCOLORS ? m_colours : CDC::GetDeviceCaps(index);
    }
    void Printer(int colours)
    {
        m_printing = TRUE;
        m_colours = colours;
    }
    DWORD At(int x, int y) const { return m_image.At(x, y); }
    // Bounding box of the pixels of one colour.
    QRect Box(DWORD colour) const
    {
        // Starts as a null rectangle, which united ignores, so an empty result means that the
        // colour is nowhere on the page. The right and bottom of a QRect are the last pixels
        // inside it, not one past them.
        QRect box;
        const QImage image = GdiDCImage(m_image.dc);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(x, y) == colour)
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    }

private:
    MemoryDc m_image;
    BOOL m_printing = FALSE;
    int m_colours = -1;
};

LOGFONT sharpFont(LONG height = -12, LONG escapement = 0)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    // Without smoothing the glyph pixels have exactly the text colour, which Box needs because it
    // compares for equality.
    lf.lfQuality = NONANTIALIASED_QUALITY;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

class CellDraw : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
    TestGrid grid{3, 3, 1, 1};
    Page page{60, 30};
    // Leaves 5 pixels of paper on each side of the 60 by 30 page, so drawing outside the cell can
    // be seen. Right and bottom are exclusive: the last pixel inside is (54, 24).
    const CRect rect{5, 5, 55, 25};
};

TEST_F(CellDraw, BackgroundsByState)
{
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // The table shows which colour wins. The selection tint covers both the cell's own colour and
    // the tint of a bound cell, while a cell that is focused as well takes the system highlight.
    // An own back colour is painted even with erase FALSE, but the default white needs erase TRUE;
    // otherwise the paper stays.
    const struct
    {
        const char* name;
        DWORD state;
        COLORREF ownBack;
        BOOL erase;
        DWORD inside;
    } cases[] = {
        {"selected", GVIS_SELECTED, RGB(255, 0, 0), TRUE, px(0xEACAB6)},
        {"bound", GVIS_MEASURE, CLR_DEFAULT, FALSE, px(0x78F57D)},
        {"bound and selected", GVIS_MEASURE | GVIS_SELECTED, CLR_DEFAULT, TRUE, px(0xEACAB6)},
        {"own back", 0, RGB(255, 0, 0), FALSE, px(RGB(255, 0, 0))},
        {"default back", 0, CLR_DEFAULT, TRUE, px(RGB(255, 255, 255))},
        {"not erased", 0, CLR_DEFAULT, FALSE, kPaper},
        {"focused and selected", GVIS_FOCUSED | GVIS_SELECTED, CLR_DEFAULT, FALSE, px(highlight)},
        {"drop target", GVIS_DROPHILITED, RGB(0, 0, 255), FALSE, px(RGB(0, 0, 255))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page p(60, 30);
        CLQGridCell* cell = grid.Cell(1, 1);
        // All cases use the same cell, so state and back colour are both set each time, or the
        // case before would show through.
        cell->SetState(c.state);
        cell->SetBackClr(c.ownBack);
        EXPECT_TRUE(cell->Draw(&p, 1, 1, rect, c.erase));
        EXPECT_EQ(p.At(30, 15), c.inside);
        EXPECT_EQ(p.At(2, 2), kPaper);
    }
}

TEST_F(CellDraw, ErasingTakesOneMorePixelAndTheFocusFrameHasTheTextColour)
{
    CLQGridCell* cell = grid.Cell(1, 1);
    cell->SetBackClr(RGB(255, 0, 0));
    cell->Draw(&page, 1, 1, rect, TRUE);
    EXPECT_EQ(page.At(55, 25), px(RGB(255, 0, 0))); // widened right and bottom for the grid lines
    EXPECT_EQ(page.At(56, 26), kPaper);

    Page focused(60, 30);
    cell->SetState(GVIS_FOCUSED);
    cell->SetTextClr(RGB(0, 0, 255));
    cell->Draw(&focused, 1, 1, rect, TRUE);
    // These are the first and last pixels inside rect, so the frame lies within the cell and the
    // middle keeps the back colour.
    EXPECT_EQ(focused.At(5, 5), px(RGB(0, 0, 255)));
    EXPECT_EQ(focused.At(54, 24), px(RGB(0, 0, 255)));
    EXPECT_EQ(focused.At(30, 15), px(RGB(255, 0, 0)));

    // The cell keeps its focused state; only the grid's switch changes, and the corner goes back
    // to the back colour.
    grid.SetFrameFocusCell(FALSE);
    Page unframed(60, 30);
    cell->Draw(&unframed, 1, 1, rect, TRUE);
    EXPECT_EQ(unframed.At(5, 5), px(RGB(255, 0, 0)));
}

TEST_F(CellDraw, SelectedTextKeepsTheDcColourAndOthersTakeTheirOwn)
{
    const LOGFONT lf = sharpFont(-14);
    CLQGridCell* cell = grid.Cell(1, 1);
    cell->SetFont(&lf);
    cell->SetText("MMMM");
    cell->SetTextClr(RGB(255, 0, 0));
    cell->SetState(GVIS_SELECTED);
    // The DC has blue and the cell has red, so the colour of the glyphs tells which of the two was
    // used.
    page.SetTextColor(RGB(0, 0, 255));
    cell->Draw(&page, 1, 1, rect, TRUE);
    EXPECT_FALSE(page.Box(px(RGB(0, 0, 255))).isEmpty());
    EXPECT_TRUE(page.Box(px(RGB(255, 0, 0))).isEmpty());
    EXPECT_EQ(page.GetTextColor(), RGB(0, 0, 255)); // the DC's state comes back

    Page plain(60, 30);
    cell->SetState(0);
    cell->Draw(&plain, 1, 1, rect, TRUE);
    const QRect red = plain.Box(px(RGB(255, 0, 0)));
    ASSERT_FALSE(red.isEmpty());
    // The text may not start inside the left margin.
    EXPECT_GE(red.left(), rect.left + static_cast<int>(cell->GetMargin()));
    EXPECT_TRUE(rect.PtInRect(CPoint(red.right(), red.bottom())));
}

TEST_F(CellDraw, FixedCellsTrackTheFocusOnlyWhenAsked)
{
    // With the focus at (2, 2) the headings that can light up are (0, 2) and (2, 0).
    grid.SetFocus(CLQCellID(2, 2));
    const struct
    {
        int row, col;
        BOOL track;
        int lines;
        bool highlighted;
    } cases[] = {
        {0, 2, TRUE, GVL_BOTH, true},   // heading of the focus column
        {2, 0, TRUE, GVL_BOTH, true},   // heading of the focus row
        {0, 1, TRUE, GVL_BOTH, false},  // another column
        {0, 2, FALSE, GVL_BOTH, false}, // tracking off
        {0, 2, TRUE, GVL_NONE, false},  // no grid lines, no heading look
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " track " << c.track);
        grid.SetTrackFocusCell(c.track);
        grid.SetLines(c.lines);
        Page p(60, 30);
        EXPECT_TRUE(grid.Cell(c.row, c.col)->Draw(&p, c.row, c.col, rect, TRUE));
        // A heading stays grey unless tracking is on, grid lines are drawn and it stands in the
        // focus row or column. Cell (0, 1) fails the last condition, because the focus column is
        // 2.
        EXPECT_EQ(p.At(30, 15), c.highlighted ? px(0x6FC0FF) : px(RGB(192, 192, 192)));
        if (c.lines != GVL_NONE) {
            EXPECT_EQ(p.At(5, 10), px(GetSysColor(COLOR_3DHIGHLIGHT))); // raised: light left
            // x 55 is one past rect, so the dark edge lies in the extra column that erasing also
            // covers.
            EXPECT_EQ(p.At(55, 10), px(GetSysColor(COLOR_3DDKSHADOW))); // dark right
        }
    }
}

TEST_F(CellDraw, HiddenCellsAndMissingPieces)
{
    CLQGridCell* cell = grid.Cell(1, 1);
    cell->SetBackClr(RGB(255, 0, 0));
    cell->Show(FALSE);
    // Drawing a hidden cell counts as success though nothing is painted; FALSE is kept for a
    // missing DC, an empty rectangle or a cell without a grid, as below.
    EXPECT_TRUE(cell->Draw(&page, 1, 1, rect, TRUE));
    EXPECT_TRUE(cell->PrintCell(&page, 1, 1, rect));
    EXPECT_EQ(page.At(30, 15), kPaper);
    cell->SetMergeRange(CLQGridCellRange(1, 1, 2, 2)); // the hidden origin of a block draws
    EXPECT_TRUE(cell->Draw(&page, 1, 1, rect, TRUE));
    EXPECT_EQ(page.At(30, 15), px(RGB(255, 0, 0)));

    EXPECT_FALSE(cell->Draw(nullptr, 1, 1, rect, TRUE));
    // From 5 to 5 the width is 0; the print call below has a height of 0 instead.
    EXPECT_FALSE(cell->Draw(&page, 1, 1, CRect(5, 5, 5, 20), TRUE));
    EXPECT_FALSE(cell->PrintCell(&page, 1, 1, CRect(5, 5, 20, 5)));
    CLQGridCell orphan;
    EXPECT_FALSE(orphan.Draw(&page, 0, 0, rect, TRUE));
    EXPECT_FALSE(orphan.PrintCell(&page, 0, 0, rect));
}

TEST_F(CellDraw, ImagesTooTallAreLeftOutButTheTextStillMakesRoom)
{
    CImageList list;
    list.Create(8, 8, ILC_COLOR32, 0, 1);
    // At 8 pixels for each image the strip holds two, so index 1 exists and index 5, used below,
    // does not.
    QImage strip(16, 8, QImage::Format_ARGB32);
    strip.fill(qRgb(0, 200, 0));
    list.Add(strip);
    CImageList tall;
    // 40 pixels high against the 20 of rect, so this image does not fit the cell.
    tall.Create(8, 40, ILC_COLOR32, 0, 1);
    QImage high(16, 40, QImage::Format_ARGB32);
    high.fill(qRgb(0, 200, 0));
    tall.Add(high);

    const LOGFONT lf = sharpFont(-12);
    CLQGridCell* cell = grid.Cell(1, 1);
    cell->SetFont(&lf);
    cell->SetText("M");
    cell->SetTextClr(RGB(255, 0, 0));
    cell->SetImage(1);
    const int margin = static_cast<int>(cell->GetMargin());
    for (CImageList* l : {&list, &tall}) {
        grid.SetImageList(l);
        Page p(60, 30);
        cell->Draw(&p, 1, 1, rect, TRUE);
        // The green of 200 is 0xC8 in the middle byte.
        const QRect image = p.Box(0x00C800);
        if (l == &list) {
            EXPECT_EQ(image, QRect(rect.left + margin, rect.top, 8, 8));
        } else {
            EXPECT_TRUE(image.isEmpty());
        }
        const QRect text = p.Box(px(RGB(255, 0, 0)));
        ASSERT_FALSE(text.isEmpty());
        // With a margin of 3 this would be 5 + 3 + 9 + 3 = 20: the 8 pixel image counts as 9, and
        // the margin comes before and after it.
        EXPECT_GE(text.left(), rect.left + margin + 9 + margin); // width counted as right - left + 1
    }
    CRect r(0, 0, 50, 10);
    grid.SetImageList(&list);
    cell->GetTextRect(&r);
    EXPECT_EQ(r.left, 9 + margin);
    cell->SetImage(5); // the list has no such image
    r = CRect(0, 0, 50, 10);
    cell->GetTextRect(&r);
    // An index outside the list takes no room, so the rectangle keeps its left edge.
    EXPECT_EQ(r.left, 0);
    // The lists are locals and the grid belongs to the fixture, so the grid has to drop its
    // pointer before they go.
    grid.SetImageList(nullptr);
}

TEST_F(CellDraw, SortArrowInTheHeadingOfTheSortColumn)
{
    grid.SetSort(1);
    const DWORD shadow = px(GetSysColor(COLOR_3DSHADOW));
    for (const BOOL ascending : {TRUE, FALSE}) {
        grid.SetSortAscending(ascending);
        Page p(60, 30);
        grid.Cell(0, 1)->Draw(&p, 0, 1, rect, TRUE);
        const QRect arrow = p.Box(shadow);
        ASSERT_FALSE(arrow.isEmpty());
        // The cell runs from 5 to 55 with its middle at 30, so anything past 35 is in the right
        // half.
        EXPECT_GT(arrow.left(), 35); // at the right end
        EXPECT_LE(arrow.bottom(), rect.bottom);
        Page other(60, 30);
        grid.Cell(0, 2)->Draw(&other, 0, 2, rect, TRUE);
        EXPECT_TRUE(other.Box(shadow).isEmpty());
    }
    // A cell narrower than the arrow gets none.
    Page narrow(60, 30);
    // With no margin left, the width of 4 pixels alone keeps the arrow out.
    grid.Cell(0, 1)->SetMargin(0);
    grid.Cell(0, 1)->Draw(&narrow, 0, 1, CRect(5, 5, 9, 25), TRUE);
    EXPECT_TRUE(narrow.Box(shadow).isEmpty());
}

TEST_F(CellDraw, TextExtentsAddMarginsAndTurnWithVerticalFonts)
{
    CLQGridCell* cell = grid.Cell(1, 1);
    auto* def = static_cast<CLQGridDefaultCell*>(grid.GetDefaultCell(FALSE, FALSE));
    // Without a text the extent falls back to the size of the grid's default cell.
    const CSize none = cell->GetTextExtent(nullptr, nullptr);
    EXPECT_EQ(none, CSize(def->GetWidth(), def->GetHeight()));

    const LOGFONT flat = sharpFont(-14), up = sharpFont(-14, 900);
    cell->SetFont(&flat);
    cell->SetMargin(3);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(cell->GetFontObject());
    const CSize raw = dc.GetTextExtent("Extent", 6);
    const CSize e = cell->GetTextExtent("Extent", nullptr);
    // With a margin of 3 the width grows by four margins, 12, and the height by two, 6.
    EXPECT_EQ(e, CSize(raw.cx + 12, raw.cy + 6));
    EXPECT_EQ(cell->GetTextExtent("Extent", &dc), e);

    cell->SetFont(&up);
    // At 900 tenths of a degree the text stands upright, so width and height change places. The
    // length, now the height, gets another 12 on top of the first 12.
    EXPECT_EQ(cell->GetTextExtent("Extent", nullptr), CSize(raw.cy + 6, raw.cx + 12 + 12));

    cell->SetFont(&flat);
    cell->SetFormat(DT_WORDBREAK);
    const CSize two = cell->GetTextExtent("Extent\nExtent and more", nullptr);
    // Two lines double the text height, but the margins are added once for the whole block; the
    // longer second line sets the width.
    EXPECT_EQ(two.cy, 2 * raw.cy + 6);
    EXPECT_GT(two.cx, e.cx);

    CImageList list;
    list.Create(10, 40, ILC_COLOR32, 0, 1);
    list.Add(QImage(10, 40, QImage::Format_ARGB32));
    grid.SetImageList(&list);
    cell->SetFormat(DT_SINGLELINE);
    cell->SetText("Extent");
    cell->SetImage(0);
    // The 10 by 40 image counts as 11 by 41. The widths add up, while the height is that of the
    // taller part, here the image.
    EXPECT_EQ(cell->GetCellExtent(nullptr), CSize(e.cx + 11, 41));
    // The grid's text extent leaves the image out.
    EXPECT_EQ(grid.GetCellTextExtent(1, 1), e);
    grid.SetImageList(nullptr);
}

TEST_F(CellDraw, PrintingShadesOrGreysAndFramesTheCell)
{
    const LOGFONT lf = sharpFont(-14);
    CLQGridCell* cell = grid.Cell(1, 1);
    cell->SetFont(&lf);
    cell->SetText("MMMM");
    cell->SetTextClr(RGB(255, 0, 0));

    Page mono(60, 30);
    mono.Printer(2);
    EXPECT_TRUE(cell->PrintCell(&mono, 1, 1, rect));
    // 255 * 0.30 is 76.5, cut to 76. A page with two colours gets this darker shade in place of
    // the pure red.
    EXPECT_FALSE(mono.Box(px(RGB(76, 0, 0))).isEmpty()); // 255 * 0.30, the other channels 0
    EXPECT_TRUE(mono.Box(px(RGB(255, 0, 0))).isEmpty());
    EXPECT_EQ(mono.At(4, 4), 0u);                      // the frame, one pixel outside, current pen
    EXPECT_EQ(mono.At(30, 8), px(RGB(255, 255, 255))); // current brush
    EXPECT_EQ(mono.At(3, 3), kPaper);

    Page colour(60, 30);
    // A colour count of -1 is treated as a colour printer, so text and back keep their own
    // colours.
    colour.Printer(-1);
    cell->SetBackClr(RGB(0, 0, 255));
    cell->PrintCell(&colour, 1, 1, rect);
    EXPECT_FALSE(colour.Box(px(RGB(255, 0, 0))).isEmpty());
    EXPECT_EQ(colour.At(30, 6), px(RGB(0, 0, 255)));
    EXPECT_EQ(colour.At(55, 25), px(RGB(0, 0, 255))); // widened right and bottom

    Page plain(60, 30);
    plain.Printer(-1);
    // With shading off the cell's red text and blue back are both ignored and black appears
    // instead.
    grid.SetShadedPrintOut(FALSE);
    cell->PrintCell(&plain, 1, 1, rect);
    EXPECT_FALSE(plain.Box(0).isEmpty());
    EXPECT_TRUE(plain.Box(px(RGB(0, 0, 255))).isEmpty());
    EXPECT_TRUE(plain.Box(px(RGB(255, 0, 0))).isEmpty());
    // The heading below is printed by the same grid, so shading is turned on again first.
    grid.SetShadedPrintOut(TRUE);

    // Fixed cells print their default back colour and the raised border.
    Page heading(60, 30);
    heading.Printer(-1);
    grid.Cell(0, 1)->PrintCell(&heading, 0, 1, rect);
    EXPECT_EQ(heading.At(30, 15), px(RGB(192, 192, 192)));
    EXPECT_EQ(heading.At(5, 10), px(GetSysColor(COLOR_3DHIGHLIGHT)));
}

} // namespace
