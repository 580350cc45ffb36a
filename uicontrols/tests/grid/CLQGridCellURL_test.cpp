/*
 * Checks how a link cell finds, colours and opens the URLs in its text. The fixture puts one
 * CLQGridCellURL at (1, 1) and replaces the class-wide opener with RecordOpen, so a click adds the
 * URL to the list behind Opened instead of launching it. Tests set a text, draw the cell, click at
 * a point computed by Over, and compare the list with what should have opened.
 */
#include <lquiex/CLQGridCellURL.h>

#include "GridCellTestPage.h"
#include "GridEditTestSupport.h"

#include <gdi/SysColor.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>& Opened()
{
    // The opener is a free function without access to the fixture, so the list is static. It
    // outlives a test, which is why SetUp empties it.
    static std::vector<std::string> opened;
    return opened;
}

BOOL RecordOpen(const CString& url)
{
    Opened().push_back(url.GetString());
    return TRUE;
}

class GridCellURL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(grid.Create(CRect(0, 0, 640, 300), &host, 1));
        gridedit::Fill(grid, 3, 3, 24, 300);
        ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CLQGridCellURL)));
        cell = static_cast<CLQGridCellURL*>(grid.GetCell(1, 1));
        grid.SetItemFormat(1, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        Opened().clear();
        // The opener belongs to the class and not to the cell; the old one is kept so that
        // TearDown can put it back for later tests.
        previous = CLQGridCellURL::SetUrlOpener(&RecordOpen);
    }
    void TearDown() override { CLQGridCellURL::SetUrlOpener(previous); }
    // A point over character `index` of the text, as the cell's own arithmetic places characters.
    CPoint Over(int index)
    {
        const CString text = cell->GetText();
        const double average = static_cast<double>(cell->GetTextExtent(text).cx) / text.GetLength();
        // The half aims at the middle of a character: with an average width of 7, index 5 gives 7
        // * 5.5 = 38. The text must not be empty, as its length is the divisor above.
        return CPoint(static_cast<int>(average * (index + 0.5)), 5);
    }
    void Draw()
    {
        GridCellTestPage page(400, 40);
        cell->Draw(&page, 1, 1, CRect(0, 0, 300, 24), TRUE);
    }

    gridedit::Host host;
    CLQGridCtrl grid;
    CLQGridCellURL* cell = nullptr;
    CLQGridCellURL::UrlOpener previous = nullptr;
};

TEST_F(GridCellURL, AClickOpensOnlyTheLinkWordUnderIt)
{
    grid.SetItemText(1, 1, "a www.x.org b");
    Draw();
    CString url;
    // The link takes up indexes 2 to 10 of the text, so 0 is the a before it, 5 the first dot
    // inside it and 12 the b after it.
    CPoint overFirst = Over(0), overMiddle = Over(5), overLast = Over(12);
    EXPECT_FALSE(cell->OverURL(overFirst, url));
    EXPECT_TRUE(cell->OverURL(overMiddle, url));
    EXPECT_STREQ(url, "www.x.org");
    EXPECT_FALSE(cell->OverURL(overLast, url));

    cell->OnClick(Over(0));
    EXPECT_TRUE(Opened().empty());
    cell->OnClick(Over(5));
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "http://www.x.org");
    cell->SetAutoLaunchUrl(FALSE);
    cell->OnClick(Over(5));
    EXPECT_EQ(Opened().size(), 1u);
    EXPECT_EQ(cell->Edit(1, 1, CRect(0, 0, 10, 10), CPoint(0, 0), IDC_INPLACE_CONTROL, 'a'), FALSE);
}

TEST_F(GridCellURL, LinksAreColouredByAnyPrefixButOnlyWebAndMailLinksOpen)
{
    struct Case
    {
        const char* text;
        bool link;
        const char* opens; // what a click opens
    } cases[] = {
        {"https://example.org/a", true, "https://example.org/a"},
        {"http://example.org", true, "http://example.org"},
        {"mailto:someone@example.org", true, "mailto:someone@example.org"},
        {"www.example.org", true, "http://www.example.org"},
        {"file:///etc/passwd", true, ""},
        {"ftp://example.org", true, ""},
        {"telnet:host", true, ""},
        {"javascript:alert(1)", false, ""},
        {"plain text", false, ""},
        {"WWW.EXAMPLE.ORG", false, ""}, // the prefixes are case-sensitive
    };
    for (const Case& c : cases) {
        Opened().clear();
        grid.SetItemText(1, 1, c.text);
        // A known colour makes the two outcomes distinct: a text without a link shows this colour,
        // a link shows the system highlight colour.
        grid.SetItemFgColour(1, 1, RGB(1, 2, 3));
        Draw();
        EXPECT_EQ(CLQGridCellURL::HasUrl(c.text) != 0, c.link) << c.text;
        EXPECT_EQ(cell->GetTextClr(), c.link ? ::GetSysColor(COLOR_HIGHLIGHT) : RGB(1, 2, 3)) << c.text;
        if (c.link) {
            EXPECT_STREQ(CLQGridCellURL::LaunchableUrl(c.text), c.opens) << c.text;
        }
        cell->OnClick(Over(1));
        // Opened was emptied at the top of the pass, so the size counts this click alone. The
        // first character of `opens` picks the expected count of 1 or 0.
        EXPECT_EQ(Opened().size(), *c.opens ? 1u : 0u) << c.text;
    }
    EXPECT_NE(CLQGridCellURL::GetHandCursor(), nullptr);
    EXPECT_EQ(cell->GetTipText(), nullptr);
}

} // namespace
