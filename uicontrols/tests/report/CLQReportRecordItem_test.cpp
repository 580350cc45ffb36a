/*
 * Checks the date, angle, check and image items, first alone (captions, comparison, parsing) and
 * then inside the control of ReportTest. The control tests add columns and records, call Populate
 * to turn the records into rows, send clicks, and read the notes kept by the host or the pixels of
 * a rendered image. Cells are found through rows, so Populate has to come before any CellPoint or
 * GetItemRect. A column made with index 3 shows the item appended after the name, value and check
 * items of AddRecord.
 */
#include "ReportFixture.h"

#include <lquiex/CLQReportRecordItemDMS.h>
#include <lquiex/CLQReportRecordItemDateTime.h>
#include <lquiex/CLQReportRecordItemImage.h>

#include <lqui/LQUiReportInplaceButton.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRow.h>

#include <gdi/Bitmap.h>

#include <QLineEdit>
#include <QPalette>

#include <cstring>

using reporttest::ReportTest;

namespace {

// A 32-bit top-down section filled with one colour (0x00RRGGBB).
HBITMAP SolidBitmap(int w, int h, DWORD rgb)
{
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // The section owns this memory, which lasts until the caller deletes the returned handle.
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* p = static_cast<DWORD*>(bits);
    for (int i = 0; i < w * h; ++i)
        p[i] = rgb;
    return bitmap;
}

// Drops the alpha byte, which an RGB32 image reports as 0xFF, so that pixels compare equal to
// plain 0xRRGGBB numbers.
DWORD Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST(CLQReportRecordItem, CaptionsOfDatesAndAngles)
{
    CLQReportRecordItemDateTime date(COleDateTime(2007, 3, 2, 0, 0, 0));
    EXPECT_STREQ(date.GetCaption(nullptr), "2007.03.02");
    EXPECT_STREQ(date.GetFormatString(), "%Y.%m.%d");

    // The sign is given on the degrees but covers the whole angle, so this one sorts below zero.
    CLQReportRecordItemDMS negative(CLQDMS(-1, 2, 3));
    CLQReportRecordItemDMS zero(CLQDMS(0));
    CLQReportRecordItemText other("x");
    EXPECT_STREQ(negative.GetCaption(nullptr), "-1.2.3");
    EXPECT_STREQ(zero.GetCaption(nullptr), "0.0.0");
    EXPECT_EQ(negative.Compare(nullptr, &zero), -1);
    EXPECT_EQ(zero.Compare(nullptr, &negative), 1);
    EXPECT_EQ(zero.Compare(nullptr, &zero), 0);
    // An item of another type compares as equal instead of being read as an angle.
    EXPECT_EQ(negative.Compare(nullptr, &other), 0);
    // A caption set by hand takes the place of the one built from the angle.
    negative.SetCaption("set");
    EXPECT_STREQ(negative.GetCaption(nullptr), "set");
}

TEST(CLQReportRecordItem, EditedAngleTexts)
{
    struct Case
    {
        const char* text;
        int degrees, minutes, seconds;
    };
    // Missing parts count as zero, and a minus sign carries over to every part: "-1.2.3" gives -1,
    // -2 and -3.
    const Case cases[] = {
        {"12.30", 12, 30, 0}, {"12", 12, 0, 0}, {"-1.2.3", -1, -2, -3}, {"+5.0.7", 5, 0, 7}};
    for (const Case& c : cases) {
        // Starts at 99 degrees, a value no case expects, so a text that was not taken in shows up
        // as a failure.
        CLQReportRecordItemDMS item(CLQDMS(99));
        item.OnEditChanged(nullptr, c.text);
        EXPECT_EQ(item.GetAngle().Degrees(), c.degrees) << c.text;
        EXPECT_EQ(item.GetAngle().Minutes(), c.minutes) << c.text;
        EXPECT_EQ(item.GetAngle().Seconds(), c.seconds) << c.text;
    }
}

TEST_F(ReportTest, CheckOnlyBoxToggles14PixelsFrom10LeftOfTheMiddle)
{
    check->AllowCheckBox(TRUE);
    AddRecord("a", 1, TRUE, TRUE);
    AddRecord("b", 2, FALSE, TRUE);
    control.Populate();
    // Works out the header's state from the items: one checked and one unchecked give 2, the mixed
    // state; 1 means all are checked.
    check->SetHeaderChecked();
    ASSERT_EQ(check->IsChecked(), 2);
    LQUiReportRecordItem* item = control.GetRows()->GetAt(1)->GetRecord()->GetItem(2);

    // The box spans from 10 left of the cell's middle to 4 right of it, so -20 misses it and -5
    // hits it. The miss must neither toggle nor notify.
    Click(CellPoint(1, check, -20));
    EXPECT_FALSE(item->IsChecked());
    EXPECT_EQ(host.Count(LQUXM_REPORT_ITEMCHECKED), 0);

    Click(CellPoint(1, check, -5));
    EXPECT_TRUE(item->IsChecked());
    ASSERT_EQ(host.Count(LQUXM_REPORT_ITEMCHECKED), 1);
    // A reference into the host's vector, valid only until another note is added, so no click may
    // come between here and its last use.
    const reporttest::Note& note = host.notes.back();
    EXPECT_EQ(note.record.pItem, item);
    EXPECT_EQ(note.record.pColumn, check);
    EXPECT_EQ(note.record.pRow, control.GetRows()->GetAt(1));
    EXPECT_EQ(note.record.pt.x, CellPoint(1, check, -5).x);
    // The last unchecked item became checked: the header shows on, without a header notification.
    EXPECT_EQ(check->IsChecked(), 1);
    EXPECT_EQ(host.Count(LQUXM_REPORT_HEADERCHECK), 0);
}

TEST_F(ReportTest, DateButtonTellsTheOwner)
{
    CLQReportColumn* when = AddColumn(new CLQReportColumn(3, "Date", 100));
    CLQReportRecord* record = AddRecord("a", 1, FALSE);
    LQUiReportRecordItem* date =
        record->AddItem(new CLQReportRecordItemDateTime(COleDateTime(2007, 3, 2, 0, 0, 0)));
    control.Populate();
    // The first click selects the row; the button is there only after the second click on the same
    // cell.
    Click(CellPoint(0, when));
    Click(CellPoint(0, when));
    ASSERT_EQ(control.GetInplaceButtonCount(), 1);
    LQUiReportInplaceButton* button = control.GetInplaceButton(0);
    EXPECT_EQ(button->GetID(), LQUI_REPORT_COMBOBUTTON);
    // The count below is taken after press and release together, so a button that told the owner
    // on both would fail.
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    ASSERT_EQ(host.Count(LQUXM_REPORT_INPLACEBUTTON), 1);
    // This notification has a structure of its own, from which the host keeps just the item; the
    // record part of its note stays empty.
    EXPECT_EQ(host.inplaceItem, date);
}

TEST_F(ReportTest, OwnersMayRebuildTheRecordsInTheirHandlers)
{
    // Under AddressSanitizer a control that used a row, item or button after telling its owner fails.
    CLQReportColumn* when = AddColumn(new CLQReportColumn(3, "Date", 100));
    // The selection note of the first click comes after the control's own work too, but would leave no
    // row for the second click.
    host.onNotify = [this](UINT code) {
        if (code == LQUI_NM_REPORT_SELCHANGED)
            return;
        // Destroys the clicked row, its record and its items while the control is still inside the
        // call that notified the owner.
        control.GetRecords()->RemoveAll();
        control.Populate();
    };
    // Round 0 goes through the check box, round 1 through the date button. The handler empties the
    // list each time, so both rounds add their record anew.
    for (int round = 0; round < 2; ++round) {
        CLQReportRecord* record = AddRecord("a", 1, FALSE);
        record->AddItem(new CLQReportRecordItemDateTime(COleDateTime(2007, 3, 2, 0, 0, 0)));
        control.Populate();
        if (round == 0) {
            const CRect cell = control.GetItemRect(control.GetRows()->GetAt(0), check);
            Click(CPoint(cell.left + 5, cell.top + 5));
            EXPECT_EQ(host.Count(LQUXM_REPORT_ITEMCHECKED), 1);
        } else {
            Click(CellPoint(0, when));
            Click(CellPoint(0, when));
            ASSERT_EQ(control.GetInplaceButtonCount(), 1);
            QTest::mouseClick(control.GetInplaceButton(0), Qt::LeftButton);
            EXPECT_EQ(host.Count(LQUXM_REPORT_INPLACEBUTTON), 1);
            // Lets events queued by the click run while the records are already gone.
            QApplication::processEvents();
        }
        EXPECT_EQ(control.GetRows()->GetCount(), 0);
    }
}

TEST_F(ReportTest, EditingAnAngleCellStoresTheText)
{
    CLQReportColumn* angle = AddColumn(new CLQReportColumn(3, "Angle", 100));
    CLQReportRecord* record = AddRecord("a", 1, FALSE);
    auto* item = static_cast<CLQReportRecordItemDMS*>(record->AddItem(new CLQReportRecordItemDMS(CLQDMS(0))));
    control.Populate();
    // As with the date button, the second click on the cell opens the editor, which starts with
    // the item's caption.
    Click(CellPoint(0, angle));
    Click(CellPoint(0, angle));
    LQUiReportInplaceEdit* edit = control.GetInplaceEdit();
    ASSERT_TRUE(edit->IsEditing());
    EXPECT_STREQ(edit->GetWindowText(), "0.0.0");
    // The edit sits inside the caption rectangle less its margins.
    const CRect cell = control.GetItemRect(control.GetRows()->GetAt(0), angle);
    EXPECT_EQ(edit->mapTo(&control, QPoint(0, 0)), QPoint(cell.left + 2, cell.top + 2));
    edit->SetWindowText("12.30");
    // Moving the edit to no item ends it and stores the text: 12.30 becomes 12 * 3600 + 30 * 60 =
    // 45000 seconds.
    control.EditItem(nullptr);
    EXPECT_EQ(item->GetAngle().Total(), 12 * 3600 + 30 * 60);
}

TEST_F(ReportTest, OddRowsTakeTheRecordColour)
{
    // Empty names keep the sampled pixels free of text.
    for (int i = 0; i < 6; ++i)
        AddRecord("", i, FALSE);
    // Row 3 is odd and would be striped; with this colour on its record it shows the plain
    // background.
    static_cast<CLQReportRecord*>(control.GetRecords()->GetAt(3))->SetBKColor(0xFFFFFFFF);
    control.Populate();
    const QImage image = Render();
    const DWORD base = control.GetKitPaintManager()->m_clrControlBack;
    const DWORD baseRgb = RGB(GetBValue(base), GetGValue(base), GetRValue(base)); // COLORREF to 0xRRGGBB
    for (int row = 0; row < 6; ++row) {
        const CRect cell = control.GetItemRect(control.GetRows()->GetAt(row), text);
        // Rows 1 and 5 get the stripe; 0, 2, 4 and the exempt row 3 get the background.
        const DWORD expected = row % 2 == 1 && row != 3 ? 0xF5F5F5 : baseRgb;
        EXPECT_EQ(Rgb(image, cell.right - 3, cell.top + cell.Height() / 2), expected) << "row " << row;
    }
}

TEST_F(ReportTest, ASelectedRowKeepsAColourOfItsOwnWhenTheListLosesTheFocus)
{
    for (int i = 0; i < 4; ++i)
        AddRecord("", i, FALSE);
    control.Populate();
    control.SelectRow(control.GetRows()->GetAt(1)); // an odd, striped row
    // A second widget that can take the focus, so that the list loses it while the window stays
    // active.
    QLineEdit elsewhere(&host);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    const auto shown = [&](const QImage& image, int row) {
        const CRect cell = control.GetItemRect(control.GetRows()->GetAt(row), text);
        return Rgb(image, cell.right - 3, cell.top + cell.Height() / 2);
    };
    // A COLORREF holds red in its low byte and the image holds blue there, so the bytes are
    // swapped: 0x00FF0000 becomes 0x0000FF.
    const auto rgb = [](COLORREF c) { return DWORD(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c); };
    const LQUiReportPaintManager* pm = control.GetKitPaintManager();

    control.SetFocus();
    ASSERT_TRUE(control.HasFocus());
    const QImage focused = Render();
    EXPECT_EQ(shown(focused, 1), rgb(pm->m_clrHighlight));

    elsewhere.setFocus();
    ASSERT_FALSE(control.HasFocus());
    const QImage unfocused = Render();
    // Taken with the row still selected; only the focus differs from the first image.
    const DWORD selected = shown(unfocused, 1);
    // The system's inactive selection, apart from the striped and the plain rows (it was the button
    // face, all but the stripes' grey).
    EXPECT_EQ(selected,
              QApplication::palette().color(QPalette::Inactive, QPalette::Highlight).rgb() & 0xFFFFFF);
    EXPECT_EQ(shown(unfocused, 3), 0xF5F5F5u);
    EXPECT_EQ(shown(unfocused, 2), rgb(pm->m_clrControlBack));
    for (int row : {0, 2, 3})
        EXPECT_NE(selected, shown(unfocused, row)) << "row " << row;

    // A system whose inactive selection is the stripes' colour: the active selection shows instead.
    control.GetPaintManager()->m_clrSelectedRow = RGB(0xF5, 0xF5, 0xF5);
    // The line edit still has the focus, so the highlight comes from the clash of colours and not
    // from a regained focus.
    EXPECT_EQ(shown(Render(), 1), rgb(pm->m_clrHighlight));
}

TEST_F(ReportTest, ImageItemKeepsItsPixelsAfterTheBitmapIsGone)
{
    CLQReportColumn* picture = AddColumn(new CLQReportColumn(3, "Image", 60));
    CLQReportRecord* record = AddRecord("a", 1, FALSE);
    HBITMAP bitmap = SolidBitmap(8, 6, 0x0000FF);
    auto* item = static_cast<CLQReportRecordItemImage*>(
        record->AddItem(new CLQReportRecordItemImage(bitmap, 0xFFFFFFFF)));
    // Deleted before anything is painted, so the item can only draw from pixels of its own.
    ASSERT_TRUE(DeleteObject(bitmap));
    ASSERT_TRUE(item->HasImage());
    // A handle that is no bitmap any more keeps the pixels.
    EXPECT_FALSE(item->SetImage(bitmap, 0xFFFFFFFF));
    // A refused image leaves the stored one alone, hence the width of 8 below.
    EXPECT_FALSE(item->SetImage(nullptr, 0xFFFFFFFF));
    EXPECT_EQ(item->GetImageWidth(), 8);
    control.Populate();
    const QImage image = Render();
    const CRect cell = control.GetItemRect(control.GetRows()->GetAt(0), picture);
    EXPECT_EQ(Rgb(image, cell.left + cell.Width() / 2, cell.top + cell.Height() / 2), 0x0000FFu);
}

TEST(CLQReportRecordItemImage, PaletteBitmapsAreStoredThroughTheirColours)
{
    lqtest::TestApp();
    // BITMAPINFO has room for a single colour; an 8-bit bitmap needs a table of 256 right behind
    // the header.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4, -2, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    // RGBQUAD lists blue first, so entry 1 is red 0x30, green 0x20, blue 0x10.
    info.colors[1] = RGBQUAD{0x10, 0x20, 0x30, 0};
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    std::memset(bits, 1, 8); // stride 4: two rows of index 1
    CLQReportRecordItemImage item(bitmap, 0xFFFFFFFF);
    DeleteObject(bitmap);
    ASSERT_TRUE(item.HasImage());
    // The item reports the depth of the bitmap it was given, not that of its stored pixels.
    EXPECT_EQ(item.GetSourceBitsPixel(), 8);
    EXPECT_EQ(item.GetImageWidth(), 4);
    EXPECT_EQ(item.GetImageHeight(), 2);
}

} // namespace
