/*
 * Drives the report manager dialog through its pages and checks what the user sees against the
 * shared generator state, the profile values and the settings file. Rows and options are stored
 * first, because OnInitDialog loads them into the pages. Column edits reach GeneratorState while
 * the dialog is open; OnOK writes the settings file, and OnCancel leaves it alone. Name dialogs,
 * message boxes and the sync timer are served by queued calls, a preset answer and a clock moved
 * by hand.
 */
#include "CReportManagerSheet.h"

#include "CColumnNameDlg.h"
#include "CColumnPage.h"
#include "CImageCropPage.h"
#include "COptionPage.h"
#include "CPageOptionPage.h"
#include "ReportBookStrings.h"
#include "ReportGeneratorFixture.h"

#include <testsupport/TempDir.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using reportbook::ChartOptions;
using reportbook::GeneratorState;

namespace {

// Gives the tests three rows, the middle one hidden and without text, and chart options with one
// choice on in each pair, so that mixed check states are the starting point.
class ReportManagerSheet : public ReportGeneratorFixture
{
protected:
    void SetUp() override
    {
        ReportGeneratorFixture::SetUp();
        StoreRows({{"Operator", "Kim", 1}, {"Lot", "", 0}, {"Sample", "S-7", 1}}, ChartOptions{1, 0, 1, 0});
    }

    // The chart options of the user's settings file; empty when it cannot be read.
    static std::vector<int> StoredOptions()
    {
        CReportColumnList rows;
        // The 9s are values no test expects, so a field that the read left untouched makes the
        // comparison fail.
        ChartOptions o{9, 9, 9, 9};
        if (reportbook::ReadSettingsFile(reportbook::SettingsFile("Default.rg"), rows, o) !=
            reportbook::ReadResult::Read)
            return {};
        return {o.saveMeasuredValues, o.saveComments, o.sheetMeasuredValues, o.sheetStatistics};
    }
    static std::vector<QString> Captions(const CReportManagerSheet& sheet)
    {
        std::vector<QString> out;
        for (int i = 0; i < sheet.Sheet()->count(); ++i)
            out.push_back(sheet.Sheet()->tabText(i));
        return out;
    }
    static QPoint CellCentre(QTreeWidget* list, int row, int column)
    {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    // Where the row's check box is drawn.
    static QPoint CheckBoxAt(QTreeWidget* list, int row)
    {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // Counts 4 pixels of padding before the box: with an indicator 16 pixels wide the point
        // lies 12 pixels from the cell's left edge.
        return QPoint(cell.left() + 4 + list->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2,
                      cell.center().y());
    }
    static void Click(QTreeWidget* list, QPoint at)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
};

TEST_F(ReportManagerSheet, ModesChooseThePagesAndWhatTheOptionPageShows)
{
    struct Case
    {
        int mode;
        std::vector<QString> pages;
        bool dataFields;
        bool boxesEnabled;
    };
    // Mode 3 drops the image and orientation pages, mode 7 drops the chart page, and mode 6 keeps
    // all four but disables the boxes. The data field flag is checked even for mode 7, where the
    // option page has no tab.
    const Case cases[] = {
        {0, {"기본 정보", "도표", "이미지 영역", "용지 방향"}, true, true},
        {3, {"기본 정보", "도표"}, false, true},
        {6, {"기본 정보", "도표", "이미지 영역", "용지 방향"}, true, false},
        {7, {"기본 정보", "이미지 영역", "용지 방향"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CReportManagerSheet sheet;
        sheet.SetMode(c.mode);
        sheet.OnInitDialog();
        EXPECT_EQ(sheet.windowTitle(), "보고서 관리자");
        EXPECT_EQ(Captions(sheet), c.pages);
        EXPECT_EQ(sheet.Sheet()->currentIndex(), 0);
        COptionPage* options = sheet.OptionPage();
        EXPECT_EQ(options->m_nShowDataFields, c.dataFields ? 1 : 0);
        if (c.mode != 7) {
            // The sheet is not shown here, so isVisible would be false in every mode; isVisibleTo
            // tells whether the list would appear with its page.
            EXPECT_EQ(options->List()->isVisibleTo(options), c.dataFields);
            for (int id = 5007; id <= 5012; ++id)
                EXPECT_EQ(options->Box(id)->isEnabled(), c.boxesEnabled) << id;
            // The options as the file gave them: save measured values only, sheet measured values only.
            EXPECT_TRUE(options->Box(5008)->isChecked());
            // With 1 and 0 stored for the two saves, the group box 5007 has to stay off, as it
            // stands for both.
            EXPECT_FALSE(options->Box(5009)->isChecked());
            EXPECT_FALSE(options->Box(5007)->isChecked());
        }
        // The rows of the file, checked as they are shown.
        QTreeWidget* list = sheet.ColumnPage()->List();
        ASSERT_EQ(list->topLevelItemCount(), 3);
        EXPECT_EQ(list->topLevelItem(2)->text(1), "S-7");
        EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(list->headerItem()->text(0), "열 이름");
        EXPECT_EQ(list->headerItem()->text(1), "내 정보");
    }
}

TEST_F(ReportManagerSheet, ModeSevenKeepsTheChartOptionsOfTheFile)
{
    CReportManagerSheet sheet;
    sheet.SetMode(7);
    sheet.OnInitDialog();
    // Mode 7 has no chart page to take the options from, so OK has to write back the 1, 0, 1, 0
    // that was read.
    sheet.OnOK();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(StoredOptions(), (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(ReportManagerSheet, ACheckBoxClickReachesTheRadiosHalfASecondLater)
{
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    sheet.show();
    CColumnPage* page = sheet.ColumnPage();
    QTreeWidget* list = page->List();
    // Row 1 starts hidden, so all rows are switched on first; the click below then takes exactly
    // one away.
    page->OnAll();
    EXPECT_TRUE(page->AllRadio()->isChecked());
    EXPECT_FALSE(page->NoneRadio()->isChecked());

    Click(list, CheckBoxAt(list, 1));
    ASSERT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // The click changes the list at once, but the radios and the shared rows follow only when the
    // timer fires after 500 ms. At 499 both still hold the old state.
    m_clock.Advance(499);
    EXPECT_TRUE(page->AllRadio()->isChecked());
    EXPECT_EQ(GeneratorState().infoRows.Get(1).visible, 1);
    m_clock.Advance(1);
    // Two of three rows are now visible, which is neither all nor none, so both radios are off.
    EXPECT_FALSE(page->AllRadio()->isChecked());
    EXPECT_FALSE(page->NoneRadio()->isChecked());
    EXPECT_EQ(GeneratorState().infoRows.Get(1).visible, 0);
    EXPECT_FALSE(m_clock.Pending(page, CColumnPage::kSyncTimer));

    page->OnNone();
    EXPECT_TRUE(page->NoneRadio()->isChecked());
    EXPECT_EQ(GeneratorState().infoRows.GetVisibleCount(), 0);
}

TEST_F(ReportManagerSheet, EscapeKeepsTheTextAndTheEditOpensAgainOnAnotherRow)
{
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    CColumnPage* page = sheet.ColumnPage();
    QTreeWidget* list = page->List();

    // The first click selects the row; a click on its text then opens the edit there.
    list->clearSelection();
    Click(list, CellCentre(list, 0, 1));
    EXPECT_EQ(page->InPlaceEdit(), nullptr);
    Click(list, CellCentre(list, 0, 1));
    CInPlaceEdit* edit = page->InPlaceEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "Kim");
    // The whole text is selected on opening, so typing Lee replaces Kim and Escape has a real
    // change to throw away.
    EXPECT_EQ(edit->selectedText(), "Kim");
    EXPECT_GE(edit->x(), list->header()->sectionSize(0));
    QTest::keyClicks(edit, "Lee");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(page->InPlaceEdit(), nullptr);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Kim");
    EXPECT_EQ(GeneratorState().infoRows.Get(0).text, "Kim");
    QApplication::processEvents();

    // The first click only moves the selection to row 2; the second opens the edit.
    Click(list, CellCentre(list, 2, 1));
    Click(list, CellCentre(list, 2, 1));
    edit = page->InPlaceEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_nRow, 2);
    edit->selectAll();
    QTest::keyClicks(edit, "S-8");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(page->InPlaceEdit(), nullptr);
    EXPECT_EQ(list->topLevelItem(2)->text(1), "S-8");
    EXPECT_EQ(GeneratorState().infoRows.Get(2).text, "S-8");
    // A click on the first column never edits it.
    Click(list, CellCentre(list, 2, 0));
    EXPECT_EQ(page->InPlaceEdit(), nullptr);
}

TEST_F(ReportManagerSheet, MovesSwapRowsButNotPastTheEnds)
{
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    CColumnPage* page = sheet.ColumnPage();
    QTreeWidget* list = page->List();
    // Every call also compares the list's first column with the shared rows, so each order check
    // below covers both.
    const auto names = [&] {
        std::vector<CString> out;
        for (int i = 0; i < GeneratorState().infoRows.GetCount(); ++i) {
            out.push_back(GeneratorState().infoRows.Get(i).name);
            EXPECT_EQ(reportbook::FromQt(list->topLevelItem(i)->text(0)), out.back());
        }
        return out;
    };
    const std::vector<CString> start{"Operator", "Lot", "Sample"};

    page->OnMoveUp(); // nothing selected
    EXPECT_EQ(names(), start);
    list->setCurrentItem(list->topLevelItem(0));
    page->OnMoveUp();
    EXPECT_EQ(names(), start);
    list->setCurrentItem(list->topLevelItem(2));
    page->OnMoveDown();
    EXPECT_EQ(names(), start);

    list->setCurrentItem(list->topLevelItem(0));
    page->OnMoveDown();
    EXPECT_EQ(names(), (std::vector<CString>{"Lot", "Operator", "Sample"}));
    // The selection travels with the moved row, which lets the next OnMoveDown carry Operator on
    // from 1 to 2 without selecting it again.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Checked);
    page->OnMoveDown();
    EXPECT_EQ(names(), (std::vector<CString>{"Lot", "Sample", "Operator"}));
    page->OnMoveUp();
    EXPECT_EQ(names(), (std::vector<CString>{"Lot", "Operator", "Sample"}));
    EXPECT_EQ(GeneratorState().infoRows.Get(1).text, "Kim");
}

TEST_F(ReportManagerSheet, NewRenameAndDeleteEditTheRows)
{
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    CColumnPage* page = sheet.ColumnPage();
    QTreeWidget* list = page->List();
    // Answers the name dialog once it is up.
    const auto answer = [](const QString& name, bool ok, QString* caption) {
        // Has to be queued before the page method that opens the dialog, because that method
        // returns only once the dialog is closed; the zero timer fires inside the dialog's own
        // event loop. The arguments are captured by value since they are gone by then, and the
        // string behind caption must outlive the dialog.
        QTimer::singleShot(0, [=] {
            auto* dialog = dynamic_cast<CColumnNameDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            *caption = dialog->windowTitle();
            EXPECT_EQ(dialog->Label()->text(), "열 이름 : ");
            dialog->Edit()->setText(name);
            ok ? dialog->accept() : dialog->reject();
        });
    };
    QString caption;
    answer("Machine", true, &caption);
    page->OnNew();
    EXPECT_EQ(caption, "새로운 열 생성");
    ASSERT_EQ(GeneratorState().infoRows.GetCount(), 4);
    EXPECT_EQ(GeneratorState().infoRows.Get(3).name, "Machine");
    EXPECT_EQ(GeneratorState().infoRows.Get(3).visible, 1);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(3));

    answer("Unused", false, &caption);
    page->OnRename();
    EXPECT_EQ(caption, "열 이름 변경");
    EXPECT_EQ(GeneratorState().infoRows.Get(3).name, "Machine");
    answer("Stage", true, &caption);
    page->OnRename();
    EXPECT_EQ(GeneratorState().infoRows.Get(3).name, "Stage");
    EXPECT_EQ(list->topLevelItem(3)->text(0), "Stage");

    // Delete asks first; Cancel keeps the row.
    m_answer = IDCANCEL;
    page->OnDeleteName();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "열을 삭제하시겠습니까?");
    EXPECT_EQ(GeneratorState().infoRows.GetCount(), 4);
    // Deleting the last row selects the one before it; another row keeps its place selected.
    m_answer = IDOK;
    // Row 3 of four is selected: after the delete index 3 is past the end, so the selection falls
    // back to 2.
    page->OnDeleteName();
    EXPECT_EQ(GeneratorState().infoRows.GetCount(), 3);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(2));
    list->setCurrentItem(list->topLevelItem(0));
    page->OnDeleteName();
    // Lot moves up from 1 to 0 while the selected index stays 0, so the selection now stands on
    // Lot.
    EXPECT_EQ(GeneratorState().infoRows.Get(0).name, "Lot");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
}

TEST_F(ReportManagerSheet, ADateRowShowsTodayWhileItsTextStays)
{
    StoreRows({{"DATE", "stored", 1}}, ChartOptions{});
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    const QDate today = QDate::currentDate();
    // Month and day are not padded: month 3 and day 5 give 3-5 before the year. Only the display
    // is replaced, so the stored text survives.
    EXPECT_EQ(sheet.ColumnPage()->List()->topLevelItem(0)->text(1),
              QString("%1-%2-%3").arg(today.month()).arg(today.day()).arg(today.year()));
    EXPECT_EQ(GeneratorState().infoRows.Get(0).text, "stored");
}

TEST_F(ReportManagerSheet, OptionBoxesFollowTheirGroupAndOkStoresEverything)
{
    // Added before OnInitDialog, which fills the option page's list from these columns.
    GeneratorState().dataColumns.Add("X", "", 1);
    GeneratorState().dataColumns.Add("Y", "", 0);
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    COptionPage* page = sheet.OptionPage();
    ASSERT_EQ(page->List()->topLevelItemCount(), 2);
    EXPECT_EQ(page->List()->topLevelItem(1)->checkState(0), Qt::Unchecked);

    page->Box(5009)->click(); // comments on: both saves set
    EXPECT_TRUE(page->Box(5007)->isChecked());
    page->Box(5010)->click(); // sheet "전체" on: both set
    EXPECT_TRUE(page->Box(5012)->isChecked());
    page->Box(5011)->click(); // one member off clears "전체"
    EXPECT_FALSE(page->Box(5010)->isChecked());
    page->Box(5007)->click(); // "전체" off clears both
    EXPECT_FALSE(page->Box(5008)->isChecked());
    EXPECT_FALSE(page->Box(5009)->isChecked());
    page->List()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // The orientation page is applied once it was opened.
    sheet.Sheet()->setCurrentIndex(3);
    sheet.PageOptionPage()->LandscapeRadio()->click();

    sheet.OnOK();
    EXPECT_EQ(GeneratorState().dataColumns.Get(1).visible, 1);
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(reportbook::GetProfileInt("PAGE", "Orientation", -1), 1);
    // Traced from the stored 1, 0, 1, 0: 5009 on gives 1, 1, 1, 0; 5010 on gives 1, 1, 1, 1; 5011
    // off gives 1, 1, 0, 1; 5007 off gives 0, 0, 0, 1.
    EXPECT_EQ(StoredOptions(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(GeneratorState().settingsPath, reportbook::SettingsFile("Default.rg"));
}

TEST_F(ReportManagerSheet, CancelStoresNothing)
{
    const std::string before = lqtest::FileText(reportbook::SettingsFile("Default.rg"));
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    // An opened orientation page is one that OK would apply, so the missing profile entry below is
    // due to Cancel and not to an unopened page.
    sheet.Sheet()->setCurrentIndex(3);
    sheet.PageOptionPage()->LandscapeRadio()->click();
    sheet.ColumnPage()->OnNone();
    sheet.OnCancel();
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(lqtest::FileText(reportbook::SettingsFile("Default.rg")), before);
    EXPECT_EQ(reportbook::GetProfileInt("PAGE", "Orientation", -1), -1);
    EXPECT_TRUE(GeneratorState().settingsPath.empty());
}

TEST_F(ReportManagerSheet, TheImageAreaIsTheWholeImageUnlessASelectionWasDragged)
{
    HBITMAP image = MakeSection(400, 200, 24, [](int, int) { return 0x336699u; });
    {
        CReportManagerSheet sheet;
        sheet.SetImage(image);
        sheet.OnInitDialog();
        CImageCropPage* page = sheet.ImageCropPage();
        // 360 x 250 page: the area (20, 50)-(340, 230) holds 400 x 200 at full width, centred.
        EXPECT_EQ(page->m_rcFrame, CRect(20, 60, 340, 220));
        EXPECT_TRUE(page->SelectAllBox()->isChecked());
        EXPECT_EQ(sheet.GetImageAreaRect(), CRect(0, 0, 400, 200));
        // The scale is 320 / 400 = 0.8, so the image takes 320 x 160 on the page. The frame's
        // width is in the profile already, before OK.
        EXPECT_EQ(reportbook::GetProfileInt("SELECTIONPOS", "Width", -1), 320);

        // Bottom-right handle dragged in by (-80, -40), then the selection moved right by 40.
        sheet.show();
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(340, 220));
        QTest::mouseMove(page, QPoint(260, 180));
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(260, 180));
        EXPECT_EQ(page->m_rcSelection, CRect(20, 60, 260, 180));
        EXPECT_EQ(page->HandleAt(CPoint(100, 100)), CImageCropPage::kInside);
        // A press inside the selection moves it as a whole: both side edges shift by 40 and the
        // size stays 240 x 120.
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(page, QPoint(140, 100));
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(140, 100));
        EXPECT_EQ(page->m_rcSelection, CRect(60, 60, 300, 180));
        // Page pixels go back to image pixels by 400 / 320 = 1.25, measured from the frame's
        // corner: left (60 - 20) * 1.25 = 50, right (300 - 20) * 1.25 = 350, bottom (180 - 60) *
        // 1.25 = 150.
        EXPECT_EQ(sheet.GetImageAreaRect(), CRect(50, 0, 350, 150));

        // Clipped to the frame.
        page->m_rcSelection = CRect(0, 0, 100, 100);
        // Only (20, 60)-(100, 100) lies in the frame, 80 x 40 page pixels, which is 100 x 50 in
        // the image.
        EXPECT_EQ(sheet.GetImageAreaRect(), CRect(0, 0, 100, 50));
        page->m_rcSelection = CRect(60, 60, 300, 180);
        page->SelectAllBox()->click(); // off: the stored frame comes back as the selection
        EXPECT_EQ(page->m_rcSelection, page->m_rcFrame);
        // Set again because the click just replaced the selection, and the next dialog is to find
        // this one stored.
        page->m_rcSelection = CRect(60, 60, 300, 180);
        sheet.OnOK();
    }
    {
        // The next dialog starts from the stored selection.
        CReportManagerSheet sheet;
        sheet.SetImage(image);
        sheet.OnInitDialog();
        EXPECT_FALSE(sheet.ImageCropPage()->SelectAllBox()->isChecked());
        EXPECT_EQ(sheet.GetImageAreaRect(), CRect(50, 0, 350, 150));
    }
    // The test made the bitmap and frees it; both sheets that were given it are gone by now.
    DeleteObject(image);

    // Without an image, a 640 x 480 frame; mode 3 has no image area at all.
    CReportManagerSheet none;
    none.OnInitDialog();
    // Height is the limit here: 180 / 480 = 0.375 gives 240 x 180, and the 40 pixels left over on
    // each side put the left edge at 20 + 40 = 60.
    EXPECT_EQ(none.ImageCropPage()->m_rcFrame, CRect(60, 50, 300, 230));
    CReportManagerSheet mode3;
    mode3.SetMode(3);
    mode3.OnInitDialog();
    EXPECT_TRUE(mode3.GetImageAreaRect().IsRectEmpty());
}

TEST_F(ReportManagerSheet, HandlesAreFoundByTheirGrownSquares)
{
    CReportManagerSheet sheet;
    sheet.OnInitDialog();
    CImageCropPage* page = sheet.ImageCropPage();
    page->m_rcSelection = CRect(100, 100, 200, 160);
    // Handles run clockwise from 0 at the top left to 7 at the middle of the left edge; 8 is the
    // inside and -1 a miss. The squares reach further up than right: (150, 96), 4 above the top
    // edge, hits, while (204, 130), 4 beyond the right edge, misses.
    const struct
    {
        CPoint at;
        int handle;
    } cases[] = {{{100, 100}, 0}, {{150, 96}, 1},   {{203, 103}, 2}, {{200, 130}, 3},
                 {{200, 160}, 4}, {{150, 163}, 5},  {{97, 160}, 6},  {{100, 130}, 7},
                 {{150, 130}, 8}, {{204, 130}, -1}, {{50, 50}, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(page->HandleAt(c.at), c.handle) << c.at.x << "," << c.at.y;
}

} // namespace

namespace {

TEST_F(ReportManagerSheet, TheImagePagePaintsImageSelectionAndHandlesBelowItsTopStrip)
{
    HBITMAP image = MakeSection(400, 200, 24, [](int, int) { return 0x336699u; });
    CReportManagerSheet sheet;
    sheet.SetImage(image);
    sheet.OnInitDialog();
    CImageCropPage* page = sheet.ImageCropPage();
    page->m_rcSelection = CRect(100, 100, 200, 160);
    page->SelectAllBox()->hide(); // its own pixels are not the page's
    const QImage shot = page->grab().toImage();
    const auto rgb = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(10, 40), 0x808080u);   // background
    EXPECT_EQ(rgb(60, 80), 0x336699u);   // the image in its frame (20, 60)-(340, 220)
    EXPECT_EQ(rgb(150, 100), 0xFFFF00u); // the selection's top edge
    // The point lies 3 pixels beyond the corner (200, 160) both ways, so the selection's own
    // outline does not account for the colour.
    EXPECT_EQ(rgb(203, 163), 0xFFFF00u); // the bottom-right handle's square
    EXPECT_EQ(rgb(150, 130), 0x336699u); // inside the selection the image shows
    DeleteObject(image);
}

} // namespace
