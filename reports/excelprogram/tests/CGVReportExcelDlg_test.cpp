/*
 * Drives the report dialog through whole runs on XML files written to the fixture's folder, then
 * checks the saved book, the files left behind and the messages gathered in m_messages. Some tests
 * call Process directly. Others run DoModal, which blocks, so whatever must happen meanwhile is
 * queued beforehand with single-shot timers, and in three tests such a callback also ends the
 * dialog. The two About box tests install a file dialog hook shared by the whole process and put
 * the previous one back after DoModal returns.
 */
#include "CGVReportExcelDlg.h"

#include "ReportRunFixture.h"
#include "ReportXml.h"

#include <mfcwnd/CButton.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/WindowFunctions.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace {

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// Runs `then` on the first visible top-level dialog other than `besides`, once one is shown; a failure
// when none comes within a second.
void WhenDialogShown(const CDialog* besides, std::function<void(CDialog&)> then, int tries = 100)
{
    // Polls from the event loop instead of blocking, so it keeps working inside a modal loop. With
    // tries at 100 it looks 101 times, 10 ms apart. The arguments are captured by value because
    // the caller has gone on by then, but anything `then` itself refers to must outlive the
    // polling.
    QTimer::singleShot(10, [besides, then, tries] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dlg = dynamic_cast<CDialog*>(w); dlg && dlg != besides && dlg->isVisible()) {
                then(*dlg);
                return;
            }
        if (tries > 0)
            WhenDialogShown(besides, then, tries - 1);
        else
            ADD_FAILURE() << "no dialog shown";
    });
}

// Copied out while the box is open, so the test can check the values after the box and the dialog
// have closed.
struct AboutBoxSeen
{
    std::string caption;
    std::string text;
    bool icon = false;
};

// Reads the About box and closes it with its OK button.
void ReadAndClose(CDialog& about, AboutBoxSeen& seen)
{
    seen.caption = about.windowTitle().toStdString();
    if (CWnd* text = about.GetDlgItem(CGVReportExcelDlg::IDC_ABOUT_TEXT))
        seen.text = GetWindowTextString(text->GetSafeHwnd()).str();
    if (auto* icon = dynamic_cast<CStatic*>(about.GetDlgItem(CGVReportExcelDlg::IDC_ABOUT_ICON)))
        seen.icon = !icon->GetIcon().isNull();
    if (auto* ok = dynamic_cast<CButton*>(about.GetDlgItem(IDOK)))
        ok->GetButtonWidget()->click();
}

} // namespace

class ReportDialog : public ReportRunFixture
{
protected:
    // One user cell, one visible result and one half-size image; only the book path varies, so a
    // test chooses success or failure through it alone.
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
    // No timer ends this dialog: the run given to the constructor has to close it with IDOK, or
    // DoModal would not return.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.LastRunSucceeded());
    EXPECT_FALSE(std::filesystem::exists(File("r.xml")));
    EXPECT_TRUE(std::filesystem::exists(File("a.jpg")));
    const auto book = Saved(File("book.xlsx"));
    // Columns count from 0 and rows from 1, so cell B2 is (1, 2) and C4 below is (2, 4).
    EXPECT_EQ(CellText(book, "Report", 1, 2), "Kim");
    EXPECT_EQ(CellText(book, "Report", 2, 4), "1");
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ReportDialog, AfterAFailureTheDialogStaysWithItsLogAndTheXml)
{
    // The XML itself is good; the run fails on the book path, which is not absolute.
    Write(File("r.xml"), Xml("relative.xls"));
    CGVReportExcelDlg dialog(File("r.xml"));
    bool shown = false;
    CString log;
    // Queued before DoModal so that it runs inside the modal loop. It must call EndDialog, since a
    // failed run leaves the dialog open and DoModal waiting.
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
    // The link points to a good report and r.txt holds the same text, so the refusal can only come
    // from the kind of file or its extension.
    std::filesystem::create_symlink(File("r.xml"), File("link.xml"));
    std::filesystem::create_directory(File("dir.xml"));
    Write(File("broken.xml"), "<REPORT>");
    // Names the same good r.xml, so only the form of the path differs.
    const std::string relative = std::filesystem::relative(File("r.xml")).string();
    CGVReportExcelDlg dialog;
    for (const std::string& path : {File("r.txt"), File("link.xml"), File("dir.xml"), File("missing.xml"),
                                    File("broken.xml"), relative}) {
        // Cleared for every path, so the comparison below proves exactly one message per refusal.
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
    // Only this report has a data sheet D and a value in A1. Anything kept from it would show up
    // in two.xlsx as a sheet D or as "first" in A1.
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

TEST_F(ReportDialog, TheWindowMenuOpensTheAboutBox)
{
    // Without a file the open dialog comes first; the user cancels it.
    const CFileDialog::Hook previous = CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    CGVReportExcelDlg dialog;
    std::vector<std::string> items;
    AboutBoxSeen seen;
    bool stayed = false;
    // Order matters here: each follow-up is queued before the event that needs it is sent, because
    // a send may not return until the menu or box it opens has closed.
    QTimer::singleShot(0, [&] {
        // The right button on "OPEN" brings the window menu; the user chooses its About item.
        QTimer::singleShot(10, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no window menu";
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    items.push_back(a->text().toStdString());
            // Return triggers the active item, so the last action is made active first.
            menu->setActiveAction(menu->actions().last());
            // The report dialog is itself a visible top-level CDialog, so it is passed as the one
            // to leave out.
            WhenDialogShown(&dialog, [&](CDialog& about) { ReadAndClose(about, seen); });
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
        CWnd* open = dialog.GetDlgItem(CGVReportExcelDlg::IDC_OPEN);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), open->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(open, &click);
        // Read after the About box has been dealt with and before EndDialog, so it tells whether
        // the report dialog outlived the box.
        stayed = dialog.isVisible();
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    CFileDialog::SetTestHook(previous);
    EXPECT_EQ(items, std::vector<std::string>{"&About VARezizeZozov2000..."});
    EXPECT_EQ(seen.caption, "About VARezizeZozov2000");
    EXPECT_EQ(seen.text, "VARezizeZozov2000 Version 1.0");
    EXPECT_TRUE(seen.icon);
    EXPECT_TRUE(stayed) << "the About box closes alone";
}

TEST_F(ReportDialog, SystemCommandsSixteenToThirtyOneOpenTheAboutBox)
{
    const CFileDialog::Hook previous = CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    CGVReportExcelDlg dialog;
    const struct
    {
        // 16 and 31 are the two ends of the range that opens the box, and 32 is the first value
        // past it. In hex they are 0x10, 0x1F and 0x20, so the first two become equal once the low
        // four bits are dropped.
        WPARAM command;
        bool opens;
    } cases[] = {{16, true}, {31, true}, {32, false}, {0xF060 /* close */, false}};
    std::vector<bool> opened;
    QTimer::singleShot(0, [&] {
        for (const auto& c : cases) {
            bool shown = false;
            // Queued before SendMessage so that it can close a box that holds up that call. For
            // commands that open nothing it finds no dialog and shown stays false.
            QTimer::singleShot(10, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* about = dynamic_cast<CDialog*>(w);
                        about && about != &dialog && about->isVisible()) {
                        shown = true;
                        about->EndDialog(IDOK);
                    }
            });
            dialog.SendMessage(CGVReportExcelDlg::kSysCommand, c.command, 0);
            QElapsedTimer wait;
            wait.start();
            // Runs the loop for 50 ms so that the 10 ms timer fires in this pass. It writes to
            // shown, which lives only until the end of the loop body.
            while (wait.elapsed() < 50)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            opened.push_back(shown);
        }
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    CFileDialog::SetTestHook(previous);
    // Stops here if the callback did not get through all cases, as the loop below indexes both
    // lists together.
    ASSERT_EQ(opened.size(), std::size(cases));
    for (std::size_t i = 0; i < opened.size(); ++i)
        EXPECT_EQ(opened[i], cases[i].opens) << cases[i].command;
}
