/*
 * Builds settings files byte by byte and checks that the reader and writer agree with them
 * exactly, then feeds in broken variants to pin down what survives a failure. Int and Str give the
 * two encodings that the expected bytes are made of, and TwoRowFile joins them into the sample
 * that the settings tests start from. Tests that touch the disk use a temporary folder of their
 * own, so none depends on another having run. The column list and the bitmap header are checked in
 * memory alone.
 */
#include "ReportGeneratorFiles.h"

#include <mfc/Exceptions.h>
#include <testsupport/DamagedArchives.h>
#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace reportbook;

namespace {

// Copies the number's four bytes as they lie in memory, so the expected files have the byte order
// of the machine that runs the tests.
std::string Int(std::int32_t v)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

// The stored length counts the closing NUL: "Kim" becomes the number 4 and four bytes, and an
// empty text becomes the number 1 and a single NUL.
std::string Str(const std::string& s)
{
    return Int(static_cast<std::int32_t>(s.size() + 1)) + s + std::string(1, '\0');
}

// Two rows, one shown with a text, one hidden and empty; chart options 1, 0, 1, 0.
std::string TwoRowFile()
{
    const double one = 1.0;
    std::string version(8, '\0');
    std::memcpy(version.data(), &one, 8);
    // The header takes 4 + 16 + 1 + 8 = 29 bytes, which puts the row count at offset 29. A row is
    // its visible flag, then name, then text. The rows take 25 and 17 bytes and the options 16, so
    // the whole file is 91 bytes. Offsets used by the damage test depend on this layout.
    return Int(17) + std::string("Report Generator", 16) + std::string(1, '\0') + version + Int(2) + Int(1) +
           Str("Operator") + Str("Kim") + Int(0) + Str("Lot") + Str("") + Int(1) + Int(0) + Int(1) + Int(0);
}

TEST(ReportGeneratorFiles, SettingsFileReadsAndWritesByteForByte)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("Default.rg");
    const std::string whole = TwoRowFile();
    lqtest::PutFile(path, whole);
    CReportColumnList rows;
    ChartOptions options;
    ASSERT_EQ(ReadSettingsFile(path, rows, options), ReadResult::Read);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(rows.Get(0).name, "Operator");
    EXPECT_EQ(rows.Get(0).text, "Kim");
    EXPECT_EQ(rows.Get(0).visible, 1);
    EXPECT_EQ(rows.Get(1).text, "");
    EXPECT_EQ(rows.Get(1).visible, 0);
    EXPECT_EQ(options.saveComments, 0);
    EXPECT_EQ(options.sheetMeasuredValues, 1);
    // Removing the file first means that the bytes compared below can only come from the write.
    std::filesystem::remove(path);
    ASSERT_TRUE(WriteSettingsFile(path, rows, options));
    EXPECT_EQ(lqtest::FileText(path), whole);
    // A good file must not be set aside as a damaged one.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));

    // Bytes after the last field once made the whole file damaged and emptied the rows.
    lqtest::PutFile(path, whole + '\x01');
    ASSERT_EQ(ReadSettingsFile(path, rows, options), ReadResult::Read);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST(ReportGeneratorFiles, DamagedSettingsFileIsKeptAsideAndIgnored)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("Default.rg");
    const std::string whole = TwoRowFile();
    std::vector<lqtest::DamagedFile> cases;
    // Tries each length from 0 to 90 of the 91 bytes. An empty file therefore counts as damaged,
    // not as missing, and no field may be optional at the end.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        cases.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
    // Works on a copy of the good file, so each case differs from it in one number only.
    const auto patched = [&](std::size_t at, std::int32_t v) {
        std::string s = whole;
        std::memcpy(s.data() + at, &v, 4);
        return s;
    };
    // Offset 29 is where the row count follows the header; the first name's length comes 8 bytes
    // later, at 37, after the count and the first row's visible flag.
    constexpr std::size_t kRowCount = 29;
    constexpr std::size_t kFirstName = kRowCount + 8;
    cases.push_back({"header mismatch", [&] {
                         std::string s = whole;
                         s[5] = 'r';
                         return s;
                     }()});
    cases.push_back({"header length 16", patched(0, 16)});
    cases.push_back({"row count 0x7FFFFFFF", patched(kRowCount, 0x7FFFFFFF)});
    cases.push_back({"row count -1", patched(kRowCount, -1)});
    cases.push_back({"name length past the end", patched(kFirstName, 1000)});
    // The name lengths probe different limits: 1000 is below 4096 but runs past the end of a
    // 91-byte file, 5000 is above the limit itself, and 0 leaves no room for the NUL.
    cases.push_back({"name length above 4096", patched(kFirstName, 5000)});
    cases.push_back({"name length 0", patched(kFirstName, 0)});
    for (const lqtest::DamagedFile& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the copy left by the previous case could satisfy the check on the damaged
        // file.
        std::filesystem::remove(path + ".damaged");
        lqtest::PutFile(path, c.bytes);
        CReportColumnList rows;
        // A stale row and an unusual option value show what a failed read does to its outputs: the
        // rows are emptied, while the options stay as the caller had them.
        rows.Add("stale", "", 1);
        ChartOptions options;
        options.saveComments = 7;
        EXPECT_EQ(ReadSettingsFile(path, rows, options), ReadResult::Damaged);
        EXPECT_EQ(rows.GetCount(), 0);
        EXPECT_EQ(options.saveComments, 7);
        EXPECT_EQ(lqtest::FileText(path + ".damaged"), c.bytes);
    }
    CReportColumnList rows;
    ChartOptions options;
    // A file that does not exist gets a result of its own, and the options keep their defaults.
    EXPECT_EQ(ReadSettingsFile(dir.File("none.rg"), rows, options), ReadResult::Missing);
    EXPECT_EQ(options.saveMeasuredValues, 1);
}

TEST(ReportGeneratorFiles, FailedWriteKeepsTheOldSettingsFile)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("Default.rg");
    const std::string whole = TwoRowFile();
    lqtest::PutFile(path, whole);
    CReportColumnList rows;
    // Two texts of 200 characters need more than 400 bytes, far beyond the limit of 64 set below,
    // so the write must fail part way.
    rows.Add(CString('x', 200), CString('y', 200), 1);
    {
        // The limit starts only after the 91-byte original is in place, since that file is itself
        // larger than 64 bytes. The inner block ends it before the comparison.
        lqtest::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(WriteSettingsFile(path, rows, ChartOptions{}));
    }
    // The old content must survive in full, so a writer that truncated the target before writing
    // would fail here.
    EXPECT_EQ(lqtest::FileText(path), whole);
}

TEST(ReportGeneratorFiles, LastFileRoundTripsAndRefusesBadLengths)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("LastFile");
    ASSERT_TRUE(WriteLastFile(path, "/home/u/.config/quendal/ReportBook/a.rg"));
    EXPECT_EQ(lqtest::FileText(path), Str("/home/u/.config/quendal/ReportBook/a.rg"));
    EXPECT_EQ(ReadLastFile(path), "/home/u/.config/quendal/ReportBook/a.rg");
    // Each entry breaks another rule: a huge length with one byte behind it, a length of 5000 with
    // all 5000 bytes present, a text one byte short, and a file too small to hold the length
    // itself.
    for (const std::string& bad : {Int(0x7FFFFFFF) + "a", Int(5000) + std::string(5000, 'a'), Int(3) + "ab",
                                   std::string("\x01\x00", 2)}) {
        lqtest::PutFile(path, bad);
        EXPECT_EQ(ReadLastFile(path), "");
    }
    // A missing file gives the same empty answer as a refused one, so callers cannot tell the two
    // apart.
    EXPECT_EQ(ReadLastFile(dir.File("missing")), "");
}

TEST(ReportGeneratorFiles, VisibleListChoosesTheDataColumns)
{
    struct Case
    {
        const char* visible;
        std::vector<int> shown; // of columns a, b, c
    };
    // Names count only when closed by ";", must match in case, and stop at the first empty name:
    // "a;;b;" shows a but not b, and ";a;" shows nothing. The empty list is the exception and
    // shows every column.
    const Case cases[] = {
        {"a;b;", {1, 1, 0}}, {"a;;b;", {1, 0, 0}},
        {"", {1, 1, 1}},     {"c", {0, 0, 0}}, // text after the last ";" is ignored
        {"A;", {0, 0, 0}},   {";a;", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible);
        CReportColumnList columns;
        for (const char* name : {"a", "b", "c"})
            columns.Add(name, "", 0);
        ApplyVisibleList(c.visible, columns);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(columns.Get(i).visible, c.shown[static_cast<std::size_t>(i)]) << i;
    }
    CReportColumnList columns;
    columns.Add("x", "", 1);
    columns.Add("y", "", 0);
    columns.Add("z", "", 1);
    EXPECT_EQ(VisibleList(columns), "x;z;");
    // Every column hidden is stored apart from "all visible", and reads back so.
    CReportColumnList hidden;
    for (const char* name : {"a", "b"})
        hidden.Add(name, "", 0);
    EXPECT_EQ(VisibleList(hidden), ";");
    // One column shown and one hidden is a mixed start, so the count of 2 below proves that the
    // empty list turned the hidden one on.
    hidden.SetVisible(0, 1);
    ApplyVisibleList(VisibleList(CReportColumnList()), hidden);
    EXPECT_EQ(hidden.GetVisibleCount(), 2) << "no columns at all store the empty list";
    ApplyVisibleList(";", hidden);
    EXPECT_EQ(hidden.GetVisibleCount(), 0);
    EXPECT_EQ(columns.GetVisibleCount(), 2);
    EXPECT_EQ(columns.IsVisibleByName("z"), 1);
    EXPECT_EQ(columns.IsVisibleByName("q"), 0);
    // Three columns have the indices 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(columns.RemoveAt(3), CInvalidArgException);
    EXPECT_THROW(columns.Get(-1), CInvalidArgException);
}

TEST(ReportGeneratorFiles, TemporaryBitmapHasTheHeaderAndPaddedRows)
{
    struct Case
    {
        int width, height, bits, rowBytes;
        bool accepted;
    };
    // A row must be padded to a multiple of 4 bytes: 3 pixels of 24 bits need 9 bytes and take 12,
    // so 9 is refused. So are 8-bit pixels and a width of 0.
    const Case cases[] = {
        {3, 2, 24, 12, true}, {5, 1, 32, 20, true}, {1, 1, 24, 4, true},
        {3, 2, 24, 9, false}, {3, 2, 8, 4, false},  {0, 2, 24, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << "x" << c.bits);
        // The zero-width case has no pixel bytes; at least one is allocated so that the pointer
        // passed on is a real one.
        std::vector<char> pixels(static_cast<std::size_t>(std::max(1, c.rowBytes * c.height)), '\x5a');
        const std::string file = BitmapFileBytes(c.width, c.height, c.bits, c.rowBytes, pixels.data());
        if (!c.accepted) {
            EXPECT_TRUE(file.empty());
            continue;
        }
        // The two headers take 14 + 40 = 54 bytes. For 3 x 2 pixels at 24 bits the file is 54 + 2
        // x 12 = 78 bytes, and that total is also stored at offset 2.
        const std::size_t size = 54 + static_cast<std::size_t>(c.rowBytes * c.height);
        ASSERT_EQ(file.size(), size);
        EXPECT_EQ(file.substr(0, 2), "BM");
        EXPECT_EQ(file.substr(2, 4), Int(static_cast<std::int32_t>(size)));
        EXPECT_EQ(file.substr(6, 4), Int(0));
        EXPECT_EQ(file.substr(10, 4), Int(54));
        EXPECT_EQ(file.substr(14, 12), Int(40) + Int(c.width) + Int(c.height));
        // One plane, then the bits per pixel, each in two bytes. The explicit length 2 keeps the
        // NUL that a plain literal would end at.
        EXPECT_EQ(file.substr(26, 4), std::string("\x01\x00", 2) + static_cast<char>(c.bits) + '\0');
        EXPECT_EQ(file.substr(30, 24), std::string(24, '\0'));
        EXPECT_EQ(file.substr(54), std::string(pixels.data(), size - 54));
    }
}

} // namespace
