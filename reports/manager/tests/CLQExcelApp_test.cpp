/*
 * Tests CLQExcelApp against an in-process fake engine, so no real Excel is needed. The fixture
 * installs an engine factory and a message box hook, and the tests compare what the application
 * object reports with the state of the fake.
 */
#include <lqreportmanager/CLQExcelApp.h>

#include <lqexcel/FakeWorkbookEngine.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

class AppOnFake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_engine = std::make_shared<lqexcel::FakeWorkbookEngine>();
        // Both lambdas capture this, so TearDown has to remove them before the fixture goes away.
        // m_available is looked up at each call, which lets a test withdraw the engine after
        // SetUp.
        CLQExcelApp::SetEngineFactory([this]() -> std::shared_ptr<lqexcel::WorkbookEngine> {
            return m_available ? m_engine : nullptr;
        });
        m_previous = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text);
            // Answers at once, so a message box is recorded and cannot block the run.
            return IDOK;
        });
    }
    void TearDown() override
    {
        CLQExcelApp::SetEngineFactory(nullptr);
        SetMessageBoxHook(std::move(m_previous));
    }

    // Saves the workbook through a separate engine, so the file exists on disk without being open
    // in m_engine.
    std::string Book(const std::string& name)
    {
        lqexcel::FakeWorkbookEngine maker;
        const std::string path = m_dir.File(name);
        maker.SaveAs(maker.NewBook(), path);
        return path;
    }

    lqtest::TempDir m_dir;
    bool m_available = true;
    std::shared_ptr<lqexcel::FakeWorkbookEngine> m_engine;
    std::vector<std::string> m_messages;
    MessageBoxHook m_previous;
};

TEST_F(AppOnFake, FirstUseListsTheOpenBooksAndPathsCompareIgnoringCase)
{
    // Both books are open before the application object is made, so they take places 0 and 1 and
    // "Three.xls" gets 2.
    m_engine->OpenBook(Book("One.xls"));
    m_engine->OpenBook(Book("Two.xls"));
    CLQExcelApp app;
    ASSERT_TRUE(app.IsExcelInstalled());
    ASSERT_EQ(app.GetBookArray().GetSize(), 2);
    EXPECT_EQ(app.GetBookArray().GetAt(1)->GetBookName(), "Two.xls");
    EXPECT_EQ(app.OpenBook(CString(Book("Three.xls")), 1), 2);
    CString path = CString(m_dir.File("two.XLS"));
    EXPECT_EQ(app.GetWorkBookByPathName(path), app.GetBookArray().GetAt(1));
    // Path lookup ignores case, but lookup by book name does not.
    EXPECT_EQ(app.GetWorkBook("two.xls"), nullptr);
    EXPECT_EQ(app.GetWorkBook("Two.xls"), app.GetBookArray().GetAt(1));
    EXPECT_EQ(app.GetVersion(), "10.0");
}

TEST_F(AppOnFake, WithoutAnEngineNothingHappens)
{
    m_available = false;
    CLQExcelApp app;
    EXPECT_EQ(app.IsExcelInstalled(), 0);
    EXPECT_EQ(app.OpenBook("/no.xls", 1), -1);
    EXPECT_EQ(app.CreateNewBook(), -1);
    EXPECT_EQ(app.GetVersion(), "");
    EXPECT_EQ(app.RemoveAll(), 0);
}

TEST_F(AppOnFake, ATakenSheetNameGivesZeroThenOne)
{
    CLQExcelApp app;
    CLQExcelWorkbook* book = app.GetBookArray().GetAt(app.CreateNewBook());
    EXPECT_EQ(book->CheckSheetNameValid("SHEET1"), 0);
    EXPECT_EQ(book->CheckSheetNameValid("bad/name"), 0);
    EXPECT_EQ(book->CheckSheetNameValid("Other"), 1);
    // "sheet1" clashes with the existing sheet despite its case, so the name is replaced by "0"
    // and written back. The next clash finds "0" taken and gets "1".
    CString name = "sheet1";
    ASSERT_EQ(book->AddSheet(name), 1);
    EXPECT_EQ(name, "0");
    name = "Sheet1";
    ASSERT_EQ(book->AddSheet(name), 1);
    EXPECT_EQ(name, "1");
    // The latest sheet comes first, so added sheets go in front.
    EXPECT_EQ(m_engine->SheetName(book->GetBookId(), 0), "1");
    EXPECT_EQ(m_engine->SheetName(book->GetBookId(), 1), "0");
    CString rename = "0";
    // Renaming to a taken name is refused, where AddSheet would pick a substitute.
    EXPECT_EQ(book->GetSheet("1")->SetSheetName(rename), 0);
    rename = "Renamed";
    EXPECT_EQ(book->GetSheet("1")->SetSheetName(rename), 1);
    EXPECT_EQ(m_engine->SheetName(book->GetBookId(), 0), "Renamed");
    // None of the refusals above may raise a message box.
    EXPECT_TRUE(m_messages.empty());
}
