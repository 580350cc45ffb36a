// The partner's export: which data files are taken, the table they give, and what reaches the report.

#include <quendalexport/CGVLResultExportManager.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kKorean = 18;
constexpr UINT kEnglish = 9;

// Turns a row into plain strings, so that a header or a row can be compared with a literal list in
// one check that covers order, count and empty cells together.
std::vector<std::string> texts(const CLQReportTableRow& row)
{
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        out.push_back(row[i].GetValue().GetString());
    return out;
}

// A path that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PartnerExport : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
    void TearDown() override
    {
        // The tests reach the manager through this global accessor, so whatever they set on it
        // would carry over into the next test. The runner matters most: it holds references to
        // locals of the test body, which are gone by now.
        CGVLResultExportManager& exports = GetGVLResultExportManager();
        exports.SetProgramRunner(nullptr);
        exports.SetReportFolder(CString());
        exports.SetProgramFolder(CString());
        exports.SetExcelVersion(0.0f);
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir.File(name);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the caller gets the path. Writing the same name again replaces the
        // content.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    lqtest::TempDir m_dir;
};

} // namespace

TEST_F(PartnerExport, TakesOnlyAbsoluteRegularFilesOfTheUserUpToOneMebibyte)
{
    const std::string good = Write("data.ini", "[1]\nTool=Circle\n");
    // 1,048,577 bytes, one over the limit; the next file has exactly 1,048,576 and must still be
    // taken.
    const std::string large = Write("large.ini", std::string((1 << 20) + 1, 'x'));
    const std::string largest = Write("largest.ini", std::string(1 << 20, 'x'));
    const std::string link = m_dir.File("link.ini");
    ASSERT_EQ(::symlink(good.c_str(), link.c_str()), 0);
    const std::string fifo = m_dir.File("fifo.ini");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string dotted = m_dir.File("sub/../data.ini");
    // The folder has to exist: resolving "sub/.." looks up "sub" first, so without it the dotted
    // path would count as missing.
    ASSERT_EQ(::mkdir(m_dir.File("sub").c_str(), 0700), 0);
    const struct
    {
        std::string path;
        BOOL taken;
    } cases[] = {
        {good, TRUE},
        {largest, TRUE},
        {link, TRUE}, // canonicalised to the file it names
        {dotted, TRUE},
        {"", FALSE},
        {"data.ini", FALSE},
        {m_dir.File("missing.ini"), FALSE},
        {m_dir.Path().string(), FALSE},
        {large, FALSE},
        {fifo, FALSE}, // and no hang on opening it
    };
    for (const auto& c : cases) {
        // Starts out filled, so that a refusal has to clear the result and not merely leave it
        // untouched.
        CString canonical = "stale";
        EXPECT_EQ(CGVLResultExportManager::CheckPartnerPath(c.path.c_str(), canonical), c.taken) << c.path;
        // Only the chosen branch runs, which matters because std::filesystem::canonical throws for
        // a missing file. For the link and the dotted path the expected text is the path of
        // data.ini itself.
        EXPECT_EQ(canonical.str(), c.taken ? std::filesystem::canonical(c.path).string() : std::string())
            << c.path;
    }
    // Giving a file away takes root. Root can also read the file whatever its mode, so the refusal
    // comes from the owner and not from a failed open.
    if (::getuid() == 0) {
        const std::string foreign = Write("foreign.ini", "[1]\nTool=Circle\n");
        ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
        CString canonical;
        EXPECT_FALSE(CGVLResultExportManager::CheckPartnerPath(foreign.c_str(), canonical));
    }
}

TEST_F(PartnerExport, ColumnsAreEveryKeyOnceInOrderAndMissingKeysAreEmptyCells)
{
    const std::string path = Write("data.ini", "[Row1]\nTool=Circle\nDiameter=2.5\n"
                                               "[Row2]\nTool=Arc\nRadius=1.25\ndiameter=7\n");
    CLQReportTable table;
    CGVLResultExportManager::ReadPartnerTable(path.c_str(), kEnglish, table);
    // The first section gives Tool and Diameter, the second adds Radius and diameter. Keys differ
    // by case, so the 7 gets a column of its own and the second row's Diameter stays empty.
    EXPECT_EQ(texts(table.GetHeader()), (std::vector<std::string>{"Tool", "Diameter", "Radius", "diameter"}));
    ASSERT_EQ(table.GetRowCount(), 2);
    CLQReportTableRow row;
    table.GetRow(0, &row);
    EXPECT_EQ(texts(row), (std::vector<std::string>{"Circle", "2.5", "", ""}));
    row.RemoveAll();
    table.GetRow(1, &row);
    EXPECT_EQ(texts(row), (std::vector<std::string>{"Arc", "", "1.25", "7"}));

    // In Korean the usual names take their captions; the values stay under their keys.
    CGVLResultExportManager::ReadPartnerTable(path.c_str(), kKorean, table);
    // The table still held the English read, so exactly four captions also show that a new read
    // replaces the header. The lower-case diameter matches no known name and keeps its key.
    EXPECT_EQ(texts(table.GetHeader()), (std::vector<std::string>{"도구", "지름", "반지름", "diameter"}));
    row.RemoveAll();
    table.GetRow(0, &row);
    EXPECT_EQ(texts(row), (std::vector<std::string>{"Circle", "2.5", "", ""}));
    table.RemoveAll();
    EXPECT_EQ(CGVLResultExportManager::PartnerCaption("PASS/FAIL", kKorean).str(), "양불판정");
    EXPECT_EQ(CGVLResultExportManager::PartnerCaption("Upper Tolerance", kEnglish).str(), "Upper Tolerance");
}

TEST_F(PartnerExport, SendsTheFileAsAReportOrSaysWhyNot)
{
    CGVLResultExportManager& exports = GetGVLResultExportManager();
    exports.SetReportFolder(m_dir.File("reports").c_str());
    exports.SetExcelVersion(10.0f);
    std::vector<std::string> started;
    // Stands in for starting a real program: it notes the first argument, reports exit code 0
    // before returning, and says the start succeeded.
    exports.SetProgramRunner(
        [&](const CString&, const CStringArray& args, std::function<void(int)> finished) {
            started.push_back(args.GetSize() ? args[0].str() : std::string());
            finished(0);
            return TRUE;
        });
    lqtest::ScriptedMessageBoxes boxes;
    CLQReportSettingProperty setting;
    setting.SetResultWindowID(138);
    setting.SetSendMeasureData(1);

    EXPECT_EQ(exports.SendToPartner(nullptr, "/x.ini"), GVLPartner::kNoSetting);
    EXPECT_EQ(exports.SendToPartner(&setting, "x.ini"), GVLPartner::kBadPath);
    // A file without a cell: message 544, nothing written or started.
    EXPECT_EQ(exports.SendToPartner(&setting, Write("empty.ini", "; nothing\n").c_str()),
              GVLPartner::kEmptyTable);
    // One question after three calls: the missing setting and the relative path were refused
    // through the return code alone.
    ASSERT_EQ(boxes.Questions().size(), 1u);
    EXPECT_EQ(boxes.Questions()[0], "There's no result items to send to excel.");
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("reports")));

    // Values are data: markup in them reaches the report escaped.
    const std::string data = Write("data.ini", "[1]\nTool=<Circle & \"Co\">\nDiameter=2.5\n");
    EXPECT_EQ(exports.SendToPartner(&setting, data.c_str()), GVLPartner::kDone);
    ASSERT_EQ(started.size(), 1u);
    // The first argument is the path of the written report, which is still there after the program
    // has reported its end.
    const std::string xml = slurp(started[0]);
    EXPECT_NE(xml.find("&lt;Circle &amp; &quot;Co&quot;&gt;"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<Circle"), std::string::npos);
    EXPECT_NE(xml.find("2.5"), std::string::npos);
    // Still the one question from the empty file; a successful send asks nothing.
    EXPECT_EQ(boxes.Questions().size(), 1u);

    // Without measured data the file's rows stay out, and an empty file is no failure.
    setting.SetSendMeasureData(0);
    EXPECT_EQ(exports.SendToPartner(&setting, Write("empty2.ini", "").c_str()), GVLPartner::kDone);
    ASSERT_EQ(started.size(), 2u);
    // The file sent here is empty, so Circle could only come from the send before it; rows must
    // not carry over between reports.
    EXPECT_EQ(slurp(started[1]).find("Circle"), std::string::npos);
}
