/*
 * Compares saved CSV files byte for byte with the expected text, and checks how tables, rows and
 * cells are read, extended and copied. The report manager is one shared object, so ReportCsv gives
 * it a file opener that records paths and takes it out again after each test. Beside each CSV file
 * the test leaves a JSON file with the records a reader should find. Tables hold heap rows, which
 * Table releases when it goes out of scope.
 */
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportTable.h>

#include <testsupport/TempDir.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Cells = std::vector<std::string>;

// The caller owns the new row until it is passed to AddRow; a row used otherwise needs its own
// owner, as in the AddColumn test.
CLQReportTableRow* MakeRow(const Cells& cells)
{
    auto* row = new CLQReportTableRow;
    for (const auto& c : cells)
        row->Add(CLQReportTableItem(CString(c)));
    return row;
}

// Heap rows, freed with the table as its owner must.
struct Table
{
    Table(const Cells& header, const std::vector<Cells>& rows)
    {
        for (const auto& h : header)
            table.GetHeader().Add(CLQReportTableItem(CString(h)));
        for (const auto& r : rows)
            table.AddRow(MakeRow(r));
    }
    ~Table() { table.RemoveAll(); }
    CLQReportTable table;
};

// Binary mode keeps the line ends as they are on disk; text mode on Windows would turn each CR LF
// into LF and hide a wrong one.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Cells Texts(const CLQReportTableRow& row)
{
    Cells texts;
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        texts.emplace_back(row[i].GetValue().GetString());
    return texts;
}

class ReportCsv : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The opener refers to this fixture while the manager lives on, so TearDown has to remove
        // it. It also keeps the tests from starting a real program.
        LQF_GetReportManager().SetFileOpener(
            [this](const CString& path) { m_opened.emplace_back(path.GetString()); });
    }
    void TearDown() override { LQF_GetReportManager().SetFileOpener(nullptr); }

    // The folder the CSV reader script checks when it runs this program, else a temporary one.
    std::string OutFile(const std::string& name) const
    {
        const char* out = std::getenv("LQ_CSV_EXPORT_DIR");
        return out ? std::string(out) + "/" + name : m_dir.File(name);
    }
    // What a CSV reader must find in the file, for the script.
    static void WriteExpected(const std::string& csvPath, const std::vector<Cells>& records)
    {
        // One array of strings per record, so a cell holding a comma or a line break stays a
        // single value.
        QJsonArray rows;
        for (const auto& r : records) {
            QJsonArray row;
            for (const auto& c : r)
                row.append(QString::fromStdString(c));
            rows.append(row);
        }
        QFile file(QString::fromStdString(csvPath + ".json"));
        // A failed ASSERT returns from this helper only, which is why the helper returns void; the
        // calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(rows).toJson());
    }

    lqtest::TempDir m_dir;
    std::vector<std::string> m_opened;
};

TEST_F(ReportCsv, ExactBytes)
{
    const struct
    {
        const char* name;
        // The header keeps its own width, even where the rows are wider. An empty header still
        // gives an empty first line.
        Cells header;
        std::vector<Cells> rows;
        // A cell with a comma, quote, CR or LF is put in quotes and its inner quotes are doubled.
        // A cell starting with =, +, - or @ gets an apostrophe in front unless it is a number: -5
        // and +3.5e2 stay, +x and -e5 do not. The apostrophe comes before the quoting, so =A1,B1
        // ends up inside the quotes together with it.
        const char* bytes;
        // What a reader gets back after unquoting. The added apostrophes are part of the data and
        // remain.
        std::vector<Cells> records;
    } cases[] = {
        {"plain.csv",
         {"X", "Y", "Z"},
         {{"1", "2", "3"}, {"4", "5", "6"}},
         "X,Y,Z\r\n1,2,3\r\n4,5,6\r\n",
         {{"X", "Y", "Z"}, {"1", "2", "3"}, {"4", "5", "6"}}},
        {"narrow-header.csv",
         {"A", "B"},
         {{"1", "2", "3"}, {"4", "5", "6"}},
         "A,B\r\n1,2,3\r\n4,5,6\r\n",
         {{"A", "B"}, {"1", "2", "3"}, {"4", "5", "6"}}},
        {"no-header.csv", {}, {{"1", "2"}}, "\r\n1,2\r\n", {{}, {"1", "2"}}},
        {"no-rows.csv", {"H"}, {}, "H\r\n", {{"H"}}},
        // Rows are cut or filled to the first row's width.
        {"ragged.csv",
         {"A", "B", "C"},
         {{"1", "2", "3"}, {"4"}, {"5", "6", "7", "8"}},
         "A,B,C\r\n1,2,3\r\n4,,\r\n5,6,7\r\n",
         {{"A", "B", "C"}, {"1", "2", "3"}, {"4", "", ""}, {"5", "6", "7"}}},
        {"quoted.csv",
         {"Name", "Value"},
         {{"a,b", "1,5"}, {"say \"hi\"", "two\nlines"}, {"cr\rhere", "crlf\r\nhere"}},
         "Name,Value\r\n\"a,b\",\"1,5\"\r\n\"say "
         "\"\"hi\"\"\",\"two\nlines\"\r\n\"cr\rhere\",\"crlf\r\nhere\"\r\n",
         {{"Name", "Value"}, {"a,b", "1,5"}, {"say \"hi\"", "two\nlines"}, {"cr\rhere", "crlf\r\nhere"}}},
        {"formulas.csv",
         {"=1+2", "-5", "+3.5e2", "@SUM(A1)", "-", "=A1,B1"},
         {{"-1.5", "+x", "-e5", "=", "@", "5-3"}},
         "'=1+2,-5,+3.5e2,'@SUM(A1),'-,\"'=A1,B1\"\r\n-1.5,'+x,'-e5,'=,'@,5-3\r\n",
         {{"'=1+2", "-5", "+3.5e2", "'@SUM(A1)", "'-", "'=A1,B1"},
          {"-1.5", "'+x", "'-e5", "'=", "'@", "5-3"}}},
        {"texts.csv",
         {"\xC2\xB5m", "\xEA\xB8\xB8\xEC\x9D\xB4"},
         {{"12.5 \xC2\xB5m", "\xEC\xA7\x81\xEA\xB2\xBD, \xEB\xB0\x98\xEA\xB2\xBD"}},
         "\xC2\xB5m,\xEA\xB8\xB8\xEC\x9D\xB4\r\n12.5 \xC2\xB5m,\"\xEC\xA7\x81\xEA\xB2\xBD, "
         "\xEB\xB0\x98\xEA\xB2\xBD\"\r\n",
         {{"\xC2\xB5m", "\xEA\xB8\xB8\xEC\x9D\xB4"},
          {"12.5 \xC2\xB5m", "\xEC\xA7\x81\xEA\xB2\xBD, \xEB\xB0\x98\xEA\xB2\xBD"}}},
    };
    for (const auto& c : cases) {
        Table t(c.header, c.rows);
        const std::string path = OutFile(c.name);
        // This text is longer than the shortest output, so a save that only overwrote the start of
        // the file would leave a visible rest.
        std::ofstream(path) << "an older file that is replaced";
        // Cleared for each case, so the comparison below also proves that a save opens its file
        // exactly once.
        m_opened.clear();
        ASSERT_EQ(LQF_GetReportManager().SaveAsCSV(t.table, path.c_str()), 1) << c.name;
        EXPECT_EQ(Bytes(path), c.bytes) << c.name;
        EXPECT_EQ(m_opened, std::vector<std::string>{path}) << c.name;
        WriteExpected(path, c.records);
    }
}

TEST_F(ReportCsv, FailuresWriteAndOpenNothing)
{
    Table t({"A"}, {{"1"}});
    EXPECT_EQ(LQF_GetReportManager().SaveAsCSV(t.table, ""), 0);
    EXPECT_EQ(LQF_GetReportManager().SaveAsCSV(t.table, m_dir.File("missing/folder/x.csv").c_str()), 0);
    // A folder already has the wanted file name, so the path looks valid but cannot be opened for
    // writing.
    std::filesystem::create_directories(m_dir.File("folder.csv"));
    EXPECT_EQ(LQF_GetReportManager().SaveAsCSV(t.table, m_dir.File("folder.csv").c_str()), 0);
    EXPECT_TRUE(m_opened.empty());
}

TEST(CLQReportTable, RowsColumnsAndSize)
{
    Table t({}, {{"a", "b", "c"}, {"d", "e", "f"}});
    // The width comes first: three columns and two rows.
    EXPECT_EQ(t.table.GetSize(), CSize(3, 2));
    CLQReportTableRow out;
    EXPECT_EQ(t.table.GetColumn(2, &out), 1);
    EXPECT_EQ(Texts(out), (Cells{"c", "f"}));
    out.RemoveAll();
    EXPECT_EQ(t.table.GetColumn(3, &out), 0);
    EXPECT_EQ(t.table.GetColumn(-1, &out), 0);
    EXPECT_EQ(t.table.GetRow(2, &out), 0);
    // None of the three refused calls has put anything into the row.
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_EQ(t.table.GetRow(1, &out), 1);
    EXPECT_EQ(Texts(out), (Cells{"d", "e", "f"}));

    // A short row makes the column unavailable rather than raising.
    t.table.AddRow(MakeRow({"g"}));
    out.RemoveAll();
    // Columns are read from all rows or not at all: a and d have a neighbour in column 1, g has
    // none, and no partial column is left behind.
    EXPECT_EQ(t.table.GetColumn(1, &out), 0);
    EXPECT_EQ(out.GetSize(), 0);

    const std::unique_ptr<CLQReportTableRow> column(MakeRow({"x", "y", "z", "w"}));
    // Each value goes to the end of the row with the same index, so the short third row gets z as
    // its second cell and w has no row to go to. The column itself still belongs to this test.
    t.table.AddColumn(column.get());
    out.RemoveAll();
    t.table.GetRow(2, &out);
    EXPECT_EQ(Texts(out), (Cells{"g", "z"}));

    CLQReportTable empty;
    EXPECT_EQ(empty.GetSize(), CSize(0, 0));
    EXPECT_EQ(empty.GetColumn(0, &out), 0);
}

// Assignment replaces the rows with copies but leaves the target's header alone, and a clone
// starts without a header.
TEST(CLQReportTable, AssignmentClonesRowsAndKeepsTheHeader)
{
    Table source({"H1", "H2"}, {{"1", "2"}});
    source.table.AddRow(MakeRow({"3", "4"}));
    // Made on the heap because the table takes it over. It must be gone after the assignment: two
    // rows are expected, not three.
    CLQReportTableRow& first = *new CLQReportTableRow;
    first.Add(CLQReportTableItem(CString("old")));
    Table target({"Mine"}, {});
    target.table.AddRow(&first);
    target.table = source.table;
    EXPECT_EQ(Texts(target.table.GetHeader()), Cells{"Mine"});
    EXPECT_EQ(target.table.GetSize(), CSize(2, 2));
    // The target owns copies: changing the source leaves them alone.
    source.table.RemoveAll();
    CLQReportTableRow out;
    target.table.GetRow(1, &out);
    // Read after the source was emptied, so shared row pointers would show up here.
    EXPECT_EQ(Texts(out), (Cells{"3", "4"}));

    const std::unique_ptr<CLQReportTable> clone(target.table.GetClone());
    EXPECT_EQ(clone->GetHeader().GetSize(), 0);
    EXPECT_EQ(clone->GetSize(), CSize(2, 2));
    // Empties the clone's rows first; the smart pointer then deletes the table object.
    clone->RemoveAll();

    CLQReportTableItem cell(CString("c"));
    cell.SetBkColor(RGB(1, 2, 3));
    // A cell's clone keeps the colour as well as the text, while a new cell starts with colour 0.
    const std::unique_ptr<CLQReportTableItem> cellClone(cell.GetClone());
    EXPECT_EQ(cellClone->GetBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(cellClone->GetValue(), "c");
    EXPECT_EQ(CLQReportTableItem().GetBkColor(), 0u);
}

} // namespace
