/*
 * Drives the print dialog through its own controls and checks what reaches the page, the stored
 * settings and the PDF. The PrintTest fixture replaces the printer count, the message box and the
 * system print dialog with hooks, so no test waits for a user. RunPrint queues a callback, calls
 * Print, and the callback works the open dialog and then presses Exit, which lets Print return.
 * The printed PDF is then examined with command line tools. The last test stands apart from the
 * fixture and loads the two language modules directly.
 */
#include "CPrinterSetup.h"
#include "CReportPrintDlg.h"
#include "CTableGridPicker.h"
#include "PdfPage.h"
#include "PrintItems.h"

#include <reportbook/ReportBook.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CPrintDialog.h>
#include <mfcwnd/CSpinButtonCtrl.h>
#include <mfcwnd/DialogTemplate.h>
#include <mfcwnd/MessageBox.h>

#include <win32/ModuleName.h>
#include <win32/Resource.h>

#include <testsupport/TempDir.h>
#include <testsupport/TempHome.h>
#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Searches the top-level widgets because Print does not hand its dialog to the caller. A hidden
// dialog is passed over, and null means that none is on screen.
CReportPrintDlg* OpenDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<CReportPrintDlg*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Presses the Qt button inside the control, so the dialog's handler has run by the time this
// returns. A missing control fails the test but leaves only this function; the caller carries on.
void Click(CDialog& dialog, int id)
{
    auto* button = dynamic_cast<CButton*>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->GetButtonWidget()->click();
}

// Tests change the printer count, m_pdf or the hooks before they call Print. The hooks are global,
// so TearDown has to undo them or they would call into a destroyed fixture.
class PrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CPrinterSetup::SetPrinterCountSource([] { return 1; });
        // Records the text and how many windows were visible at that moment, then answers OK at
        // once. The earlier hook is kept so that TearDown can put it back.
        m_oldBox = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_boxes.push_back(r.text);
            m_windowsAtBox = VisibleWindows();
            return IDOK;
        });
        // The Print button's dialog prints to a PDF file.
        CPrintDialog::SetModalHook([this](CPrintDialog& d) {
            // The setup-only form is what the Properties button leads to: it changes the
            // orientation of the existing printer and supplies no new one.
            if (d.IsSetupOnly()) {
                d.GetPrinter()->setPageOrientation(m_setupOrientation);
                return static_cast<INT_PTR>(IDOK);
            }
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            // m_pdf is read when the dialog is asked for, not in SetUp, so a test can still change
            // the path before it prints.
            printer->setOutputFileName(QString::fromStdString(m_pdf));
            printer->setPageSize(QPageSize(QPageSize::A4));
            d.SetPrinter(std::move(printer));
            return static_cast<INT_PTR>(IDOK);
        });
    }
    void TearDown() override
    {
        CPrinterSetup::SetPrinterCountSource({});
        CPrintDialog::SetModalHook({});
        SetMessageBoxHook(m_oldBox);
    }

    static int VisibleWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->isVisible() ? 1 : 0;
        return n;
    }

    // Print with `inside` run in the open dialog, then Exit.
    void RunPrint(LQPrintItem* items, int count, const std::function<void(CReportPrintDlg&)>& inside)
    {
        bool ran = false;
        // The zero timer cannot fire until an event loop runs, and that happens inside Print, once
        // the dialog is up. If no dialog is found, ran stays false and the check after Print
        // reports it.
        QTimer::singleShot(0, [&] {
            CReportPrintDlg* dialog = OpenDialog();
            if (!dialog)
                return;
            ran = true;
            // A failed ASSERT in the callback leaves only the callback, so Exit is still pressed
            // and Print does not hang.
            inside(*dialog);
            Click(*dialog, CReportPrintDlg::IDC_EXIT);
        });
        Print(items, count);
        EXPECT_TRUE(ran);
    }

    QImage Rendered(int dpi) { return RenderPdfPage(m_pdf, m_dir.File("page"), dpi); }

    QApplication& m_app = lqtest::TestApp();
    lqtest::TempHome m_home;
    lqtest::TempDir m_dir;
    // Its initializer calls m_dir, so m_dir has to be declared before it.
    std::string m_pdf = m_dir.File("printed.pdf");
    QPageLayout::Orientation m_setupOrientation = QPageLayout::Landscape;
    MessageBoxHook m_oldBox;
    std::vector<CString> m_boxes;
    // -1 means that no box has been shown yet, which no real window count can equal.
    int m_windowsAtBox = -1;
    CallerBitmaps m_bitmaps;
};

TEST_F(PrintTest, WithoutPrinterOrDocumentsFolderOnlyTheMessageShows)
{
    CPrinterSetup::SetPrinterCountSource([] { return 0; });
    // A file where the documents folder would be: nowhere for the PDF stand-in to write.
    std::ofstream(m_home.Path() / "Documents") << "not a folder";
    LQPrintItem item{"a", m_bitmaps.Make(8, 8, 24, Qt::red), nullptr};
    // Compared with the count taken while the box was up: an equal number shows that the dialog
    // had not been opened behind the message.
    const int before = VisibleWindows();
    Print(&item, 1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "You don't have any printer device!");
    EXPECT_EQ(m_windowsAtBox, before);
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(PrintTest, WithoutPrinterEachPrintIsANewPdfInTheDocumentsFolder)
{
    CPrinterSetup::SetPrinterCountSource([] { return 0; });
    bool askedForPrinter = false;
    // Replaces the fixture's hook. Any request for a real print dialog sets the flag and is
    // cancelled, so the files found later cannot have come from it.
    CPrintDialog::SetModalHook([&](CPrintDialog& d) {
        askedForPrinter |= !d.IsSetupOnly();
        return static_cast<INT_PTR>(IDCANCEL);
    });
    LQPrintItem item{"a", m_bitmaps.Make(40, 30, 24, Qt::red), nullptr};
    RunPrint(&item, 1, [&](CReportPrintDlg& dialog) {
        EXPECT_TRUE(dialog.Page().PrinterSetup().IsPdfStandIn());
        Click(dialog, CReportPrintDlg::IDC_PRINT);
        // Two prints can fall within the same second and so get the same time in their names; the
        // pattern below accepts a " (2)" ending for that case.
        Click(dialog, CReportPrintDlg::IDC_PRINT);
    });
    EXPECT_FALSE(askedForPrinter);
    const std::filesystem::path documents = m_home.Path() / "Documents";
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(documents))
        files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(m_boxes.size(), 2u);
    for (const std::string& file : files) {
        EXPECT_TRUE(QRegularExpression("/Report Print \\d{8}-\\d{6}( \\(2\\))?\\.pdf$")
                        .match(QString::fromStdString(file))
                        .hasMatch())
            << file;
        // The files are sorted by name, which need not be the order they were printed in, so the
        // path may appear in either message.
        EXPECT_TRUE(m_boxes[0].Find(file.c_str()) >= 0 || m_boxes[1].Find(file.c_str()) >= 0) << file;
        QProcess info;
        info.start("pdfinfo", {QString::fromStdString(file)});
        ASSERT_TRUE(info.waitForFinished(30000));
        // The line break after the 1 matters: without it a count such as 10 would match too.
        EXPECT_TRUE(
            QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +1\\n")))
            << file;
    }
    // Find must return 0, so the first message has to begin with this notice and not merely
    // contain it.
    EXPECT_EQ(m_boxes[0].Find("설치된 프린터가 없어"), 0) << m_boxes[0].GetString();
}

TEST_F(PrintTest, ThumbnailsInOrderBadBitmapsLeftOutCallerBitmapsUntouched)
{
    HBITMAP eightBits = m_bitmaps.Make(10, 10, 8, Qt::black);
    std::vector<LQPrintItem> items = {
        {"first", m_bitmaps.Make(40, 30, 24, Qt::red), m_bitmaps.Make(40, 30, 24, Qt::blue)},
        {"null", nullptr, nullptr},
        {"second", m_bitmaps.Make(300, 100, 32, Qt::green), m_bitmaps.Make(300, 100, 32, Qt::yellow)},
        {"eight bits", eightBits, nullptr},
        {"third", m_bitmaps.Make(50, 200, 24, Qt::cyan), m_bitmaps.Make(50, 200, 24, Qt::magenta)},
    };
    // An item without an image gets an empty entry, which keeps the indexes of before and items in
    // step.
    std::vector<std::vector<unsigned char>> before;
    for (const LQPrintItem& item : items)
        before.push_back(item.image ? CallerBitmaps::Bytes(item.image) : std::vector<unsigned char>{});

    // printItem is the index in the caller's array, not in the list. With the null and the 8-bit
    // item left out, list rows 0, 1 and 2 must still point to items 0, 2 and 4.
    struct Expected
    {
        const char* name;
        int printItem;
        const char* size;
        QColor colour;
    };
    const Expected expected[] = {{"first", 0, "40x30x24", Qt::red},
                                 {"second", 2, "300x100x32", Qt::green},
                                 {"third", 4, "50x200x24", Qt::cyan}};
    RunPrint(items.data(), static_cast<int>(items.size()), [&](CReportPrintDlg& dialog) {
        EXPECT_FALSE(dialog.windowIcon().isNull());
        EXPECT_FALSE(dialog.Thumbnails().m_dragIcon.isNull());
        CThumbnailListCtrl& list = dialog.Thumbnails();
        ASSERT_EQ(list.GetItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            const CThumbnailListCtrl::Item* item = list.ItemAt(i);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->name, expected[i].name);
            EXPECT_EQ(item->printItem, expected[i].printItem);
            EXPECT_EQ(item->sizeText, expected[i].size);
            // The image sits in the middle of the free area above the text strip.
            EXPECT_EQ(item->thumbnail.pixelColor(3 + 97 / 2, 3 + 77 / 2), expected[i].colour) << i;
            // Left to right in one row of cells.
            CRect r;
            ASSERT_TRUE(list.GetItemRect(i, &r, LVIR_BOUNDS));
            if (i > 0) {
                CRect previous;
                list.GetItemRect(i - 1, &previous, LVIR_BOUNDS);
                // A cell counts as following the previous one if it lies further right or, where
                // the row has wrapped, further down.
                EXPECT_TRUE(r.left > previous.left || r.top > previous.top);
            }
        }
    });
    // Checked after Print has returned, so changes made while closing the dialog would show as
    // well.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].image) {
            EXPECT_EQ(CallerBitmaps::Bytes(items[i].image), before[i]) << i;
        }
}

TEST_F(PrintTest, ExitKeepsTheSettingsForTheNextPrint)
{
    // No items are passed: the dialog must open and keep its settings with an empty list too.
    RunPrint(nullptr, 0, [&](CReportPrintDlg& dialog) {
        auto* top = dynamic_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(CReportPrintDlg::IDC_SPIN_TOP));
        ASSERT_NE(top, nullptr);
        const int printableTop = dialog.Page().m_marginTop;
        top->Step(TRUE);
        top->Step(TRUE);
        // The preview's printable area moves at once: from 10 mm (393 thousandths) to 12 mm (472).
        EXPECT_EQ(dialog.Page().m_marginTop - printableTop,
                  TwipsOfThousandths(472) - TwipsOfThousandths(393));
        auto* left = dynamic_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(CReportPrintDlg::IDC_SPIN_LEFT));
        ASSERT_NE(left, nullptr);
        left->Step(FALSE);
        EXPECT_EQ(dialog.m_marginTop, 12);
        EXPECT_EQ(dialog.m_marginLeft, 9);
        dialog.Page().SetTable(3, 2);
        Click(dialog, CReportPrintDlg::IDC_SHOW_NAME);
        EXPECT_EQ(dialog.m_showName, 0);
        // Runs the setup-only branch of the fixture's hook, which picks landscape; the dialog
        // stores that as 0.
        Click(dialog, CReportPrintDlg::IDC_PROPERTIES);
        EXPECT_EQ(dialog.m_paperDirection, 0);
    });
    // A second dialog starts from what the first one stored. The right margin was not touched and
    // must still be 10, and the controls must show the stored values as well as the members.
    RunPrint(nullptr, 0, [&](CReportPrintDlg& dialog) {
        EXPECT_EQ(dialog.m_marginTop, 12);
        EXPECT_EQ(dialog.m_marginLeft, 9);
        EXPECT_EQ(dialog.m_marginRight, 10);
        EXPECT_EQ(dialog.Page().Columns(), 3);
        EXPECT_EQ(dialog.Page().Rows(), 2);
        EXPECT_EQ(dialog.m_showName, 0);
        EXPECT_EQ(dynamic_cast<CButton*>(dialog.GetDlgItem(CReportPrintDlg::IDC_SHOW_NAME))->GetCheck(),
                  BST_UNCHECKED);
        EXPECT_EQ(dialog.m_showSize, 1);
        EXPECT_EQ(dialog.m_paperDirection, 0);
        // Wider than high: the stored direction has to reach the page itself, not just the
        // dialog's member.
        EXPECT_GT(dialog.Page().m_pageWidth, dialog.Page().m_pageHeight);
        auto* top = dynamic_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(CReportPrintDlg::IDC_SPIN_TOP));
        EXPECT_EQ(top->GetPos(), 12);
    });
}

TEST_F(PrintTest, DraggedThumbnailPrintsWithItsOverlayAndCaption)
{
    LQPrintItem item{"Probe 7", m_bitmaps.Make(400, 300, 24, Qt::red),
                     m_bitmaps.Make(400, 300, 24, Qt::blue)};
    LQPrintItem plainOnly{"Plain", m_bitmaps.Make(400, 300, 24, Qt::green), nullptr};
    LQPrintItem items[] = {item, plainOnly};
    RunPrint(items, 2, [&](CReportPrintDlg& dialog) {
        CThumbnailListCtrl& list = dialog.Thumbnails();
        CWnd* overlay = dialog.GetDlgItem(CReportPrintDlg::IDC_OVERLAY);
        EXPECT_FALSE(overlay->isEnabled()); // nothing selected

        // The plain-only item first: still nothing to switch.
        CRect cell;
        ASSERT_TRUE(list.GetItemRect(1, &cell, LVIR_BOUNDS));
        QPoint start(cell.CenterPoint().x, cell.CenterPoint().y);
        CKpGraphicWnd& page = dialog.Page();
        const QPoint onPage = page.rect().center();
        // The move of 30 pixels with the button down starts the drag. The release goes to the
        // list, where the drag began, so the point on the page is converted to the list's
        // coordinates, even though it lies outside the list.
        QTest::mousePress(&list, Qt::LeftButton, {}, start);
        QTest::mouseMove(&list, start + QPoint(30, 0));
        QTest::mouseRelease(&list, Qt::LeftButton, {}, list.mapFromGlobal(page.mapToGlobal(onPage)));
        ASSERT_EQ(page.Objects().GetCount(), 1);
        EXPECT_FALSE(overlay->isEnabled());
        // Clears the page so that the next drop again gives a count of 1 and GetAt(0) is the item
        // with an overlay.
        page.Objects().RemoveSelected();

        ASSERT_TRUE(list.GetItemRect(0, &cell, LVIR_BOUNDS));
        start = QPoint(cell.CenterPoint().x, cell.CenterPoint().y);
        QTest::mousePress(&list, Qt::LeftButton, {}, start);
        QTest::mouseMove(&list, start + QPoint(30, 0));
        QTest::mouseRelease(&list, Qt::LeftButton, {}, list.mapFromGlobal(page.mapToGlobal(onPage)));
        ASSERT_EQ(page.Objects().GetCount(), 1);
        EXPECT_TRUE(overlay->isEnabled());
        Click(dialog, CReportPrintDlg::IDC_OVERLAY);
        EXPECT_TRUE(page.AnySelectedUsesOverlay());
        // Captions follow the switches, for what is on the page and what comes later.
        auto* placed = dynamic_cast<CPageImageObject*>(page.Objects().GetAt(0));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->m_showName, 1);
        // Switched off and on again: the object already on the page must follow both times, and
        // the size is back in the caption before printing.
        Click(dialog, CReportPrintDlg::IDC_SHOW_SIZE);
        EXPECT_EQ(placed->m_showSize, 0);
        Click(dialog, CReportPrintDlg::IDC_SHOW_SIZE);
        EXPECT_EQ(placed->m_showSize, 1);
        Click(dialog, CReportPrintDlg::IDC_PRINT);
    });
    const QImage page = Rendered(50);
    ASSERT_FALSE(page.isNull());
    int blue = 0;
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // A comparison adds 0 or 1. The limits leave some room for colours shifted by
            // rendering while still telling blue from red.
            blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
            red += c.red() > 200 && c.blue() < 60 && c.green() < 60;
        }
    // A good number of blue pixels shows that the overlay was printed, and no red at all shows
    // that it took the place of the plain image and was not drawn over part of it.
    EXPECT_GT(blue, 1000);
    EXPECT_EQ(red, 0);
    QProcess text;
    // The dash makes pdftotext write to standard output, where the caption can be read without
    // another file.
    text.start("pdftotext", {QString::fromStdString(m_pdf), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains("Probe 7 - (400 x 300)")) << words.toStdString();
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(m_pdf)});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Title: +Report Print\\n")));
}

TEST_F(PrintTest, AJobThatCannotStartIsSaidSo)
{
    // The folder does not exist, so the printer cannot open its output. The failure must give one
    // message, and the dialog must still close through Exit.
    m_pdf = m_dir.File("missing/folder/printed.pdf");
    RunPrint(nullptr, 0, [&](CReportPrintDlg& dialog) { Click(dialog, CReportPrintDlg::IDC_PRINT); });
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "페이지를 인쇄할 수 없습니다.");
    EXPECT_FALSE(std::filesystem::exists(m_pdf));
}

TEST_F(PrintTest, TablePickerChoosesColumnsAndRows)
{
    // moves are positions in the picker's own coordinates, sent in order after a press at (1, 1);
    // the release happens at the last of them, or at (1, 1) if there are none.
    struct Case
    {
        const char* what;
        std::vector<QPoint> moves; // with the button held
        int columns;
        int rows;
    };
    const Case cases[] = {
        {"released where it opened", {}, 1, 1},
        {"two by three", {{40, 70}}, 2, 3},
        {"dragged past the right edge", {{140, 20}, {168, 20}, {196, 20}, {200, 20}}, 7, 1},
    };
    for (const Case& c : cases) {
        // Each case opens a new dialog that starts with the table kept from the case before, so
        // the third begins at 2 by 3 and must end at 7 by 1.
        RunPrint(nullptr, 0, [&](CReportPrintDlg& dialog) {
            dialog.ToggleTablePicker();
            CTableGridPicker* picker = dialog.Picker();
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->width(), CTableGridPicker::kSize);
            QPoint last(1, 1);
            QTest::mousePress(picker, Qt::LeftButton, {}, last);
            for (QPoint p : c.moves) {
                QTest::mouseMove(picker, p);
                last = p;
            }
            // Past five columns the picker must have grown beyond its opening width while the
            // button is still down, so this is checked before the release.
            if (c.columns > 5) {
                EXPECT_GT(picker->width(), CTableGridPicker::kSize);
            }
            QTest::mouseRelease(picker, Qt::LeftButton, {}, last);
            // Lets events queued by the release run first; by then the picker must be gone and the
            // choice applied to the page.
            QApplication::processEvents();
            EXPECT_EQ(dialog.Picker(), nullptr) << c.what;
            EXPECT_EQ(dialog.Page().Columns(), c.columns) << c.what;
            EXPECT_EQ(dialog.Page().Rows(), c.rows) << c.what;
        });
    }
}

TEST(ReportBookModules, EachLanguageHasItsOwnStrings)
{
    struct Case
    {
        const char* path;
        const char* registryKey;
        const char* caption;
    };
    const Case cases[] = {{LQ_REPORTBOOK_KOR, "보고서 생생기", "인쇄"},
                          {LQ_REPORTBOOK_ENG, "Report Generator", "Print"}};
    for (const Case& c : cases) {
        // Both modules export Print. RTLD_LOCAL keeps their symbols out of the global scope, and
        // dlsym with the handle finds the one that belongs to this module.
        void* module = dlopen(c.path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        EXPECT_NE(dlsym(module, "Print"), nullptr) << c.path;
        // The address of an exported function leads to the resource handle, so strings and dialogs
        // are read from this module and not from the test program.
        HMODULE handle = GetModuleHandleFromAddress(dlsym(module, "Print"));
        char text[256] = {};
        EXPECT_GT(LoadStringA(handle, 7, text, sizeof text), 0) << c.path;
        EXPECT_STREQ(text, c.registryKey);
        // LoadStringA returns the length copied, so 0 would mean a missing string. This text is
        // the same in both languages, unlike string 7 and the caption.
        EXPECT_GT(LoadStringA(handle, 100, text, sizeof text), 0);
        EXPECT_STREQ(text, "You don't have any printer device!");
        HRSRC found = FindResourceA(handle, MAKEINTRESOURCE(5004), MAKEINTRESOURCE(RT_DIALOG));
        ASSERT_NE(found, nullptr) << c.path;
        DialogTemplate dialog;
        ASSERT_TRUE(ParseDialogTemplate(LockResource(found), SizeofResource(handle, found), &dialog));
        EXPECT_EQ(dialog.caption, c.caption);
        dlclose(module);
    }
}

} // namespace
