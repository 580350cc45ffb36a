/*
 * Runs CExcelReportConnection::Fill on hand-built CReportXmlData, with no XML involved, against
 * the fake workbook engine that ReportRunFixture supplies. A test may set m_prepare to shape that
 * engine before the run uses it. Afterwards it compares the workbook, the messages shown, the
 * workbooks opened for the user and the engine calls counted in m_probe. Cell positions count
 * columns from 0 and rows from 1, so B2 is column 1, row 2.
 */
#include "CExcelReportConnection.h"

#include "ReportRunFixture.h"

#include <filesystem>
#include <fstream>

namespace {

ReportCellItem Cell(const char* cell, const char* data) { return {cell, data}; }

// The item's type field, read from the TYPE attribute, stays empty; these tests choose the
// placement through imageType.
ReportImageItem Image(const std::string& path, const char* cell, int w, int h, const char* type)
{
    ReportImageItem item;
    item.path = path;
    item.cell = cell;
    item.width = w;
    item.height = h;
    item.imageType = type;
    return item;
}

} // namespace

using Connection = ReportRunFixture;

// The four items cover a plain cell, a cell with a sheet prefix, a formula-like text and a range.
TEST_F(Connection, NewBookGetsTheSheetsAndTheCellsGoWhereTheirTextsSay)
{
    CReportXmlData data;
    data.m_strPath = File("new.xlsx");
    data.m_strSheet = "Report";
    data.m_cells = {Cell("A1", "title"), Cell("Data!B2", "1.5"), Cell("C4", "=1+1"),
                    Cell("Report!A2:B3", "r")};
    CExcelReportConnection connection;
    // The failure text looks for an empty list first, because front() on an empty vector is
    // undefined.
    ASSERT_TRUE(connection.Fill(data)) << (m_messages.empty() ? "" : m_messages.front());
    EXPECT_TRUE(m_messages.empty());
    const auto book = Saved(File("new.xlsx"));
    // Each added sheet lands before the active one: Report goes before Sheet1, then Data before
    // Report.
    EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"Data", "Report", "Sheet1"}));
    EXPECT_EQ(CellText(book, "Report", 0, 1), "title");
    EXPECT_EQ(CellText(book, "Data", 1, 2), "1.5");
    // "1.5" must be stored as a number, not merely as text that looks like one.
    EXPECT_TRUE(lqexcel::FakeWorkbookEngine::FindSheet(book, "Data")->cells.at({1, 2}).number);
    // The sheet switch stays for the following items; a formula text stays text.
    EXPECT_EQ(CellText(book, "Data", 2, 4), "=1+1");
    EXPECT_FALSE(lqexcel::FakeWorkbookEngine::FindSheet(book, "Data")->cells.at({2, 4}).number);
    // The range A2:B3 puts its text into each of its four cells.
    for (int col : {0, 1}) {
        for (int row : {2, 3})
            EXPECT_EQ(CellText(book, "Report", col, row), "r");
    }
    EXPECT_EQ(m_opened, std::vector<std::string>{File("new.xlsx")});
    // The run closes a book it made itself, in contrast to one that was open beforehand.
    EXPECT_EQ(m_probe.closeCalls, 1);
}

// Cells go in fewer calls than items, yet each cell ends with the last item that names it.
TEST_F(Connection, ALaterItemOverACellWins)
{
    CReportXmlData data;
    data.m_strPath = File("order.xlsx");
    data.m_strSheet = "Report";
    // B2 is named by the first group, by the range and once more after it, so writing these out of
    // order would leave the wrong text. "Report!" on the range also switches back from Data, so
    // the plain B2 and C1 after it belong to Report.
    data.m_cells = {Cell("A1", "first"),           Cell("B2", "first"), Cell("Data!A1", "data"),
                    Cell("Report!A1:B2", "range"), Cell("B2", "last"),  Cell("C1", "c"),
                    Cell("Data!A1", "data2")};
    CExcelReportConnection connection;
    ASSERT_TRUE(connection.Fill(data)) << (m_messages.empty() ? "" : m_messages.front());
    const auto book = Saved(File("order.xlsx"));
    EXPECT_EQ(CellText(book, "Report", 0, 1), "range");
    EXPECT_EQ(CellText(book, "Report", 1, 1), "range");
    EXPECT_EQ(CellText(book, "Report", 0, 2), "range");
    EXPECT_EQ(CellText(book, "Report", 1, 2), "last");
    EXPECT_EQ(CellText(book, "Report", 2, 1), "c");
    // Both items for this cell lie on Data, and the later one must win although items for Report
    // came between them.
    EXPECT_EQ(CellText(book, "Data", 0, 1), "data2");
    // The first two cells, the range, then B2 with C1 apart, and the data sheet's cell.
    EXPECT_EQ(m_probe.writeCalls, 6);
}

TEST_F(Connection, SheetNamesCompareIgnoringCase)
{
    CReportXmlData data;
    data.m_strPath = File("new.xls");
    data.m_strSheet = "sheet1";
    data.m_strDataSheet = "DATA";
    data.m_cells = {Cell("A1", "x"), Cell("data!A1", "y")};
    CExcelReportConnection connection;
    ASSERT_TRUE(connection.Fill(data));
    const auto book = Saved(File("new.xls"));
    // "sheet1" finds the existing Sheet1 and "data!" finds DATA, so DATA is the only sheet added,
    // and names keep the case they were created with.
    EXPECT_EQ(SheetNames(book), (std::vector<std::string>{"DATA", "Sheet1"}));
    // The unprefixed A1 goes to the sheet named in m_strSheet, even though a data sheet was given
    // as well.
    EXPECT_EQ(CellText(book, "Sheet1", 0, 1), "x");
    EXPECT_EQ(CellText(book, "DATA", 0, 1), "y");
}

TEST_F(Connection, PicturesArePlacedByCellKindAndImageType)
{
    CReportXmlData data;
    data.m_strPath = File("p.xlsx");
    data.m_strSheet = "Sheet1";
    data.m_images = {
        Image(File("a.jpg"), "A1:50%", 200, 100, "JPG"), Image(File("c.bmp"), "B2", 100, 50, "BMP"),
        Image(File("a.jpg"), "A1", 200, 100, "jpg"),     Image(File("b.png"), "A1", 400, 200, "PNG"),
        Image(File("b.png"), "B2:D5", 400, 200, "PNG"),  Image(File("a.jpg"), "C3", 0, 0, "JPG"),
    };
    CExcelReportConnection connection;
    ASSERT_TRUE(connection.Fill(data));
    const auto book = Saved(File("p.xlsx"));
    const auto* sheet = lqexcel::FakeWorkbookEngine::FindSheet(book, "Sheet1");
    ASSERT_NE(sheet, nullptr);
    // Two of the six items place no picture and still do not fail the run: the lower-case "jpg",
    // and the PNG on a single cell. The remaining four keep their order, so want lines up with
    // items 1, 2, 5 and 6.
    ASSERT_EQ(sheet->pictures.size(), 4u);
    struct Want
    {
        double left, top, width, height;
    };
    // Columns are 48 points wide and rows 15 high here, so B2 starts at (48, 15) and C3 at (96,
    // 30). A JPG pixel counts 0.75 points: 200 * 0.75 * 0.5 = 75 for the first picture. The fitted
    // one is 120 wide in 144, which leaves 12 on each side and moves it from 48 to 60.
    const Want want[] = {
        {0, 0, 75, 37.5},      // 200 x 100 at half size
        {48, 15, 62.5, 31.25}, // a BMP by 0.625
        {60, 15, 120, 60},     // fitted into B2:D5 (144 x 60 points)
        {96, 30, 150, 75},     // WIDTH and HEIGHT 0 take the file's 200 x 100
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& r = sheet->pictures[i].rect;
        EXPECT_DOUBLE_EQ(r.left, want[i].left) << i;
        EXPECT_DOUBLE_EQ(r.top, want[i].top) << i;
        EXPECT_DOUBLE_EQ(r.width, want[i].width) << i;
        EXPECT_DOUBLE_EQ(r.height, want[i].height) << i;
    }
}

// Both files exist, so this shows that the model only matters when PATH is missing. The old text
// in A1 must survive beside the new B1.
TEST_F(Connection, AnExistingWorkbookIsOpenedAndTheModelIgnored)
{
    MakeBook(File("old.xls"), "Old", "kept");
    MakeBook(File("model.xls"), "Model", "model");
    CReportXmlData data;
    data.m_strPath = File("old.xls");
    data.m_strModel = File("model.xls");
    data.m_strSheet = "Old";
    data.m_cells = {Cell("B1", "new")};
    CExcelReportConnection connection;
    ASSERT_TRUE(connection.Fill(data));
    const auto book = Saved(File("old.xls"));
    EXPECT_EQ(SheetNames(book), std::vector<std::string>{"Old"});
    EXPECT_EQ(CellText(book, "Old", 0, 1), "kept");
    EXPECT_EQ(CellText(book, "Old", 1, 1), "new");
}

TEST_F(Connection, TheModelIsCopiedWhenThePathIsMissing)
{
    MakeBook(File("model.xls"), "Model", "model");
    CReportXmlData data;
    data.m_strPath = File("copy.xls");
    data.m_strModel = File("model.xls");
    data.m_strSheet = "Model";
    data.m_cells = {Cell("B1", "new")};
    CExcelReportConnection connection;
    ASSERT_TRUE(connection.Fill(data));
    const auto book = Saved(File("copy.xls"));
    EXPECT_EQ(CellText(book, "Model", 0, 1), "model");
    EXPECT_EQ(CellText(book, "Model", 1, 1), "new");
    // The model itself must stay untouched; "<empty>" is what CellText gives for a cell without
    // content.
    EXPECT_EQ(CellText(Saved(File("model.xls")), "Model", 1, 1), "<empty>");

    // A copy that cannot be made fails the run.
    data.m_strPath = File("no/such/folder/copy.xls");
    CExcelReportConnection second;
    EXPECT_FALSE(second.Fill(data));
    ASSERT_FALSE(m_messages.empty());
    // The message has to point at MODEL, so the user can tell a failed copy from a failed open.
    EXPECT_NE(m_messages.back().find("MODEL"), std::string::npos);

    // A damaged model once left its copy at PATH, and every later run failed on it, mended model or not.
    const std::string good = Bytes(File("model.xls"));
    std::ofstream(File("model.xls"), std::ios::trunc) << "damaged";
    data.m_strPath = File("fresh.xls");
    m_messages.clear();
    CExcelReportConnection damaged;
    EXPECT_FALSE(damaged.Fill(data));
    // Exactly one message, naming the model and not the copy, since the model is the file to mend.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find(File("model.xls")), std::string::npos) << m_messages[0];
    // PATH must stay free after the failure, or the next run would open the damaged copy in place
    // of the mended model.
    EXPECT_FALSE(std::filesystem::exists(File("fresh.xls")));
    std::ofstream(File("model.xls"), std::ios::binary | std::ios::trunc) << good;
    CExcelReportConnection mended;
    ASSERT_TRUE(mended.Fill(data));
    EXPECT_EQ(CellText(Saved(File("fresh.xls")), "Model", 1, 1), "new");
    // No temporary copy is left beside the workbooks.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(File("fresh.xls")).parent_path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(Connection, ABookAlreadyOpenIsUsedAndLeftOpen)
{
    MakeBook(File("open.xls"), "S", "saved");
    // Leaves the book open in the engine with a change in A2 that is not yet in the file, as a
    // user at work would.
    m_prepare = [this](lqexcel::FakeWorkbookEngine& engine) {
        const lqexcel::BookId book = engine.OpenBook(File("open.xls"));
        engine.WriteCells(book, 0, 0, 2, {{"unsaved"}}, "");
    };
    CReportXmlData data;
    data.m_strPath = File("open.xls");
    data.m_strSheet = "S";
    data.m_cells = {Cell("A3", "run")};
    CExcelReportConnection connection;
    ASSERT_TRUE(connection.Fill(data));
    // The one open is the call in m_prepare, so the run added none. With no close either, the
    // user's book stays as it was found.
    EXPECT_EQ(m_probe.openCalls, 1);
    EXPECT_EQ(m_probe.closeCalls, 0);
    const auto book = Saved(File("open.xls"));
    // Saving the book also saves the user's pending change; opening the file a second time would
    // have lost it.
    EXPECT_EQ(CellText(book, "S", 0, 2), "unsaved");
    EXPECT_EQ(CellText(book, "S", 0, 3), "run");
}

TEST_F(Connection, VersionGateAndMissingOffice)
{
    // The accepted range is above 9 and up to 10, so 9.0 tests the excluded lower end and 10.5 a
    // value past the upper one. An empty version reads as 0.0.
    const std::pair<const char*, const char*> cases[] = {
        {"9.0", "Excel Version Is Invalid!\n[Current : 9.0, Recommended : 10.0]"},
        {"10.5", "Excel Version Is Invalid!\n[Current : 10.5, Recommended : 10.0]"},
        {"", "Excel Version Is Invalid!\n[Current : 0.0, Recommended : 10.0]"},
    };
    CReportXmlData data;
    data.m_strPath = File("v.xls");
    for (const auto& [version, message] : cases) {
        m_messages.clear();
        // The version is copied into a string the lambda owns, so it does not depend on the loop
        // variable.
        m_prepare = [v = std::string(version)](lqexcel::FakeWorkbookEngine& engine) { engine.SetVersion(v); };
        CExcelReportConnection connection;
        EXPECT_FALSE(connection.Fill(data)) << version;
        EXPECT_EQ(m_messages, std::vector<std::string>{message}) << version;
    }
    // A factory that gives no engine and an engine that is not available must end in the same
    // message.
    for (bool noEngine : {true, false}) {
        m_messages.clear();
        m_noEngine = noEngine;
        m_prepare = [](lqexcel::FakeWorkbookEngine& engine) { engine.SetAvailable(false); };
        CExcelReportConnection connection;
        EXPECT_FALSE(connection.Fill(data));
        EXPECT_EQ(m_messages, std::vector<std::string>{"Faild Create Dispatch"});
    }
    // None of the refused runs may leave a workbook behind.
    EXPECT_FALSE(std::filesystem::exists(File("v.xls")));
}

// A run that cannot use every item once saved the rest and then reported the failure, so repeating it
// stacked every picture a second time.
TEST_F(Connection, UnusableItemsAreNamedOnceAndTheWorkbookIsLeftAsItWas)
{
    std::ofstream(File("fake.jpg")) << "not an image";
    MakeBook(File("u.xlsx"), "Sheet1", "before");
    const std::string before = Bytes(File("u.xlsx"));
    CReportXmlData data;
    data.m_strPath = File("u.xlsx");
    data.m_strSheet = "Sheet1";
    // The bad items fail in different ways: a column off the sheet, an empty text, a colon in a
    // sheet name, and a range over the limit. A1:IV65536 is 256 * 65536 = 16777216 cells against
    // the 65536 allowed. The good items around them must not be written either.
    data.m_cells = {Cell("A1", "ok"),        Cell("ZZZ1", "bad"),        Cell("", "empty"),
                    Cell("a:b!A1", "sheet"), Cell("A1:IV65536", "huge"), Cell("A2", "ok2")};
    data.m_images = {Image(File("missing.jpg"), "A1", 1, 1, "JPG"),
                     Image(File("fake.jpg"), "A1", 1, 1, "JPG"), Image(File("a.jpg"), "B1", 200, 100, "JPG")};
    // The second run proves that a repeat starts from the same file and gives the same single
    // message.
    for (int run = 0; run < 2; ++run) {
        m_messages.clear();
        CExcelReportConnection connection;
        EXPECT_FALSE(connection.Fill(data));
        ASSERT_EQ(m_messages.size(), 1u);
        for (const char* named :
             {"ZZZ1", "a:b!A1", "A1:IV65536", "16777216 cells", "missing.jpg", "fake.jpg", "not changed"})
            EXPECT_NE(m_messages[0].find(named), std::string::npos) << named;
        EXPECT_EQ(Bytes(File("u.xlsx")), before);
        // No write at all means that the items are checked before the first one is written, images
        // included.
        EXPECT_EQ(m_probe.writeCalls, 0);
    }
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(Connection, AFailedCallStopsTheRunAndLeavesTheWorkbookFileWhole)
{
    MakeBook(File("w.xls"), "S", "before");
    const std::string before = Bytes(File("w.xls"));
    // The last argument lets one call through before the refusal, so the second block fails.
    m_prepare = [](lqexcel::FakeWorkbookEngine& engine) {
        engine.FailOn("WriteCells", lqexcel::WorkbookError::kRefused, 1);
    };
    CReportXmlData data;
    data.m_strPath = File("w.xls");
    // Cells apart from each other: three blocks, the second refused.
    data.m_cells = {Cell("A1", "1"), Cell("C3", "2"), Cell("E5", "3")};
    CExcelReportConnection connection;
    EXPECT_FALSE(connection.Fill(data));
    // The refused call is counted but the third block is never tried, which shows that the run
    // stopped at the failure.
    EXPECT_EQ(m_probe.writeCalls, 2);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("WriteCells"), std::string::npos);
    // A1 was already written in the engine by then, so the unchanged bytes show that the
    // half-filled book was not saved.
    EXPECT_EQ(Bytes(File("w.xls")), before);
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(Connection, RefusesWorkbookPathsOutsideTheRules)
{
    std::filesystem::create_directory(File("folder.xls"));
    std::filesystem::create_directory(File("modeldir"));
    struct Case
    {
        std::string path;
        std::string model;
    };
    // In order: no path, a relative path, a wrong extension, an allowed extension that is not the
    // last, a folder at PATH, and a folder as the model.
    const Case cases[] = {{"", ""},
                          {"relative.xls", ""},
                          {File("r.ods"), ""},
                          {File("r.xls.sh"), ""},
                          {File("folder.xls"), ""},
                          {File("m.xls"), File("modeldir")}};
    for (const Case& c : cases) {
        m_messages.clear();
        CReportXmlData data;
        data.m_strPath = c.path;
        data.m_strModel = c.model;
        CExcelReportConnection connection;
        EXPECT_FALSE(connection.Fill(data)) << c.path;
        EXPECT_EQ(m_messages.size(), 1u) << c.path;
    }
    // The paths are refused before any engine is made, so a bad path never starts the office.
    EXPECT_EQ(m_probe.made, 0);
}
