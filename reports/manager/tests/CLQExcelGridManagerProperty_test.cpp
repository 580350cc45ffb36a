/*
 * Writes report entries, their list file and the grid model to archives, reads them back and
 * compares the result, with further cases for missing, damaged and foreign files. Most tests look
 * at a stored file twice: once as a bare archive, to pin element names and attribute order, and
 * once through the class's own reader. The GridModel fixture builds one filled model which its
 * tests save or copy. The containers differ in how they treat what they already hold on a read or
 * an assignment, so several checks start from a container that is not empty.
 */
#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQExcelReportPropertyArray.h>

#include <testsupport/ArchiveKeys.h>
#include <testsupport/TempDir.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using lqtest::AttributeNames;
using Names = std::vector<std::string>;

// Fills eight fields, the same eight attributes the list file stores per entry. Only the name
// varies, so two entries differ by it alone. The paths need not exist: writing and reading do not
// look for them, while CheckValid does.
CLQExcelReportProperty Entry(const char* name)
{
    CLQExcelReportProperty e;
    e.SetName(name);
    e.SetFolder("/out/");
    e.SetPrefix("Grid");
    e.SetSuffixMode(2);
    e.SetUseModelFile(1);
    e.SetModelFilePath("/m.xls");
    e.SetSheetName("Sheet1");
    e.SetExcelGridScriptFilePath("/g.ses");
    return e;
}

// CheckValid gives the code of the first check that fails, so the cases pin the order as well as
// the codes. The model file (1, 2) comes before the sheet (3), and the grid model (4, 5) comes
// last. An entry with a model in use and nothing else also lacks a sheet, yet it gives 1 and not
// 3.
TEST(CLQExcelReportProperty, CheckValidCodesInOrder)
{
    lqtest::TempDir dir;
    const std::string model = dir.File("model.xls");
    const std::string grid = dir.File("grid.ses");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the first check.
    std::ofstream(model) << "m";
    std::ofstream(grid) << "g";
    const struct
    {
        const char* what;
        // Gets a freshly built entry and sets only what the case needs; the rest keeps its
        // default.
        std::function<void(CLQExcelReportProperty&)> change;
        int code;
    } cases[] = {
        {"new entry: no sheet", [](CLQExcelReportProperty&) {}, 3},
        {"sheet, no grid model", [](CLQExcelReportProperty& e) { e.SetSheetName("S"); }, 4},
        {"grid model missing",
         [](CLQExcelReportProperty& e) {
             e.SetSheetName("S");
             e.SetExcelGridScriptFilePath("/no/such.ses");
         },
         5},
        {"model in use without path first", [](CLQExcelReportProperty& e) { e.SetUseModelFile(1); }, 1},
        {"model file missing",
         [](CLQExcelReportProperty& e) {
             e.SetUseModelFile(1);
             e.SetModelFilePath("/no/such.xls");
         },
         2},
        {"complete",
         [&](CLQExcelReportProperty& e) {
             // This case captures the two local paths by reference, which is fine because the loop
             // below runs while they still exist.
             e.SetUseModelFile(1);
             e.SetModelFilePath(model.c_str());
             e.SetSheetName("S");
             e.SetExcelGridScriptFilePath(grid.c_str());
         },
         0},
    };
    for (const auto& c : cases) {
        // A new entry per case keeps the settings of one case from reaching the next.
        CLQExcelReportProperty e;
        c.change(e);
        EXPECT_EQ(e.CheckValid(), c.code) << c.what;
    }
}

TEST(CLQExcelReportPropertyArray, ListFile)
{
    lqtest::TempDir dir;
    CLQExcelReportPropertyArray list;
    list.SetFolder(dir.Path().string().c_str());
    EXPECT_EQ(std::string(list.GetFolder()), dir.Path().string() + "/");
    // The list's own folder text goes back in and already ends in a slash, so the setter has to
    // check for one before it adds its own.
    list.SetFolder(list.GetFolder());
    EXPECT_EQ(std::string(list.GetFolder()), dir.Path().string() + "/") << "one separator only";
    EXPECT_EQ(list.GetSelectIndex(), -1);
    EXPECT_EQ(list.Read(), 0) << "no file yet";

    list.Add(Entry("first"));
    list.Add(Entry("second"));
    ASSERT_EQ(list.Write(), 1);

    CLQArchiveManager archive;
    // The file name is fixed by the list; a caller chooses only the folder. Opening it as a plain
    // archive checks the layout without relying on the list's own reader.
    ASSERT_EQ(archive.Read((dir.Path() / "ExcelGridProperty.erp").c_str()), 1);
    const CLQArchiveElement* root = archive.GetRootElement("");
    EXPECT_EQ(root->GetName(), "Excel Report Property");
    // A list file and a single entry file differ here: the single one starts with a File Header
    // attribute, so the two formats are not interchangeable.
    EXPECT_EQ(root->GetAttributeCount(), 0) << "no file header";
    ASSERT_EQ(root->GetChildCount(), 2);
    // Children are named by their position, counted from 0, so the second entry is stored under 1.
    EXPECT_EQ(root->GetChild(1)->GetName(), "1");
    // These names and their order are the file format. Changing a name in the writer alone would
    // leave files already saved without a value the reader finds.
    EXPECT_EQ(AttributeNames(root->GetChild(0)),
              (Names{"Property Name", "File Folder", "File Prefix", "File Suffix Mode", "Use Model File",
                     "Model File Path", "Sheet Name", "Excel Grid Script File"}));

    CLQExcelReportPropertyArray fresh;
    fresh.SetFolder(list.GetFolder());
    ASSERT_EQ(fresh.Read(), 1);
    ASSERT_EQ(fresh.GetSize(), 2);
    EXPECT_TRUE(fresh[0] == list[0]);
    EXPECT_TRUE(fresh[1] == list[1]);

    CLQExcelReportPropertyArray holding;
    holding.SetFolder(list.GetFolder());
    // Reading adds to what the list holds: one held entry plus two from the file gives 3, and the
    // held one stays at index 0.
    holding.Add(Entry("held"));
    ASSERT_EQ(holding.Read(), 1);
    ASSERT_EQ(holding.GetSize(), 3);
    EXPECT_EQ(holding[0].GetName(), "held");

    // The file is cut to plain text that is no archive. The failed read must leave the three
    // entries as they were, with nothing removed or half added.
    std::ofstream((dir.Path() / "ExcelGridProperty.erp").string(), std::ios::trunc) << "damaged";
    EXPECT_EQ(holding.Read(), 0);
    EXPECT_EQ(holding.GetSize(), 3);

    CLQExcelReportPropertyArray noFolder;
    noFolder.SetFolder("");
    EXPECT_EQ(noFolder.Write(), 0) << "nothing is written relative to the current folder";
}

// An entry saved on its own carries a header that is checked on reading, and a refused file must
// not change the entry it was read into.
TEST(CLQExcelReportProperty, SingleEntryFile)
{
    lqtest::TempDir dir;
    const CString path = dir.File("entry.erp").c_str();
    const CLQExcelReportProperty written = Entry("one");
    ASSERT_EQ(written.Write(path), 1);
    CLQArchiveManager archive;
    ASSERT_EQ(archive.Read(path), 1);
    EXPECT_EQ(AttributeNames(archive.GetRootElement("Excel Report Property")).front(), "File Header");
    CLQExcelReportProperty read;
    ASSERT_EQ(read.Read(path), 1);
    EXPECT_TRUE(read == written);

    CLQArchiveManager other;
    // The root name is right here and only the header text is foreign, so matching the root name
    // is not enough for a file to be accepted.
    other.AddRootElement("Excel Report Property")->AddAttribute(CLQDataCell(CString("Else")), "File Header");
    ASSERT_EQ(other.Write(path), 1);
    CLQExcelReportProperty untouched = Entry("kept");
    EXPECT_EQ(untouched.Read(path), 0);
    // Had fields been set before the header was checked, this name would be lost.
    EXPECT_EQ(untouched.GetName(), "kept");
}

// A model with two grid items, one basic result, no statistic result and two image results. The
// differing sizes and column counts make a mix-up between the arrays show.
class GridModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            // Grid items go into their array as heap pointers, while the result items further down
            // are passed as objects.
            auto* item = new CLQExcelGridItemData;
            // The first pass gives Length, B2, type 1 and index 10; the second gives Width, C4,
            // type 2 and index 11. No value is shared, so swapped items cannot pass.
            item->SetName(i ? "Width" : "Length");
            item->SetCellPos(i ? "C4" : "B2");
            item->SetDataType(i + 1);
            CLQGUID id;
            id.Create();
            item->SetCellID(id);
            item->SetCellIndex(i + 10);
            m_model.GetGridItemArray()->Add(item);
        }
        CLQResultWindowItem result;
        CLQGUID id;
        id.Create();
        result.SetItemID(id);
        result.SetItemName("Mean");
        result.SetItemIndex(3);
        result.SetSend(1);
        result.SetCellPos("D1");
        m_model.GetBasicResultItemArray()->Add(result);
        m_model.GetBasicResultItemArray()->SetColumnCount(4);
        m_model.GetStatisticResultItemArray()->SetColumnCount(2);
        // The same result goes in twice with the same id. The array does not filter duplicates,
        // and the tests rely on a size of 2.
        m_model.GetImageResultItemArray()->Add(result);
        m_model.GetImageResultItemArray()->Add(result);
        m_model.GetImageResultItemArray()->SetColumnCount(1);
    }

    CLQExcelGridManagerProperty m_model;
};

// Saves the model under a root element, checks the tree read from disk, then loads it into a
// second model and compares item by item.
TEST_F(GridModel, RoundTripKeepsIdsIndexesAndColumnCounts)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Excel Grid Manager");
    ASSERT_EQ(m_model.Write(root), 1);
    lqtest::TempDir dir;
    ASSERT_EQ(archive.Write(dir.File("g.ses").c_str()), 1);

    CLQArchiveManager in;
    ASSERT_EQ(in.Read(dir.File("g.ses").c_str()), 1);
    const CLQArchiveElement* top = in.GetRootElement("Excel Grid Manager");
    // One child per array, including the statistic array that has no items, since its column count
    // still has to be stored.
    ASSERT_EQ(top->GetChildCount(), 4);
    EXPECT_EQ(top->GetChild(0)->GetName(), "Grid Item Array");
    EXPECT_EQ(top->GetChild(3)->GetName(), "Image Result Array");
    EXPECT_EQ(AttributeNames(top->GetChild(0)->GetChild(0)),
              (Names{"Name", "Cell Pos", "Data Type", "ID", "INDEX"}));
    // Column Count is the only attribute of the array element. The number of items is not stored;
    // it follows from the children.
    EXPECT_EQ(AttributeNames(top->GetChild(1)), Names{"Column Count"});
    EXPECT_EQ(AttributeNames(top->GetChild(1)->GetChild(0)),
              (Names{"Item Id", "Item Name", "Item Index", "Is Send", "Cell Pos"}));

    CLQExcelGridManagerProperty read;
    // One item is put in beforehand. Appending would give 2 basic results after the read and
    // replacing gives 1, unlike the entry list, which keeps what it holds.
    read.GetBasicResultItemArray()->Add(CLQResultWindowItem());
    ASSERT_EQ(read.Read(top), 1);
    ASSERT_EQ(read.GetGridItemArray()->GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        const CLQExcelGridItemData* a = m_model.GetGridItemArray()->GetAt(i);
        const CLQExcelGridItemData* b = read.GetGridItemArray()->GetAt(i);
        EXPECT_EQ(b->GetName(), a->GetName());
        EXPECT_EQ(b->GetCellPos(), a->GetCellPos());
        EXPECT_EQ(b->GetDataType(), a->GetDataType());
        EXPECT_EQ(b->GetCellID(), a->GetCellID());
        EXPECT_EQ(b->GetCellIndex(), a->GetCellIndex());
    }
    ASSERT_EQ(read.GetBasicResultItemArray()->GetSize(), 1) << "a read replaces the held items";
    EXPECT_TRUE(read.GetBasicResultItemArray()->GetAt(0) == m_model.GetBasicResultItemArray()->GetAt(0));
    EXPECT_EQ(read.GetBasicResultItemArray()->GetColumnCount(), 4);
    EXPECT_EQ(read.GetStatisticResultItemArray()->GetColumnCount(), 2);
    EXPECT_EQ(read.GetImageResultItemArray()->GetSize(), 2);
}

// Assigning a whole model is not a full copy: grid items lose their cell id and index, while
// results arrive complete.
TEST_F(GridModel, AssignmentDropsIdsAndAppendsResults)
{
    CLQExcelGridManagerProperty copy;
    copy = m_model;
    ASSERT_EQ(copy.GetGridItemArray()->GetSize(), 2);
    const CLQExcelGridItemData* item = copy.GetGridItemArray()->GetAt(1);
    EXPECT_EQ(item->GetName(), "Width");
    EXPECT_EQ(item->GetDataType(), 2);
    EXPECT_TRUE(item->GetCellID().IsEmpty());
    // The source item has index 11; the copy is back at -1, the value for an index not set.
    EXPECT_EQ(item->GetCellIndex(), -1);
    EXPECT_EQ(copy.GetBasicResultItemArray()->GetSize(), 1);
    EXPECT_EQ(copy.GetImageResultItemArray()->GetColumnCount(), 1);
    EXPECT_TRUE(copy.GetBasicResultItemArray()->GetAt(0) == m_model.GetBasicResultItemArray()->GetAt(0));

    // Result arrays append; grid item copies keep everything.
    CLQResultWindowArray results = *m_model.GetImageResultItemArray();
    // The copy constructor brings two items and the assignment adds the same two again, hence 4.
    // Code that wants a plain replacement must empty the array first.
    results = *m_model.GetImageResultItemArray();
    EXPECT_EQ(results.GetSize(), 4);
    // The copy constructor of a single grid item carries the index over (10), but its assignment
    // leaves the target's own index (7) alone and still takes the name.
    const CLQExcelGridItemData whole(*m_model.GetGridItemArray()->GetAt(0));
    EXPECT_EQ(whole.GetCellIndex(), 10);
    CLQExcelGridItemData target;
    target.SetCellIndex(7);
    target = whole;
    EXPECT_EQ(target.GetCellIndex(), 7);
    EXPECT_EQ(target.GetName(), "Length");
}

// The number of children sets how many items are made, and each is then looked up by its index as
// a name. With children 0 and 2 the reader makes two items and asks for 0 and 1, so the child
// named 2 is not used and the second item keeps its defaults.
TEST(CLQResultWindowArray, ChildrenReadByTheirIndexNames)
{
    CLQArchiveManager archive;
    CLQArchiveElement* array = archive.AddRootElement("Array");
    array->AddChild("0")->AddAttribute(CLQDataCell(CString("zero")), "Item Name");
    array->AddChild("2")->AddAttribute(CLQDataCell(CString("two")), "Item Name");
    array->AddAttribute(CLQDataCell(3), "Column Count");
    CLQResultWindowArray read;
    ASSERT_EQ(read.Read(array), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0].GetItemName(), "zero");
    EXPECT_EQ(read[1].GetItemName(), "") << "no child is named 1";
    EXPECT_EQ(read[1].GetItemIndex(), -1);
    EXPECT_EQ(read.GetColumnCount(), 3);

    // Grid items follow the same counting rule: two children give two items, although none is
    // named 1.
    CLQExcelGridItemArray items;
    ASSERT_EQ(items.Read(array), 1);
    EXPECT_EQ(items.GetSize(), 2);
    // This array holds its items by pointer, so it is emptied explicitly before it goes out of
    // scope.
    items.DeleteAll();
}

} // namespace
