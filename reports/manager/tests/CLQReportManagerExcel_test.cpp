/*
 * Sends tables, user data and images through the report manager to a fake workbook engine, then
 * checks the saved book, the script file and the logs. ReportExcel prepares the manager and puts
 * in the engine before each test; a test changes m_setting and m_table, sends, and reads the
 * outcome back from disk with Saved and Text. Failures are compared as lists of message numbers.
 * Setting, table, engine counters and messages live on between sends within a test, so tests that
 * send more than once reset what they depend on.
 */
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include "ReportExcelSetting.h"

#include <lqexcel/FakeWorkbookEngine.h>

#include <mfcwnd/MessageBox.h>

#include <fstream>
#include <iterator>

namespace {

// The row is made on the heap because the table it is added to keeps the pointer; TearDown
// releases the rows with RemoveAll.
CLQReportTableRow* Row(std::initializer_list<const char*> cells)
{
    auto* row = new CLQReportTableRow;
    for (const char* c : cells)
        row->Add(CLQReportTableItem(c));
    return row;
}

// The protected steps, for the tests.
class StepManager : public CLQReportManager
{
public:
    using CLQReportManager::SendProc_GetDataSheet;
};

} // namespace

class ReportExcel : public ReportExcelSetting
{
protected:
    void SetUp() override
    {
        Prepare(m_manager);
        m_engine = std::make_shared<lqexcel::FakeWorkbookEngine>();
        // The version is plain text that the manager has to interpret; one test replaces it to try
        // older and newer engines.
        m_engine->SetVersion("10.0");
        CLQExcelApp::SetEngineFactory([this] { return m_engine; });
    }
    void TearDown() override
    {
        m_table.RemoveAll();
        // The factory refers to this fixture, so it is taken out before the fixture goes away.
        CLQExcelApp::SetEngineFactory(nullptr);
        ReportExcelSetting::TearDown();
    }

    // Loads the book from its file rather than asking the engine, so a report that was filled but
    // not saved fails here.
    lqexcel::FakeWorkbookEngine::Book Saved()
    {
        lqexcel::FakeWorkbookEngine::Book book;
        EXPECT_TRUE(lqexcel::FakeWorkbookEngine::Load(m_setting.GetCurrentBookPathName().str(), book));
        return book;
    }
    // The column counts from 0 and the row from 1, so 0 and 1 mean A1. A missing sheet and a
    // missing cell give different marker texts, so a failed comparison tells which of the two it
    // was.
    static std::string Text(const lqexcel::FakeWorkbookEngine::Book& book, const char* sheet, int col,
                            int row)
    {
        const auto* s = lqexcel::FakeWorkbookEngine::FindSheet(book, sheet);
        if (!s)
            return "<no sheet>";
        const auto it = s->cells.find({col, row});
        return it == s->cells.end() ? "<empty>" : it->second.text;
    }

    StepManager m_manager;
    CLQReportTable m_table;
    std::shared_ptr<lqexcel::FakeWorkbookEngine> m_engine;
};

TEST_F(ReportExcel, DataSheetPaging)
{
    struct Case
    {
        unsigned suffixMode, dataSheetMode;
        int current, max, file;
        int result, newCurrent, newFile;
    };
    // With suffix mode 2, page 3 of 3 starts over at page 1 and raises the file number from 4 to
    // 5, while page 2 of 3 only moves to 3. With both modes 0 the maximum is ignored and 5 becomes
    // 6. In the last two rows there is no paging: the result is 0 and the setting stays unchanged.
    const Case cases[] = {
        {2, 0, 3, 3, 4, 1, 1, 5}, {2, 0, 2, 3, 4, 1, 3, 4}, {0, 0, 0, 3, 4, 1, 1, 4},
        {0, 0, 5, 3, 4, 1, 6, 4}, {0, 1, 2, 3, 4, 0, 2, 4}, {1, 0, 2, 3, 4, 0, 2, 4},
    };
    for (const Case& c : cases) {
        CLQReportSettingProperty setting;
        setting.SetAddToDataSheet(1);
        setting.SetExcelSuffixMode(c.suffixMode);
        setting.SetDataSheetSuffixMode(c.dataSheetMode);
        setting.SetCurrentDataSheetIndex(c.current);
        setting.SetDataSheetMaxCount(c.max);
        setting.SetFileNumberIndex(c.file);
        EXPECT_EQ(m_manager.GetNextDataSheet(&setting), c.result);
        EXPECT_EQ(setting.GetCurrentDataSheetIndex(), c.newCurrent);
        EXPECT_EQ(setting.GetFileNumberIndex(), c.newFile);
    }
    EXPECT_EQ(m_manager.GetNextDataSheet(nullptr), 0);
}

// The log keeps the number of data pages and the last one used, and choosing a sheet moves both
// on.
TEST_F(ReportExcel, TheDataPageLogCountsTheNumberedSheets)
{
    CLQExcelApp app;
    CLQExcelWorkbook* book = app.GetBookArray().GetAt(app.CreateNewBook());
    // The pages are added out of order with an unrelated sheet between them. Only Data1 and Data2
    // may count, and they must later be handed out by number, not by position in the book.
    for (const char* name : {"Data2", "Other", "Data1"}) {
        CString n = name;
        ASSERT_TRUE(book->AddSheet(n));
    }
    m_setting.SetAddToDataSheet(1);
    m_setting.GetCurrentBookPathName();
    std::filesystem::create_directories(Folder() + "/books");
    int total = 0, current = 0;
    m_manager.GetDataSheetCount(&m_setting, &total, &current);
    // Without a log both values are -1, which differs from a log that says no page has been used
    // yet.
    EXPECT_EQ(std::make_pair(total, current), std::make_pair(-1, -1));
    m_manager.UpdateDataSheetLog(&m_setting, book);
    m_manager.GetDataSheetCount(&m_setting, &total, &current);
    // Two pages exist and none has been used, so the first request below gets page 1.
    EXPECT_EQ(std::make_pair(total, current), std::make_pair(2, 0));
    std::ifstream log(m_setting.GetExcelLogFilePath().str());
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[Report.xls]"), std::string::npos) << text;
    EXPECT_NE(text.find("Total Data Page=2"), std::string::npos) << text;

    const char* expected[] = {"Data1", "Data2", "Data3"};
    // Total and current after each request. The first two use the existing pages; the third goes
    // past the total, so Data3 is added and the total rises to 3.
    const std::pair<int, int> counts[] = {{2, 1}, {2, 2}, {3, 3}};
    for (int i = 0; i < 3; ++i) {
        CLQExcelSheet* sheet = nullptr;
        ASSERT_EQ(m_manager.SendProc_GetDataSheet(&m_setting, &app, book, &sheet), 1);
        EXPECT_EQ(sheet->Name(), expected[i]);
        m_manager.GetDataSheetCount(&m_setting, &total, &current);
        EXPECT_EQ(std::make_pair(total, current), counts[i]);
    }
}

// Sends the same two records in both directions and from two start cells, and checks where the
// values end up.
TEST_F(ReportExcel, UserDataAndTheTableLandInTheirCells)
{
    struct Case
    {
        int direction;
        bool header;
        const char* col;
        const char* row;
        std::vector<std::tuple<int, int, const char*>> cells;
    };
    // Direction 0 writes a record along a row, so f, the third field of the second record, is at
    // C3 below the header. Direction 1 writes a record down a column: the header fills column A
    // and e, the second field of the second record, is at C2. Without a header the first record
    // takes the start cell itself, here B5.
    const Case cases[] = {
        {0, true, "A", "1", {{0, 1, "h1"}, {2, 1, "h3"}, {0, 2, "a"}, {2, 3, "f"}, {1, 3, "e"}}},
        {1, true, "A", "1", {{0, 1, "h1"}, {0, 3, "h3"}, {1, 1, "a"}, {2, 3, "f"}, {2, 2, "e"}}},
        {0, false, "B", "5", {{1, 5, "a"}, {3, 6, "f"}}},
    };
    for (const Case& c : cases) {
        // The last book is deleted and its remembered path cleared, so each case begins without a
        // book from the case before.
        std::filesystem::remove_all(Folder() + "/books");
        m_setting.SetCurrentBookPathName("");
        m_setting.SetOutDirection(c.direction);
        m_setting.SetColPos(c.col);
        m_setting.SetRowPos(c.row);
        m_setting.RemoveAllRecordItems();
        CLQInfoItem first;
        first.SetContents("Kim");
        first.SetVisible(1);
        m_setting.AddUserDataItem(first);
        m_setting.GetUserDataProperty()->SetUserDataColumnPos(0, "D");
        // The user value lands in D2 in all three cases, also when the table starts at B5, so its
        // place does not depend on the table's start cell.
        m_setting.GetUserDataProperty()->SetUserDataRowPos(0, "0");
        m_table.RemoveAll();
        // The header is not one of the rows and is cleared by its own call; otherwise the last
        // case would still have one.
        m_table.GetHeader().RemoveAll();
        if (c.header) {
            for (const char* h : {"h1", "h2", "h3"})
                m_table.GetHeader().Add(CLQReportTableItem(h));
        }
        m_table.AddRow(Row({"a", "b", "c"}));
        m_table.AddRow(Row({"d", "e", "f"}));
        ASSERT_EQ(m_manager.SendToExcel(m_table, &m_setting), 1) << c.direction;
        EXPECT_TRUE(reportexcel::Messages().empty());
        const auto book = Saved();
        EXPECT_EQ(Text(book, "Form", 3, 2), "Kim");
        for (const auto& [col, row, text] : c.cells)
            EXPECT_EQ(Text(book, "Form", col, row), text) << c.direction << " " << col << "," << row;
        // The engine counts on across the cases, so the expected totals are 2, 4 and 6. Two writes
        // per send, with up to ten cells filled, means the values go out in blocks and not cell by
        // cell.
        EXPECT_EQ(m_engine->Calls("WriteCells"), 2 * (&c - cases + 1));
    }
    EXPECT_EQ(m_opened.size(), 3u);
}

TEST_F(ReportExcel, TheVersionIsCheckedFirstAndOtherFailuresSendTheirMessages)
{
    // The engine's own "10.0" is taken; an older version is refused.
    m_engine->SetVersion("9.0");
    m_table.AddRow(Row({"a"}));
    EXPECT_EQ(m_manager.SendToExcel(m_table, &m_setting), 0);
    // The version has to be compared as a number, since as text 9.0 sorts after 10.0. The refusal
    // is followed by the message that there is no book, in this order.
    EXPECT_EQ(reportexcel::Messages(),
              (std::vector<WPARAM>{CLQReportManager::IDS_EXCEL_VERSION, CLQReportManager::IDS_NO_BOOK}));
    // The engine is not asked for a book once its version is refused.
    EXPECT_EQ(m_engine->Calls("NewBook"), 0);

    reportexcel::Messages().clear();
    m_engine->SetVersion("11.0");
    // Only 0 and 1 are directions. A book is available this time, so the single message is about
    // the direction.
    m_setting.SetOutDirection(2);
    EXPECT_EQ(m_manager.SendToExcel(m_table, &m_setting), 0);
    EXPECT_EQ(reportexcel::Messages(), std::vector<WPARAM>{CLQReportManager::IDS_BAD_DIRECTION});

    reportexcel::Messages().clear();
    // Mode 1 starts from an existing workbook. The direction is still the bad one from above, yet
    // no message mentions it: getting the book comes first and ends the send.
    m_setting.SetExcelFileMode(1);
    m_setting.SetExistExcelPathName(CString(Folder() + "/missing.xls"));
    // Clears the path left by the send before, so the manager has to look for the existing book.
    m_setting.SetCurrentBookPathName("");
    EXPECT_EQ(m_manager.SendToExcel(m_table, &m_setting), 0);
    EXPECT_EQ(reportexcel::Messages(),
              (std::vector<WPARAM>{CLQReportManager::IDS_NO_EXISTING_BOOK, CLQReportManager::IDS_NO_BOOK}));
}

TEST_F(ReportExcel, TheScriptNamesTheCellsFromTheStartCell)
{
    m_setting.SetColPos("C");
    m_setting.SetRowPos("4");
    m_table.AddRow(Row({"1.5", "", "x"}));
    m_table.AddRow(Row({"2"}));
    const std::string path = Folder() + "/report.scr";
    ASSERT_EQ(m_manager.SendToScript(m_table, &m_setting, CString(path)), 1);
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t result = text.find("[RESULT]");
    ASSERT_NE(result, std::string::npos) << text;
    // The first result cell is the start cell.
    EXPECT_EQ(text.substr(result, 19), "[RESULT]\nC4:C4=1.5\n") << text;
    // The empty second cell leaves no line but still takes up its column, so x stays in E and does
    // not move to D.
    EXPECT_NE(text.find("E4:E4=x"), std::string::npos);
    EXPECT_EQ(text.find("D4:D4"), std::string::npos);
    EXPECT_NE(text.find("C5:C5=2"), std::string::npos);
    EXPECT_NE(text.find("PATH=" + m_setting.GetCurrentBookPathName().str()), std::string::npos);

    // Values are text: a formula sign is quoted; a line break cannot stand on a line and is logged.
    m_manager.Initialize();
    // Initialize does not touch the table, so this is its third row and lands in row 4 + 2 = 6.
    m_table.AddRow(Row({"=HYPERLINK(1)", "two\nlines"}));
    // A value that has to be left out does not fail the send; the log is the only place that tells
    // of it.
    ASSERT_EQ(m_manager.SendToScript(m_table, &m_setting, CString(path)), 1);
    std::ifstream again(path);
    const std::string quoted((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_NE(quoted.find("C6:C6='=HYPERLINK(1)\n"), std::string::npos) << quoted;
    EXPECT_EQ(quoted.find("D6:D6"), std::string::npos) << quoted;
    std::ifstream log(m_manager.GetReportLogPath().str());
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("a line break in the value of D6"), std::string::npos) << logged;
}

TEST_F(ReportExcel, TheReportLogGoesToTheTemporaryFolder)
{
    m_manager.Initialize();
    const std::string path = m_manager.GetReportLogPath().str();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // path begins with the test folder.
    EXPECT_EQ(path.rfind(Folder(), 0), 0u) << path;
    m_manager.AddReportLog("Source", 12, "text");
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\tSource\t12 - text\n"), std::string::npos) << text;
    // Initializing again empties the existing log, so a caller who needs the lines must read them
    // first.
    m_manager.Initialize();
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(ReportExcel, MeasuredImagesAreSavedBesideTheBookAndStackedDown)
{
    m_setting.SetSendImage(1);
    // With no measure data to send and an empty table, the pictures are all that is checked in the
    // book.
    m_setting.SetSendMeasureData(0);
    m_setting.SetImagePos("A1");
    for (int i = 0; i < 3; ++i) {
        CLQImageItem item;
        ASSERT_TRUE(item.m_Image.Create(LQCM_RGB8, 40, 20, 1));
        m_manager.AddImage(item);
    }
    CLQImageItem diagram;
    diagram.m_nType = LQIMAGEITEM_DIAGRAM;
    // The diagram is the fourth image, at index 3. It has no picture data, which does no harm
    // because only measured images are saved and placed here.
    m_manager.AddImage(diagram);
    EXPECT_EQ(m_manager.GetImageCount(LQIMAGEITEM_MEASURE), 3);
    EXPECT_EQ(m_manager.GetImageOfType(LQIMAGEITEM_DIAGRAM), m_manager.GetImage(3));
    EXPECT_EQ(m_manager.GetImage(4), nullptr);
    ASSERT_EQ(m_manager.SendToExcel(m_table, &m_setting), 1);
    const std::string folder = Folder() + "/books/";
    // The numbers in the file names start at 1, while image indexes start at 0.
    for (const char* suffix : {"(1)", "(2)", "(3)"})
        EXPECT_TRUE(std::filesystem::exists(folder + "2024.03.05-140709" + suffix + ".jpg")) << suffix;
    const auto book = Saved();
    const auto* form = lqexcel::FakeWorkbookEngine::FindSheet(book, "Form");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->pictures.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(form->pictures[k].rect.left, 0);
        // The tops are at 0, 4 and 8 points: 0.2 times the height of 20 pixels for each step. The
        // size is converted at 0.75 points per pixel, so 40 by 20 becomes 30 by 15.
        EXPECT_NEAR(form->pictures[k].rect.top, 0.2 * 20 * k, 1e-5);
        EXPECT_DOUBLE_EQ(form->pictures[k].rect.width, 30);
        EXPECT_DOUBLE_EQ(form->pictures[k].rect.height, 15);
    }
    m_manager.RemoveAll();
    EXPECT_EQ(m_manager.GetImageCount(LQIMAGEITEM_MEASURE), 0);
}
