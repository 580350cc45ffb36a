/*
 * Exercises FakeWorkbookEngine through the calls a report writer would make: adding sheets,
 * writing and reading cells, saving and opening books. Each test builds its own engine and book,
 * so no state passes from one to the next. Sheets and columns count from 0 and rows from 1
 * throughout. Refused calls are checked as WorkbookError, in most places together with the code it
 * carries.
 */
#include <lqexcel/FakeWorkbookEngine.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lqexcel;

TEST(FakeWorkbookEngine, NewBookHasOneDefaultSizedSheet)
{
    FakeWorkbookEngine engine;
    const BookId book = engine.NewBook();
    ASSERT_EQ(engine.SheetCount(book), 1);
    EXPECT_EQ(engine.SheetName(book, 0), "Sheet1");
    EXPECT_EQ(engine.BookFolder(book), "");
    // The cell is column 1, row 3: one 48-wide column lies to its left and two 15-high rows above
    // it, hence 48 and 30.
    const PointRect b3 = engine.CellRect(book, 0, {1, 3, 1, 3});
    EXPECT_DOUBLE_EQ(b3.left, 48);
    EXPECT_DOUBLE_EQ(b3.top, 30);
    EXPECT_DOUBLE_EQ(b3.width, 48);
    EXPECT_DOUBLE_EQ(b3.height, 15);
    EXPECT_NEAR(engine.ColumnWidth(book, 0, 0), 8.43, 1e-9);
}

TEST(FakeWorkbookEngine, SheetsGoBeforeTheActiveOneAndNamesAreUniqueIgnoringCase)
{
    FakeWorkbookEngine engine;
    const BookId book = engine.NewBook();
    EXPECT_EQ(engine.AddSheet(book, "A"), 0);
    EXPECT_EQ(engine.AddSheet(book, "B"), 0);
    // The order is now B, A, Sheet1, so index 2 is Sheet1, and C takes its place and pushes it to
    // 3. B landing at 0 also shows that adding A made A the active sheet.
    engine.ActivateSheet(book, 2);
    EXPECT_EQ(engine.AddSheet(book, "C"), 2);
    EXPECT_EQ(engine.SheetName(book, 0), "B");
    EXPECT_EQ(engine.SheetName(book, 1), "A");
    EXPECT_EQ(engine.SheetName(book, 2), "C");
    EXPECT_EQ(engine.SheetName(book, 3), "Sheet1");
    EXPECT_EQ(FindSheet(engine, book, "SHEET1"), 3);
    // Two names taken in other letters, one with a forbidden character and the empty one all give
    // the same code.
    for (const char* name : {"sheet1", "a", "bad:name", ""}) {
        try {
            engine.AddSheet(book, name);
            ADD_FAILURE() << name;
        } catch (const WorkbookError& e) {
            EXPECT_EQ(e.Code(), WorkbookError::kBadName) << name;
        }
    }
    // Sheet C at index 2 holds this name in other letters.
    EXPECT_THROW(engine.RenameSheet(book, 0, "c"), WorkbookError);
    engine.RenameSheet(book, 0, "b"); // its own name in other letters
    EXPECT_EQ(engine.SheetName(book, 0), "b");
}

TEST(FakeWorkbookEngine, SaveAsByExtensionAndOpenAgain)
{
    lqtest::TempDir dir;
    FakeWorkbookEngine engine;
    const BookId book = engine.NewBook();
    // The block starts at column 1, row 2, so "1.5" goes to B2, "x" to C2 and the formula to B3.
    engine.WriteCells(book, 0, 1, 2, {{"1.5", "x"}, {"=1+1"}}, "");
    EXPECT_EQ(engine.Calls("WriteCells"), 1);
    try {
        engine.SaveAs(book, dir.File("r.ods"));
        ADD_FAILURE();
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.Code(), WorkbookError::kFile);
    }
    // A refused extension must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("r.ods")));
    engine.SaveAs(book, dir.File("r.xlsx"));
    EXPECT_EQ(engine.BookName(book), "r.xlsx");
    EXPECT_EQ(engine.BookFolder(book), dir.Path().string());
    const BookId again = engine.OpenBook(dir.File("r.xlsx"));
    EXPECT_EQ(engine.ReadCell(again, 0, 1, 2), "1.5");
    // Of the three written cells, "1.5" alone counts as a number; the formula stays text.
    EXPECT_TRUE(engine.FindCell(again, "Sheet1", 1, 2)->number);
    EXPECT_FALSE(engine.FindCell(again, "Sheet1", 2, 2)->number);
    EXPECT_EQ(engine.ReadCell(again, 0, 1, 3), "=1+1");
    EXPECT_FALSE(engine.FindCell(again, "Sheet1", 1, 3)->number);
    // The short row leaves its other cell empty.
    EXPECT_EQ(engine.ReadCell(again, 0, 2, 3), "");
    std::ofstream(dir.File("junk.xls")) << "junk";
    EXPECT_THROW(engine.OpenBook(dir.File("junk.xls")), WorkbookError);
}

TEST(FakeWorkbookEngine, FaultsOnDemand)
{
    FakeWorkbookEngine engine;
    const BookId book = engine.NewBook();
    // The last argument lets one call through: the first write passes, the second throws, and the
    // third passes again because the fault is used up.
    engine.FailOn("WriteCells", WorkbookError::kTimeout, 1);
    engine.WriteCells(book, 0, 0, 1, {{"a"}}, "");
    try {
        engine.WriteCells(book, 0, 0, 1, {{"b"}}, "");
        ADD_FAILURE();
    } catch (const WorkbookError& e) {
        EXPECT_EQ(e.Code(), WorkbookError::kTimeout);
        EXPECT_NE(std::string(e.what()).find("WriteCells"), std::string::npos);
    }
    engine.WriteCells(book, 0, 0, 1, {{"c"}}, "");
    EXPECT_EQ(engine.ReadCell(book, 0, 0, 1), "c");
    engine.SetAvailable(false);
    EXPECT_THROW(engine.Version(), WorkbookError);
    EXPECT_THROW(engine.NewBook(), WorkbookError);
}
