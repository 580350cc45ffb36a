/*
 * Checks the report preview from end to end: a report saved by the engine is shown through its
 * sheet, printed, copied with its companion files and navigated by links. Most tests open the
 * preview through the report manager UI and act on it from a WhenModal script, because the call
 * blocks until the script ends the dialog. File choices are answered by a process-wide hook,
 * message boxes by a recorder. One test leaves the dialog out and attaches the browser host to a
 * recording parent window, to see its notifications one by one.
 */
#include <lquimanager/CLQReportManagerUI.h>
#include <lquimanager/CLQReportWebPreview.h>
#include <lquimanager/CLQWebBrowserHost.h>

#include "ReportPreviewSheet.h"
#include "../common/UIManagerTestSupport.h"

#include <gaugeengine/CGEReportStruct.h>
#include <lquiex/CLQToolBarEx.h>
#include <lqui/LQUiControl.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/DialogMessages.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as given, and the temporary stream is closed at the end of the
// statement, so the file is complete when the function returns.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A report as the engine writes it: a title and `results` results of two visible elements and a hidden one.
void SaveReport(const fs::path& xml, int results)
{
    CGEReportStruct report;
    report.SetXSLName(CString(xml.stem().string()));
    report.GetHeader()->SetTitle("Gear 7 <inspection>");
    for (int i = 0; i < results; ++i) {
        CGEReportStructResultItem item;
        for (const char* name : {"Diameter", "Roundness", "Hidden"}) {
            CGEReportStructItem element;
            element.m_strName.Format("%s %d", name, i + 1);
            // The values follow the index: the first result gets "10.250" and the third "12.252",
            // which lets a test tell which result it found.
            element.m_strData.Format("%d.%03d", 10 + i, 250 + i);
            element.m_nVisible = std::string(name) != "Hidden";
            item.Add(element);
        }
        report.GetResult()->AddItemArray(item);
    }
    ASSERT_EQ(report.SaveXML(CString(xml.string())), 1);
    // Report and sheet share the stem and the folder: for r1.xml the sheet is r1.xsl, matching the
    // sheet name set in the report above.
    WriteFile(xml.parent_path() / (xml.stem().string() + ".xsl"), uimtest::kReportSheet);
}

CLQReportWebPreview* Preview() { return dynamic_cast<CLQReportWebPreview*>(uimtest::ModalDialog()); }

std::string Shown(CLQReportWebPreview* preview)
{
    return preview->GetBrowserHost()->GetBrowser()->toPlainText().toStdString();
}

bool SaveAsButtonEnabled(CLQReportWebPreview* preview)
{
    // Button states are refreshed by the idle message, so it is sent before the button is read.
    preview->SendMessage(WM_KICKIDLE, 0, 0);
    CLQToolBarEx* bar = preview->GetToolBar();
    for (int i = 0; i < bar->GetControlCount(); ++i)
        if (bar->GetControl(i)->GetID() == ID_LQREPORT_WEB_SAVEAS)
            return bar->GetControl(i)->GetEnabled();
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is added
    // by hand and false returned.
    ADD_FAILURE() << "no Save As button";
    return false;
}

std::string PdfText(const fs::path& pdf)
{
    // The option -layout keeps the text where it stood on the page, so the footer can be matched
    // as a line of its own, and the final dash sends the text to standard output. If the tool
    // cannot run, the result is empty and the caller's search fails.
    const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// Records the host's notifications; answers `cancel` to the before-navigation one.
class NotifyRecorder : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The host's notifications are handled entirely here, and other messages go to the base
        // class. The code list keeps the order of events, while the id set only shows which
        // control ids occurred.
        if (message == WM_NOTIFY) {
            const auto* record = reinterpret_cast<const LQWEBBROWSERNOTIFY*>(lParam);
            codes.push_back(record->hdr.code);
            ids.insert(static_cast<UINT>(record->hdr.idFrom));
            if (record->hdr.code == LQWB_BEFORENAVIGATE || record->hdr.code == LQWB_DOCUMENTCOMPLETE ||
                record->hdr.code == LQWB_NAVIGATECOMPLETE)
                urls.push_back(record->url.str());
            if (record->hdr.code == LQWB_STATUSTEXTCHANGE || record->hdr.code == LQWB_TITLECHANGE)
                texts.push_back(record->text.str());
            // Packs position and maximum into one number: 0 of 100 becomes 100, and 100 of 100
            // becomes 100100.
            if (record->hdr.code == LQWB_PROGRESSCHANGE)
                progress.push_back(record->progress * 1000 + record->progressMax);
            // The answer matters for the before-navigation notification, where a nonzero value
            // stops the host. The others get 0.
            return record->hdr.code == LQWB_BEFORENAVIGATE ? cancel : 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    LRESULT cancel = 0;
    std::vector<UINT> codes;
    std::set<UINT> ids;
    std::vector<std::string> urls, texts;
    std::vector<int> progress;
};

class ReportWebPreview : public uimtest::UIFolder
{
protected:
    void TearDown() override
    {
        // The hook is static and holds references to locals of the test that set it, so it must be
        // gone before another test opens a file dialog.
        CFileDialog::SetTestHook({});
        uimtest::UIFolder::TearDown();
    }
    lqtest::TempDir m_dir;
};

} // namespace

TEST_F(ReportWebPreview, ShowsTheEnginesReportThroughOurSheetAndPrintsTheDateFooter)
{
    const fs::path xml = m_dir.Path() / "r1.xml";
    SaveReport(xml, 3);
    const fs::path pdf = m_dir.Path() / "printed.pdf";
    std::string shown, title;
    bool saveAs = false;
    uimtest::WhenModal([&] {
        CLQReportWebPreview* preview = Preview();
        ASSERT_NE(preview, nullptr);
        shown = Shown(preview);
        title = preview->GetBrowserHost()->GetBrowser()->documentTitle().toStdString();
        saveAs = SaveAsButtonEnabled(preview);
        // OnPrint blocks in the print dialog, so its answer is queued beforehand. The timer fires
        // once that dialog runs its own event loop, when it is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Printing to a PDF file needs no printer and leaves something whose text can be read
            // back.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
            dialog->done(QDialog::Accepted);
        });
        preview->OnPrint();
        preview->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(LQF_GetReportManagerUI().ShowWebPreview(nullptr, CString(xml.string())), IDCANCEL);
    // The angle brackets must come through the XML file and the sheet as plain characters and not
    // be taken for a tag.
    EXPECT_EQ(title, "Gear 7 <inspection>");
    for (const char* text : {"Diameter 1", "10.250", "Roundness 3", "12.252"})
        EXPECT_NE(shown.find(text), std::string::npos) << text << " in " << shown;
    // The hidden element is stored in the report like the others, so its absence here comes from
    // its visibility flag.
    EXPECT_EQ(shown.find("Hidden"), std::string::npos);
    EXPECT_TRUE(saveAs);

    const std::string printed = PdfText(pdf);
    EXPECT_NE(printed.find("Roundness 3"), std::string::npos) << printed;
    // The footer: eight digits, year first, today's local date.
    const std::string footer = CLQReportWebPreview::PrintFooter(std::time(nullptr)).str();
    // Checks the shape before the text is used in a pattern: 20240307 passes, 20241307 fails
    // because there is no month 13.
    ASSERT_TRUE(QRegularExpression("^20\\d{2}(0[1-9]|1[0-2])(0[1-9]|[12]\\d|3[01])$")
                    .match(QString::fromStdString(footer))
                    .hasMatch())
        << footer;
    // The footer has to stand alone on its line, with nothing but white space around it, so digits
    // inside other text do not count.
    EXPECT_TRUE(QRegularExpression("(^|\\n)\\s*" + QString::fromStdString(footer) + "\\s*(\\n|$)")
                    .match(QString::fromStdString(printed))
                    .hasMatch())
        << printed;
}

TEST_F(ReportWebPreview, AnEmptyPathShowsABlankPageUntilAFileIsOpened)
{
    const fs::path xml = m_dir.Path() / "opened.xml";
    SaveReport(xml, 1);
    // Stands in for the user: it picks the saved report, and the value it returns is the result of
    // the file dialog.
    CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(xml.string()));
        return IDOK;
    });
    std::string before, after, location;
    bool enabledBefore = true, enabledAfter = false;
    uimtest::WhenModal([&] {
        CLQReportWebPreview* preview = Preview();
        ASSERT_NE(preview, nullptr);
        before = Shown(preview);
        // The toolbar button and the dialog's own answer are joined with "or" here, so either one
        // being enabled fails the test. After opening they are joined with "and", so both must be
        // enabled.
        enabledBefore = SaveAsButtonEnabled(preview) || preview->IsSaveAsEnabled();
        // The command is sent, not posted, so the file has been chosen and loaded when the next
        // line reads the page.
        preview->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(ID_LQREPORT_WEB_OPEN), WORD(BN_CLICKED)), 0);
        after = Shown(preview);
        location = preview->GetBrowserHost()->GetLocationURL().str();
        enabledAfter = SaveAsButtonEnabled(preview) && preview->IsSaveAsEnabled();
        preview->EndDialog(IDOK);
    });
    EXPECT_EQ(LQF_GetReportManagerUI().ShowWebPreview(nullptr, CString()), IDOK);
    EXPECT_EQ(before, "");
    EXPECT_FALSE(enabledBefore);
    EXPECT_NE(after.find("Diameter 1"), std::string::npos) << after;
    EXPECT_EQ(location, xml.string());
    EXPECT_TRUE(enabledAfter);
}

// Save As goes by the base name followed by a dot: r1.data.txt belongs to r1.xml, while r10.xml,
// r2.xml and xr1.xml do not. Subfolders are left out even if their name fits.
TEST_F(ReportWebPreview, SaveAsCopiesTheBaseFilesAndNamesThoseItCouldNotCopy)
{
    // Each file holds its own name as text, so a copy can be recognized by its content. The report
    // is therefore no XML at all, which does not matter to copying.
    for (const char* name : {"r1.xml", "r1.xsl", "r1.jpg", "r1.data.txt", "r10.xml", "r2.xml", "xr1.xml"})
        WriteFile(m_dir.Path() / name, name);
    fs::create_directory(m_dir.Path() / "r1.folder");
    lqtest::TempDir target;
    // An older file of the same name waits in the target folder and must be replaced.
    WriteFile(target.Path() / "r1.xml", "old");
    // A folder in the way of one copy.
    fs::create_directory(target.Path() / "r1.jpg");

    uimtest::BoxRecorder boxes;
    CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(target.Path().string()));
        return IDOK;
    });
    uimtest::WhenModal([&] {
        CLQReportWebPreview* preview = Preview();
        ASSERT_NE(preview, nullptr);
        preview->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(ID_LQREPORT_WEB_SAVEAS), WORD(BN_CLICKED)), 0);
        preview->EndDialog(IDOK);
    });
    LQF_GetReportManagerUI().ShowWebPreview(nullptr, CString((m_dir.Path() / "r1.xml").string()));

    std::set<std::string> copied;
    for (const auto& entry : fs::directory_iterator(target.Path()))
        if (entry.is_regular_file())
            copied.insert(entry.path().filename().string());
    EXPECT_EQ(copied, (std::set<std::string>{"r1.xml", "r1.xsl", "r1.data.txt"}));
    std::ifstream replaced(target.Path() / "r1.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replaced), {}), "r1.xml");
    // One box reports the failure and names only the file that was not copied. The blocked copy
    // does not keep the other files from arriving.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find("r1.jpg"), std::string::npos) << boxes.boxes[0].text;
    EXPECT_EQ(boxes.boxes[0].text.find("r1.xsl"), std::string::npos) << boxes.boxes[0].text;
}

TEST_F(ReportWebPreview, TheHostTellsItsParentEveryEventInOrderAndTheParentMayCancel)
{
    SaveReport(m_dir.Path() / "r1.xml", 1);
    NotifyRecorder parent;
    // The parent has to exist before the host, which sends its first notifications while it is
    // being created.
    ASSERT_TRUE(parent.Create(nullptr, "", 0, CRect(0, 0, 400, 300), nullptr, 0));
    CLQWebBrowserHost host;
    ASSERT_TRUE(host.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 4711));
    // Creation shows the blank page, told like any navigation.
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LQWB_BEFORENAVIGATE, LQWB_DOWNLOADBEGIN, LQWB_PROGRESSCHANGE,
                                               LQWB_NAVIGATECOMPLETE, LQWB_TITLECHANGE, LQWB_PROGRESSCHANGE,
                                               LQWB_DOWNLOADCOMPLETE, LQWB_DOCUMENTCOMPLETE}));
    // Forgets the blank page, so that the checks below see only the navigation to the report. The
    // ids are kept and so cover the creation as well.
    parent.codes.clear();
    parent.urls.clear();
    parent.texts.clear();
    parent.progress.clear();

    const std::string path = (m_dir.Path() / "r1.xml").string();
    host.Navigate(CString(path));
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LQWB_BEFORENAVIGATE, LQWB_DOWNLOADBEGIN, LQWB_PROGRESSCHANGE,
                                               LQWB_NAVIGATECOMPLETE, LQWB_TITLECHANGE, LQWB_PROGRESSCHANGE,
                                               LQWB_DOWNLOADCOMPLETE, LQWB_DOCUMENTCOMPLETE}));
    // The same path comes three times, from the before-navigation, navigate-complete and
    // document-complete notifications, the ones whose address is recorded.
    EXPECT_EQ(parent.urls, (std::vector<std::string>{path, path, path}));
    EXPECT_EQ(parent.texts, (std::vector<std::string>{"Gear 7 <inspection>"}));
    // The two progress steps are 0 of 100 at the start and 100 of 100 at the end.
    EXPECT_EQ(parent.progress, (std::vector<int>{100, 100100}));
    EXPECT_EQ(parent.ids, (std::set<UINT>{4711}));

    parent.codes.clear();
    // Raises the browser's signal for a link under the mouse by hand. It must yield a single
    // status text notification and no navigation.
    Q_EMIT host.GetBrowser()->highlighted(QUrl("r2.xml"));
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LQWB_STATUSTEXTCHANGE}));

    // A nonzero answer to the first notification stops the navigation there.
    parent.codes.clear();
    parent.cancel = 1;
    host.Navigate("about:blank");
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LQWB_BEFORENAVIGATE}));
    // A cancelled navigation leaves both the location and the displayed page as they were.
    EXPECT_EQ(host.GetLocationURL().str(), path);
    EXPECT_NE(host.GetBrowser()->toPlainText().toStdString().find("Diameter 1"), std::string::npos);
    // The child window goes before the parent it reports to.
    host.DestroyWindow();
    parent.DestroyWindow();
}

// Starts in r1.xml and tries resources first, then links. Another report in the same folder opens
// without a question, while a remote address or a file that is no report raises one, and the
// answer No keeps the current page.
TEST_F(ReportWebPreview, LinksAndResourcesStayWithTheReportFilesUnlessTheUserAgrees)
{
    const fs::path folder = m_dir.Path() / "reports";
    fs::create_directory(folder);
    SaveReport(folder / "r1.xml", 1);
    SaveReport(folder / "r2.xml", 2);
    WriteFile(folder / "pic.txt", "inside");
    WriteFile(m_dir.Path() / "secret.txt", "outside");
    // Every box raised during this test is answered with No.
    uimtest::BoxRecorder boxes(IDNO);
    std::string afterLocal, afterRemote, afterOther;
    std::vector<std::string> resources;
    size_t boxesAfterLocal = 99;
    uimtest::WhenModal([&] {
        CLQReportWebPreview* preview = Preview();
        ASSERT_NE(preview, nullptr);
        QTextBrowser* browser = preview->GetBrowserHost()->GetBrowser();
        // Only a file inside the report's folder is delivered. A path leading out of it, a remote
        // address and an absolute file address each give empty data, and no question is asked, as
        // the box count taken later shows.
        for (const char* name :
             {"pic.txt", "../secret.txt", "http://127.0.0.1:1/pic.txt", "file:///etc/hostname"})
            resources.push_back(
                browser->loadResource(QTextDocument::ImageResource, QUrl(name)).toByteArray().toStdString());
        Q_EMIT browser->anchorClicked(QUrl("r2.xml"));
        afterLocal = preview->GetBrowserHost()->GetLocationURL().str();
        // Counted right after the local link, before the other two links raise their boxes. The
        // odd starting value of 99 would show that the script never got here.
        boxesAfterLocal = boxes.boxes.size();
        Q_EMIT browser->anchorClicked(QUrl("http://127.0.0.1:1/elsewhere.html"));
        afterRemote = preview->GetBrowserHost()->GetLocationURL().str();
        // This file may be loaded as a resource, but following it as a link is a different matter
        // and asks first.
        Q_EMIT browser->anchorClicked(QUrl("pic.txt"));
        afterOther = preview->GetBrowserHost()->GetLocationURL().str();
        preview->EndDialog(IDOK);
    });
    LQF_GetReportManagerUI().ShowWebPreview(nullptr, CString((folder / "r1.xml").string()));
    EXPECT_EQ(resources, (std::vector<std::string>{"inside", "", "", ""}));
    EXPECT_EQ(afterLocal, (folder / "r2.xml").string());
    EXPECT_EQ(boxesAfterLocal, 0u);
    EXPECT_EQ(afterRemote, afterLocal);
    EXPECT_EQ(afterOther, afterLocal);
    // One box for each of the two refused links, in the order of the clicks, and each names its
    // target so that the user knows what is being opened.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_NE(boxes.boxes[0].text.find("http://127.0.0.1:1/elsewhere.html"), std::string::npos);
    EXPECT_NE(boxes.boxes[1].text.find("pic.txt"), std::string::npos);
}
