// The result columns: the defaults, the file's layout and the files that fall back to the defaults.

#include <quendalresults/CGVLResultColumnManager.h>

#include <testsupport/DamagedArchives.h>
#include <testsupport/FileSizeLimit.h>
#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/GEResultIDs.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQArchiveFields.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test starts with an installed English program folder and no column file, so a file that a
// test reads is one it wrote itself.
class ResultColumns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        m_path = CGVLResultColumnManager::GetFilePath().GetString();
        // Removing a file that does not exist is no error, so the first run passes here too.
        fs::remove(m_path);
    }

    // A file as the manager writes it (defaults and one result column), then changed by `edit`.
    void writeFile(const std::function<void(CLQArchiveElement*)>& edit)
    {
        // The file holds five columns: the four defaults at 0 to 3 and "Diameter" at 4, hidden.
        // Tests that edit the file or read it back rely on these positions. The helper returns
        // void because the ASSERT macros need that.
        CGVLResultColumnManager m;
        m.SetDefault();
        m.AddColumn(CLQGUID(1), "Diameter", 50)->Show = 0;
        m.Write();
        CLQArchiveManager archive;
        ASSERT_GT(archive.Read(m_path.c_str()), 0);
        edit(archive.GetRootElement(""));
        ASSERT_EQ(archive.Write(m_path.c_str()), 1);
    }

    lqtest::LanguageFolder m_program;
    fs::path m_path;
};

TEST_F(ResultColumns, DefaultsAreTheFourFixedColumns)
{
    CGVLResultColumnManager m;
    // An empty list answers -1, which makes the next index -1 + 1 = 0.
    EXPECT_EQ(m.GetMaxIndex(), -1);
    EXPECT_EQ(m.AddColumn(CLQGUID(1), "First", 50)->Index, 0) << "the first column of an empty list";
    m.SetDefault();
    const struct
    {
        GUID id;
        const char* name;
        int width;
    } fixed[] = {{kGVLColumnAlign, "Align", 18},
                 {kGVLColumnIcon, "Icon", 18},
                 {kGVLColumnTool, "Tool", 80},
                 {kGVLColumnPrimitive, "Primitive", 60}};
    // "First" is gone: SetDefault replaces the list and does not append to it.
    ASSERT_EQ(m.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const CGVLResultColumn* c = m.GetAt(i);
        EXPECT_TRUE(c->ID == fixed[i].id) << i;
        EXPECT_EQ(c->Index, i);
        EXPECT_STREQ(c->Name.GetString(), fixed[i].name);
        EXPECT_EQ(c->Width, fixed[i].width);
        EXPECT_EQ(c->Show, 1);
        EXPECT_EQ(c->Alignment, 4);
        EXPECT_TRUE(CGVLResultColumnManager::IsFixedColumn(fixed[i].id));
    }
    // Positions outside 0 to 3 give null, on either side.
    EXPECT_EQ(m.GetAt(4), nullptr);
    EXPECT_EQ(m.GetAt(-1), nullptr);
    // Fixed columns are not counted as result columns, so the count is 0 here and 1 once
    // "Diameter" is added.
    EXPECT_EQ(m.GetResultColumnCount(), 0);
    EXPECT_EQ(m.GetColumnIndex(kGVLColumnTool), 2);
    EXPECT_EQ(m.GetColumnIndex(CLQGUID(1)), -1);
    CGVLResultColumn* added = m.AddColumn(CLQGUID(1), "Diameter", 50);
    EXPECT_EQ(added->Index, 4);
    EXPECT_EQ(m.FindByIndex(4), added);
    EXPECT_EQ(m.GetResultColumnCount(), 1);
}

TEST_F(ResultColumns, FileLayoutAndRoundTrip)
{
    CGVLResultColumnManager m;
    m.SetDefault();
    const CLQGUID kind(1);
    CGVLResultColumn* c = m.AddColumn(kind, "Diameter", 50);
    // Show and Alignment get values other than the 1 and 4 of the fixed columns, so that a round
    // trip that lost them would be noticed.
    c->Show = 0;
    c->Alignment = 6;
    m.Write();

    CLQArchiveManager archive;
    ASSERT_GT(archive.Read(m_path.c_str()), 0);
    const CLQArchiveElement* root = archive.GetRootElement("");
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->GetName().GetString(), "Gavrel Result Column Manager");
    CString header;
    LQArchiveFields::Read(root, "Result Column Header", header);
    EXPECT_STREQ(header.GetString(), "Gavrel Result Column Manager File");
    // Starts at a value other than the expected 1, so a field that is not found cannot pass.
    std::int32_t version = 0;
    LQArchiveFields::Read(root, "Result Column Version", version);
    EXPECT_EQ(version, 1);
    const CLQArchiveElement* list = root->GetChild("Result Columns");
    ASSERT_NE(list, nullptr);
    // The children are named by their position as text, so "4" is the fifth column.
    const CLQArchiveElement* fifth = list->GetChild("4");
    ASSERT_NE(fifth, nullptr);
    const char* keys[] = {"ID", "Index", "Name", "Width", "Show", "Alignment"};
    // Compares by position: the order of the attributes is part of the layout, not only their
    // names.
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(fifth->GetAttribute(i)->GetName().GetString(), keys[i]);

    CGVLResultColumnManager back;
    ASSERT_EQ(back.Read(), 1);
    ASSERT_EQ(back.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(*back.GetAt(i) == *m.GetAt(i)) << i;
}

TEST_F(ResultColumns, FilesThatAreRefused)
{
    // A count of 1 afterwards means the list was left as it was. "empty columns" differs: the read
    // fails too, but the old column is gone. A file without a version is still accepted and gives
    // all five columns.
    const struct
    {
        const char* what;
        std::function<void(CLQArchiveElement*)> edit;
        int read;
        int countAfter; // of a list that held one column before
    } cases[] = {
        {"another header",
         [](CLQArchiveElement* r) {
             r->RemoveAttribute("Result Column Header");
             r->AddAttribute(CLQDataCell(CString("Other")), "Result Column Header");
         },
         0, 1},
        {"version 0",
         [](CLQArchiveElement* r) {
             r->RemoveAttribute("Result Column Version");
             r->AddAttribute(CLQDataCell(0), "Result Column Version");
         },
         0, 1},
        {"no version", [](CLQArchiveElement* r) { r->RemoveAttribute("Result Column Version"); }, 1, 5},
        {"no columns", [](CLQArchiveElement* r) { r->RemoveChild(r->GetChild("Result Columns")); }, 0, 1},
        {"empty columns",
         [](CLQArchiveElement* r) {
             CLQArchiveElement* list = r->GetChild("Result Columns");
             // The children move up after each removal, so the first one is taken until none is
             // left.
             while (CLQArchiveElement* c = list->GetChild(0))
                 list->RemoveChild(c);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        writeFile(c.edit);
        CGVLResultColumnManager m;
        m.AddColumn(CLQGUID(1), "Before", 50);
        EXPECT_EQ(m.Read(), c.read) << c.what;
        EXPECT_EQ(m.GetCount(), c.countAfter) << c.what;
    }
    // A missing file is answered with 0 as well.
    fs::remove(m_path);
    CGVLResultColumnManager none;
    EXPECT_EQ(none.Read(), 0);
}

TEST_F(ResultColumns, AFixedColumnTakesTheCurrentCaption)
{
    // Child "2" is the tool column. Its stored name is swapped for another language's caption,
    // which the read has to drop in favour of the current "Tool".
    writeFile([](CLQArchiveElement* r) {
        CLQArchiveElement* tool = r->GetChild("Result Columns")->GetChild("2");
        tool->RemoveAttribute("Name");
        tool->AddAttribute(CLQDataCell(CString("Werkzeug")), "Name");
    });
    CGVLResultColumnManager m;
    ASSERT_EQ(m.Read(), 1);
    EXPECT_STREQ(m.GetAt(2)->Name.GetString(), "Tool");
    EXPECT_STREQ(m.GetAt(4)->Name.GetString(), "Diameter")
        << "a kind the engine has no name for keeps its own";
    // The rest of the column still comes from the file, here the hidden state from writeFile.
    EXPECT_EQ(m.GetAt(4)->Show, 0);
}

TEST_F(ResultColumns, AKindTheEngineNamesAnewTakesTheEngineName)
{
    const CLQGUID diameter(GEID_RESULT_DIAMETER);
    const CString engineName = CGEMapper::GetResultName(diameter);
    // With an empty engine name the comparison at the end would prove nothing about renaming.
    ASSERT_FALSE(engineName.IsEmpty());
    {
        CGVLResultColumnManager m;
        m.SetDefault();
        m.AddColumn(diameter, "Old Name", 50);
        ASSERT_EQ(m.Write(), 1);
    }
    CGVLResultColumnManager m;
    ASSERT_EQ(m.Read(), 1);
    EXPECT_STREQ(m.Find(diameter)->Name.GetString(), engineName.GetString());
}

TEST_F(ResultColumns, DamagedFilesAreRefusedWhole)
{
    // An unedited file serves as the good text that the damaged ones are made from.
    writeFile([](CLQArchiveElement*) {});
    CGVLResultColumnManager m;
    m.AddColumn(CLQGUID(1), "Before", 50);
    // One manager is used for the whole run, so a refused read that changed even part of the list
    // would show in the check of "Before".
    lqtest::ExpectDamagedRefused(
        m_path.string(), lqtest::FileText(m_path.string()), [&] { return m.Read() == 1; },
        [&] {
            ASSERT_EQ(m.GetCount(), 1);
            EXPECT_STREQ(m.GetAt(0)->Name.GetString(), "Before");
        });
    // Only a successful read can take the list from one column to five, so the undamaged text was
    // accepted as well.
    EXPECT_EQ(m.GetCount(), 5);
}

TEST_F(ResultColumns, AFailedWriteKeepsTheOldFile)
{
    writeFile([](CLQArchiveElement*) {});
    const std::string before = lqtest::FileText(m_path.string());
    CGVLResultColumnManager m;
    m.SetDefault();
    // Twenty more columns make the new file longer than the old one, so a limit of the old size is
    // sure to stop the write.
    for (int i = 0; i < 20; ++i)
        m.AddColumn(CLQGUID(1), "A column with a long enough name", 50);
    {
        // The limit ends with this block, which lets the last write of the same manager succeed.
        lqtest::FileSizeLimit limit(before.size());
        ASSERT_TRUE(limit.IsActive());
        EXPECT_EQ(m.Write(), 0);
    }
    EXPECT_EQ(lqtest::FileText(m_path.string()), before);
    EXPECT_EQ(m.Write(), 1);
}

} // namespace
