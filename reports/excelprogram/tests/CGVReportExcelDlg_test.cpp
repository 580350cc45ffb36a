#include "CGVReportExcelDlg.h"

#include "ReportRunFixture.h"
#include "ReportXml.h"

#include <QTimer>

#include <filesystem>

namespace {

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

class ReportDialog : public ReportRunFixture
{
protected:
    std::string Xml(const std::string& book)
    {
        using namespace reportxml;
        return Report(Config(book, "", "Report"), UserItem("Kim", "B2"), ResultElement("1", "C4", "TRUE"),
                      Image(File("a.jpg"), "D1:50%", "200", "100", "JPG"));
    }
};

TEST_F(ReportDialog, ASuccessfulRunDeletesOnlyTheXmlAndEndsTheDialog)
{
    Write(File("r.xml"), Xml(File("book.xlsx")));
    CGVReportExcelDlg dialog(File("r.xml"));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.LastRunSucceeded());
    EXPECT_FALSE(std::filesystem::exists(File("r.xml")));
    EXPECT_TRUE(std::filesystem::exists(File("a.jpg")));
    const auto book = Saved(File("book.xlsx"));
    EXPECT_EQ(CellText(book, "Report", 1, 2), "Kim");
    EXPECT_EQ(CellText(book, "Report", 2, 4), "1");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ReportDialog, AfterAFailureTheDialogStaysWithItsLogAndTheXml)
{
    Write(File("r.xml"), Xml("relative.xls"));
    CGVReportExcelDlg dialog(File("r.xml"));
    bool shown = false;
    CString log;
    QTimer::singleShot(0, [&] {
        shown = dialog.isVisible();
        log = dialog.GetLogText();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dialog.LastRunSucceeded());
    EXPECT_TRUE(std::filesystem::exists(File("r.xml")));
    // The edit keeps its lines with the platform's line ends.
    EXPECT_NE(log.str().find("[Path]\trelative.xls"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("[Sheet]\tReport"), std::string::npos) << log.str();
}

TEST_F(ReportDialog, OnlyRegularXmlFilesByAbsolutePathAreRead)
{
    Write(File("r.xml"), Xml(File("book.xlsx")));
    Write(File("r.txt"), Xml(File("book.xlsx")));
    std::filesystem::create_symlink(File("r.xml"), File("link.xml"));
    std::filesystem::create_directory(File("dir.xml"));
    Write(File("broken.xml"), "<REPORT>");
    const std::string relative = std::filesystem::relative(File("r.xml")).string();
    CGVReportExcelDlg dialog;
    for (const std::string& path : {File("r.txt"), File("link.xml"), File("dir.xml"), File("missing.xml"),
                                    File("broken.xml"), relative}) {
        m_messages.clear();
        EXPECT_FALSE(dialog.Process(path)) << path;
        EXPECT_EQ(m_messages, std::vector<std::string>{"Well Formed XML Error"}) << path;
    }
    EXPECT_EQ(m_probe.made, 0);
    EXPECT_TRUE(std::filesystem::exists(File("r.xml")));
    EXPECT_TRUE(std::filesystem::exists(File("r.txt")));
}

TEST_F(ReportDialog, ASecondRunStartsFromEmptyData)
{
    using namespace reportxml;
    Write(File("one.xml"), Report(Config(File("one.xlsx"), "", "S", "D"), UserItem("first", "A1"), "", ""));
    Write(File("two.xml"),
          Report(Config(File("two.xlsx"), "", "S"), "", ResultElement("second", "B1", "true"), ""));
    CGVReportExcelDlg dialog;
    ASSERT_TRUE(dialog.Process(File("one.xml")));
    ASSERT_TRUE(dialog.Process(File("two.xml")));
    const auto two = Saved(File("two.xlsx"));
    EXPECT_EQ(SheetNames(two), (std::vector<std::string>{"S", "Sheet1"}));
    EXPECT_EQ(CellText(two, "S", 0, 1), "<empty>");
    EXPECT_EQ(CellText(two, "S", 1, 1), "second");
}
