/*
 * Checks the naming of cells and columns, then the position, picture and text calls of a sheet,
 * against a fake workbook engine. SheetOnFake puts in the engine factory and a message box hook
 * before it creates the application, book and sheet, so calls reach the fake and messages are
 * collected instead of shown. The tests compare return values with what the engine recorded and
 * with the number of messages.
 */
#include <lqreportmanager/CLQExcelApp.h>
#include <lqreportmanager/CLQExcelSheet.h>

#include <lqexcel/FakeWorkbookEngine.h>

#include <mfcwnd/MessageBox.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CLQExcelSheet, CellNames)
{
    // Columns count from 0, with A to Z as digits 1 to 26 and no zero digit. AA is 1*26 + 1 - 1 =
    // 26, and ZZ is 26*26 + 26 - 1 = 701.
    const std::pair<int, const char*> columns[] = {{0, "A"},   {25, "Z"},   {26, "AA"}, {27, "AB"},
                                                   {51, "AZ"}, {255, "IV"}, {701, "ZZ"}};
    for (const auto& [col, text] : columns) {
        EXPECT_EQ(CLQExcelSheet::GetColumnString(col), text) << col;
        EXPECT_EQ(CLQExcelSheet::GetCellIndex(text), col) << text;
    }
    EXPECT_EQ(CLQExcelSheet::GetCellColumnString(-1), "");
    // The column counts from 0 but the row from 1, so 27 and 3 name AB3.
    EXPECT_EQ(CLQExcelSheet::GetCellString(27, 3), "AB3");
    EXPECT_EQ(CLQExcelSheet::GetCellString(0, 1, 2, 5), "A1:C5");
    EXPECT_EQ(CLQExcelSheet::GetCellIndex("ab"), 27);
    EXPECT_EQ(CLQExcelSheet::GetCellIndex("ABC"), 0);
    EXPECT_EQ(CLQExcelSheet::GetCellIndex(""), 0);
    // Text, column, row. In A1B2 the column comes from the A alone while the digits are gathered
    // across the later letter, giving row 12. A row number too long for an int is held to nine
    // digits.
    const std::tuple<const char*, int, int> cells[] = {
        {"AB12", 27, 12}, {"c7", 2, 7}, {"A1B2", 0, 12}, {"", 0, 0}, {"B99999999999", 1, 999999999}};
    for (const auto& [text, col, row] : cells) {
        const CSize pos = CLQExcelSheet::GetCellIndexPos(text);
        EXPECT_EQ(pos.cx, col) << text;
        EXPECT_EQ(pos.cy, row) << text;
    }
    // Past ZZ the letters go on as a sheet names them.
    EXPECT_EQ(CLQExcelSheet::GetColumnString(702), "AAA");
    // 26 + 676 + 17576 names have up to three letters, so the last one has index 18277.
    EXPECT_EQ(CLQExcelSheet::GetColumnString(18277), "ZZZ");
}

class SheetOnFake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_engine = std::make_shared<lqexcel::FakeWorkbookEngine>();
        // The factory hands out the fixture's own engine, so a test can make calls fail and look
        // into the book the sheet works on. It must be set before the application is created.
        CLQExcelApp::SetEngineFactory([this] { return m_engine; });
        m_previous = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text);
            return IDOK;
        });
        m_app = std::make_unique<CLQExcelApp>();
        m_book = m_app->GetBookArray().GetAt(m_app->CreateNewBook());
        m_sheet = m_book->GetSheet("Sheet1");
        ASSERT_NE(m_sheet, nullptr);
    }
    void TearDown() override
    {
        // The application goes first, while the factory and the hook are still in place. Both
        // refer to this fixture and must not outlive it.
        m_app.reset();
        CLQExcelApp::SetEngineFactory(nullptr);
        SetMessageBoxHook(std::move(m_previous));
    }

    std::shared_ptr<lqexcel::FakeWorkbookEngine> m_engine;
    std::unique_ptr<CLQExcelApp> m_app;
    // The book and sheet pointers are borrowed through the application and are no longer valid
    // once it is reset.
    CLQExcelWorkbook* m_book = nullptr;
    CLQExcelSheet* m_sheet = nullptr;
    std::vector<std::string> m_messages;
    MessageBoxHook m_previous;
};

TEST_F(SheetOnFake, PixelsPointsAndPictures)
{
    EXPECT_EQ(m_sheet->GetCellVFromPixel(0), 1);
    // A pixel is 0.75 points, so pixel 20 lies at 15 points, exactly where row 2 starts.
    EXPECT_EQ(m_sheet->GetCellVFromPixel(20), 2);
    EXPECT_DOUBLE_EQ(m_sheet->GetDefaultCellHeight(), 15);
    EXPECT_NEAR(m_sheet->GetDefaultCellWidth(), 8.43, 1e-9);
    const std::string file = ::testing::TempDir() + "/sheet_picture.png";
    FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("x", f);
    std::fclose(f);
    int right = 0;
    int bottom = 0;
    ASSERT_EQ(m_sheet->AddPicture("B2", 100, 50, file.c_str(), &right, &bottom), 1);
    const auto& picture = m_engine->FindBook(m_book->GetBookId())->sheets[0].pictures.at(0);
    // B2 starts one column (48) and one row (15) in. 100 by 50 pixels become 75 by 37.5 points, so
    // the right edge is 48 + 75 = 123 and the bottom 52.5, which is cut to 52.
    EXPECT_DOUBLE_EQ(picture.rect.left, 48);
    EXPECT_DOUBLE_EQ(picture.rect.top, 15);
    EXPECT_DOUBLE_EQ(picture.rect.width, 75);
    EXPECT_DOUBLE_EQ(picture.rect.height, 37.5);
    EXPECT_EQ(right, 123);
    EXPECT_EQ(bottom, 52);
    // A range is filled exactly, whatever the pixel size.
    ASSERT_EQ(m_sheet->AddPicture("A1:B2", 1, 1, file.c_str(), nullptr, nullptr), 1);
    // Two columns of 48 points.
    EXPECT_DOUBLE_EQ(m_engine->FindBook(m_book->GetBookId())->sheets[0].pictures.at(1).rect.width, 96);
    std::remove(file.c_str());
}

TEST_F(SheetOnFake, FailuresGiveTheirValuesAfterOneMessage)
{
    const LQRectF bad = m_sheet->GetCellPosition("A0");
    EXPECT_EQ(bad.X, -1);
    EXPECT_EQ(bad.Width, -1);
    EXPECT_EQ(m_messages.size(), 1u);
    const LQRectF b3 = m_sheet->GetCellPosition("B3");
    EXPECT_EQ(b3.X, 48);
    EXPECT_EQ(b3.Y, 30);
    // The failure covers one call: the first write gives 0 and one more message, and the same
    // write then succeeds.
    m_engine->FailOn("WriteCells");
    EXPECT_EQ(m_sheet->TextCell(0, 1, "x", ""), 0);
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_sheet->TextCell(0, 1, "x", ""), 1);
    EXPECT_EQ(m_sheet->GetTextCell(0, 1), "x");
    // Version 10.0 sets no orientation and still succeeds.
    EXPECT_EQ(m_sheet->PageOrientation(LQXL_LANDSCAPE), 1);
    EXPECT_EQ(m_engine->Calls("SetPageOrientation"), 0);

    // A sheet that belongs to no book gives the failure values silently; the message count stays
    // at 2.
    CLQExcelSheet none;
    EXPECT_EQ(none.TextCell(0, 1, "x", ""), 0);
    EXPECT_EQ(none.GetCellVFromPixel(5), -1);
    EXPECT_EQ(none.GetDefaultCellHeight(), 0.0);
    EXPECT_EQ(none.GetCellPosition("A1").X, -1);
    EXPECT_EQ(m_messages.size(), 2u);
}
