/*
 * Checks how the grid exchanges text through copy, paste, cut and drag and drop, and how it
 * selects and sorts by command. Fill writes its own coordinates into each cell, so an untouched
 * cell can be told from a written one. Copied and Paste go through data objects without the
 * desktop clipboard, while the tests that need a parent or window messages use WindowGrid and read
 * the notifications its parent recorded.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <mfcwnd/COleDataObject.h>
#include <mfcwnd/COleDataSource.h>

#include <win32/Clipboard.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using gridtest::Parent;

class GridClipboard : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }

    // rows x cols, no fixed lines, cell texts "r,c".
    static void Fill(CLQGridCtrl& grid, int rows, int cols, int fixed = 0)
    {
        // The counts come before the texts, as the cells must exist. With `fixed` set to 1, row 0
        // and column 0 are headings but get texts too, so the first ordinary cell reads "1,1".
        grid.SetRowCount(rows);
        grid.SetColumnCount(cols);
        grid.SetFixedRowCount(fixed);
        grid.SetFixedColumnCount(fixed);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.SetItemText(r, c, (std::to_string(r) + "," + std::to_string(c)).c_str());
    }
    static std::string Copied(CLQGridCtrl& grid)
    {
        std::unique_ptr<COleDataSource> source(grid.CopyTextFromGrid());
        return source ? std::string(source->GetText().GetString()) : std::string("<none>");
    }
    static BOOL Paste(CLQGridCtrl& grid, int row, int col, const char* text)
    {
        COleDataObject data;
        data.AttachText(text);
        return grid.PasteTextToGrid(CLQCellID(row, col), &data, FALSE);
    }
    // A grid window in a parent that records its notifications.
    struct WindowGrid
    {
        WindowGrid() { EXPECT_TRUE(grid.Create(CRect(0, 0, 300, 200), &parent, 5)); }
        // The parent is declared before the grid, so it is built first and still exists while the
        // grid is destroyed.
        Parent parent;
        CLQGridCtrl grid;
    };
    static std::vector<std::string> Column(CLQGridCtrl& grid, int col)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            texts.push_back(grid.GetItemText(r, col).GetString());
        return texts;
    }
};

TEST_F(GridClipboard, CopyKeepsEveryTabAndLineFeedOfTheRange)
{
    CLQGridCtrl grid;
    Fill(grid, 3, 3);
    EXPECT_EQ(Copied(grid), "<none>");
    grid.SetSelectedRange(0, 0, 1, 1);
    // Two of the four cells in the block are deselected. They give no text but keep their
    // separators, so the block still has two rows of two columns.
    grid.SetItemState(0, 1, grid.GetItemState(0, 1) & ~GVIS_SELECTED);
    grid.SetItemState(1, 0, grid.GetItemState(1, 0) & ~GVIS_SELECTED);
    EXPECT_EQ(Copied(grid), "0,0\t\n\t1,1");

    // A hidden last column still ends each line with its tab; a hidden row gives nothing.
    grid.SetColumnWidth(2, 0);
    grid.SetRowHeight(1, 0);
    grid.SetSelectedRange(0, 0, 2, 2);
    EXPECT_EQ(Copied(grid), "0,0\t0,1\t\n2,0\t2,1\t");
}

TEST_F(GridClipboard, PasteSplitsAtTabsAndLineFeedsOnly)
{
    // Each row lists both columns after a paste at (0, 0). A final line break adds no row and a
    // comma does not split. An empty line skips its row, but a line holding just a carriage return
    // empties the first cell. Blanks around a field are trimmed, and fields past the last column
    // are dropped.
    struct Case
    {
        const char* text;
        std::vector<std::string> col0;
        std::vector<std::string> col1;
    } cases[] = {
        {"a\tb\nc\td\n", {"a", "c", "2,0", "3,0"}, {"b", "d", "2,1", "3,1"}},
        {"a\tb\r\nc\td\r\n", {"a", "c", "2,0", "3,0"}, {"b", "d", "2,1", "3,1"}},
        {"1,5\t2", {"1,5", "1,0", "2,0", "3,0"}, {"2", "1,1", "2,1", "3,1"}},
        {"a\n\nb", {"a", "1,0", "b", "3,0"}, {"0,1", "1,1", "2,1", "3,1"}},
        {"a\n\r\nb", {"a", "", "b", "3,0"}, {"0,1", "1,1", "2,1", "3,1"}},
        {"  x  \t\ty\tz\ty2", {"x", "1,0", "2,0", "3,0"}, {"", "1,1", "2,1", "3,1"}},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case keeps the texts of an earlier paste out of the comparison.
        CLQGridCtrl grid;
        Fill(grid, 4, 2);
        ASSERT_TRUE(Paste(grid, 0, 0, c.text)) << c.text;
        EXPECT_EQ(Column(grid, 0), c.col0) << c.text;
        EXPECT_EQ(Column(grid, 1), c.col1) << c.text;
    }
}

TEST_F(GridClipboard, PasteSkipsHiddenRowsAndSelectsWhatItWrote)
{
    CLQGridCtrl grid;
    Fill(grid, 6, 2);
    // Row 3 is hidden, so a, b and c go to rows 1, 2 and 4. The selection afterwards spans rows 1
    // to 4, across the hidden one.
    grid.SetRowHeight(3, 0);
    COleDataObject data;
    data.AttachText("a\nb\nc");
    ASSERT_TRUE(grid.PasteTextToGrid(CLQCellID(1, 0), &data, TRUE));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"0,0", "a", "b", "3,0", "c", "5,0"}));
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 0, 4, 0));
    EXPECT_TRUE(grid.GetModified(4, 0));
}

TEST_F(GridClipboard, PasteRefusesWhatItCannotWrite)
{
    CLQGridCtrl grid;
    Fill(grid, 2, 2);
    // A data object without text, a start outside the grid and a read-only start cell are each
    // refused with FALSE.
    COleDataObject none;
    EXPECT_FALSE(grid.PasteTextToGrid(CLQCellID(0, 0), &none, FALSE));
    EXPECT_FALSE(Paste(grid, 5, 0, "x"));
    grid.SetItemState(0, 0, grid.GetItemState(0, 0) | GVIS_READONLY);
    EXPECT_FALSE(Paste(grid, 0, 0, "x"));
    EXPECT_TRUE(Paste(grid, 1, 1, "x"));
    EXPECT_STREQ(grid.GetItemText(1, 1), "x");
    // A read-only cell met along the way keeps its text, the rest is written.
    EXPECT_TRUE(Paste(grid, 0, 1, "y\nz"));
    EXPECT_STREQ(grid.GetItemText(0, 1), "y");
    EXPECT_TRUE(Paste(grid, 1, 0, "w"));
    EXPECT_STREQ(grid.GetItemText(0, 0), "0,0");
}

TEST_F(GridClipboard, CutAndPasteThroughTheDesktopClipboard)
{
    WindowGrid window;
    CLQGridCtrl& grid = window.grid;
    Fill(grid, 3, 3, 1);
    grid.SetSelectedRange(1, 1, 1, 2);
    grid.OnEditCut();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1,1\t1,2");
    EXPECT_STREQ(grid.GetItemText(1, 1), "");
    EXPECT_STREQ(grid.GetItemText(1, 2), "");
    // One selected cell is enough as the target: the paste starts there, and the second field goes
    // on into column 2.
    grid.SetSelectedRange(2, 1, 2, 1);
    grid.SendMessage(WM_COMMAND, 57637, 0);
    EXPECT_STREQ(grid.GetItemText(2, 1), "1,1");
    EXPECT_STREQ(grid.GetItemText(2, 2), "1,2");
}

TEST_F(GridClipboard, SelectAllTakesTheNonFixedCellsAndTellsTheParent)
{
    WindowGrid window;
    Parent& parent = window.parent;
    CLQGridCtrl& grid = window.grid;
    Fill(grid, 3, 4, 1);
    // Building the grid may have sent notes already; emptying the list leaves those of the command
    // alone.
    parent.notes.clear();
    grid.SendMessage(WM_COMMAND, 57642, 0);
    EXPECT_EQ(grid.GetSelectedCellRange(), CLQGridCellRange(1, 1, 2, 3));
    ASSERT_EQ(parent.notes.size(), 2u);
    // The parent hears of the change before it happens and again after it, in this order.
    EXPECT_EQ(parent.notes[0].code, GVN_SELCHANGING);
    EXPECT_EQ(parent.notes[1].code, GVN_SELCHANGED);
}

TEST_F(GridClipboard, MovingDragCutsTheSourceCells)
{
    WindowGrid window;
    Parent& parent = window.parent;
    CLQGridCtrl& grid = window.grid;
    Fill(grid, 3, 3, 1);
    grid.EnableDragAndDrop(TRUE);
    grid.SetSelectedRange(1, 1, 2, 1);
    std::string dragged;
    // The hook stands in for the user's drag. It captures a local string by reference, so it has
    // to be replaced before the test ends. Its answer of MOVE makes the grid empty the cells it
    // dragged; the allowed effects must offer both copy and move.
    auto previous = COleDataSource::SetDragHook([&](const COleDataSource& data, DWORD allowed) {
        dragged = data.GetText().GetString();
        EXPECT_EQ(allowed, DROPEFFECT_COPY | DROPEFFECT_MOVE);
        return DROPEFFECT_MOVE;
    });
    parent.notes.clear();
    grid.OnBeginDrag();
    COleDataSource::SetDragHook(previous);
    EXPECT_EQ(dragged, "1,1\n2,1");
    EXPECT_STREQ(grid.GetItemText(1, 1), "");
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(parent.notes[0].code, GVN_BEGINDRAG);
    EXPECT_EQ(parent.notes[0].row, 1);
}

TEST_F(GridClipboard, DropPastesAtTheCellUnderThePoint)
{
    WindowGrid window;
    CLQGridCtrl& grid = window.grid;
    gridtest::Shape(grid, 4, 4, 20, 50);
    grid.EnableDragAndDrop(TRUE);
    COleDataObject data;
    data.AttachText("x\ty");
    // Column 1 starts at 50, row 2 at 40.
    EXPECT_EQ(grid.OnDragEnter(&data, MK_CONTROL, CPoint(60, 45)), DROPEFFECT_COPY);
    // With rows 20 high and columns 50 wide, the point (60, 45) lies in column 1 and row 2. The
    // Control key asks for a copy; without it the drag is a move.
    EXPECT_TRUE(grid.GetItemState(2, 1) & GVIS_DROPHILITED);
    EXPECT_EQ(grid.OnDragOver(&data, 0, CPoint(110, 45)), DROPEFFECT_MOVE);
    // The highlight follows the pointer: going on to x = 110, in column 2, clears it from the cell
    // left behind.
    EXPECT_FALSE(grid.GetItemState(2, 1) & GVIS_DROPHILITED);
    EXPECT_TRUE(grid.OnDrop(&data, DROPEFFECT_MOVE, CPoint(110, 45)));
    EXPECT_STREQ(grid.GetItemText(2, 2), "x");
    EXPECT_STREQ(grid.GetItemText(2, 3), "y");
    EXPECT_FALSE(grid.GetItemState(2, 2) & GVIS_DROPHILITED);

    COleDataObject empty;
    // No text to paste, or dragging switched off, gives DROPEFFECT_NONE even over a cell that
    // would take the drop.
    EXPECT_EQ(grid.OnDragEnter(&empty, 0, CPoint(60, 45)), DROPEFFECT_NONE);
    grid.EnableDragAndDrop(FALSE);
    EXPECT_EQ(grid.OnDragEnter(&data, 0, CPoint(60, 45)), DROPEFFECT_NONE);
}

TEST_F(GridClipboard, SecondHeadingClickReversesTheSort)
{
    CLQGridCtrl grid;
    grid.SetRowCount(4);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    const char* keys[] = {"b", "c", "a"};
    // Row 0 is the heading and stays without a text, so the three keys go to rows 1 to 3.
    for (int r = 1; r < 4; ++r)
        grid.SetItemText(r, 1, keys[r - 1]);
    grid.SetHeaderSort(TRUE);
    CLQCellID heading(0, 1);
    grid.OnFixedRowClick(heading);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"", "a", "b", "c"}));
    EXPECT_TRUE(grid.GetSortAscending());
    // The second click on the same column turns the order round. The fixed row stays on top both
    // times, as sorting moves the rows below it.
    grid.OnFixedRowClick(heading);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"", "c", "b", "a"}));
    EXPECT_FALSE(grid.GetSortAscending());
}

} // namespace
