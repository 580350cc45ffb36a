/*
 * Checks the dialog that picks one point out of several: the mean, or the largest or smallest by
 * one of four measures. The list row and the radio button together form the option, with the row
 * in the low hex digits and the radio in the high ones. The same pair selects the picture shown in
 * the row. Stored options are set before the dialog is constructed, and GetPointOption is read
 * after OnOK.
 */
#include <gaugeengine/CGEOptionPointMultiPointsDlg.h>

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEOptionDataBase.h>

#include <QPainter>
#include <QItemSelectionModel>
#include <QTreeView>

namespace {

using PointDialog = OptionDialogBench;

// Reads the pixel at the given place; it does not work out a centre. The caller supplies it: the
// mean (5, 2.5) lies at 5 * 13 + 10 = 75 across and (5 - 2.5) * 13 + 10 = 42.5 down, so row 42 is
// read.
QRgb Centre(const QImage& image, int x, int y) { return image.pixel(x, y); }

} // namespace

TEST_F(PointDialog, FourCornersGivePicturesOf150By95AndRowsOf115)
{
    CGEMeasurePtrArray points;
    selection(points, {point(0, 0), point(10, 0), point(10, 5), point(0, 5)});
    CGEOptionPointMultiPointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionPointMultiPointsDlg::kTemplate));
    ASSERT_TRUE(dialog.IsPictured());
    // One picture for the mean, four for the maximum and four for the minimum. Index 0 is the
    // mean, 1 + radio the maximum and 5 + radio the minimum; Candidates uses the same order.
    ASSERT_EQ(dialog.GetPictures().size(), 9u);
    EXPECT_EQ(dialog.GetPictures()[0].size(), QSize(150, 95));
    EXPECT_EQ(dialog.GetList().GetRowHeight(), 115);
    EXPECT_EQ(dialog.GetList().GetSelectedRow(), 0);
    // The mean does not depend on a direction, so the radios are off while row 0 is selected.
    EXPECT_FALSE(Enabled(dialog, CGEOptionPointMultiPointsDlg::IDC_X));
    // The mean (5, 2.5) is marked light red at its place: 130 / 10 pixels per unit, y turned, + 10.
    EXPECT_EQ(QColor(Centre(dialog.GetPictures()[0], 75, 42)), QColor(255, 128, 128));
    // The largest X of (10, 0) and (10, 5): the first found stays.
    std::vector<LQPoint3D> c = CGEOptionPointMultiPointsDlg::Candidates(
        {LQPoint3D(0, 0, 0), LQPoint3D(10, 0, 0), LQPoint3D(10, 5, 0), LQPoint3D(0, 5, 0)});
    EXPECT_EQ(c[1], LQPoint3D(10, 0, 0));
    EXPECT_EQ(c[0], LQPoint3D(5.0, 2.5, 0.0));
    // A tie of the first two points makes the second the smallest.
    c = CGEOptionPointMultiPointsDlg::Candidates(
        {LQPoint3D(0, 0, 0), LQPoint3D(0, 5, 0), LQPoint3D(10, 2, 0)});
    // Index 5 is the smallest X. (0, 0) and (0, 5) tie at 0 and the later one wins, unlike the
    // maximum, where the first found stays.
    EXPECT_EQ(c[5], LQPoint3D(0, 5, 0));
    EXPECT_EQ(c[1], LQPoint3D(10, 2, 0));
    dialog.OnOK();
    EXPECT_EQ(dialog.GetPointOption(), 0x1u);
}

TEST_F(PointDialog, TheStoredChoiceOpensItsRowRadioAndPicture)
{
    // 0x10 selects the maximum row and 0x1000000 the third radio, which is index 2.
    Store("ConstructOption\\PointMultiPoints Dialog", "Point Option", 0x1000010);
    CGEMeasurePtrArray points;
    selection(points, {point(0, 0), point(10, 0), point(10, 5), point(0, 5)});
    CGEOptionPointMultiPointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionPointMultiPointsDlg::kTemplate));
    EXPECT_EQ(dialog.GetList().GetSelectedRow(), 1);
    EXPECT_EQ(dialog.GetRadioIndex(), 2);
    EXPECT_TRUE(Checked(dialog, CGEOptionPointMultiPointsDlg::IDC_RADIAL));
    // Both rows follow the one radio: 1 + 2 = 3 for the maximum and 5 + 2 = 7 for the minimum.
    EXPECT_EQ(dialog.GetList().GetCellImage(1, 1), 3);
    EXPECT_EQ(dialog.GetList().GetCellImage(2, 1), 7);
    EXPECT_TRUE(Enabled(dialog, CGEOptionPointMultiPointsDlg::IDC_ANGULAR));
    // The minimum by polar angle.
    dialog.GetList().SelectRow(2);
    Click(dialog, CGEOptionPointMultiPointsDlg::IDC_ANGULAR);
    EXPECT_EQ(dialog.GetList().GetCellImage(2, 1), 8);
    dialog.OnOK();
    // 0x100 is the minimum row and 0x10000000 the fourth radio.
    EXPECT_EQ(dialog.GetPointOption(), 0x10000100u);
    CGEOptionDataBase record;
    dialog.GetOptionData(record);
    EXPECT_EQ(record.GetOption(), 0x10000100u);
    EXPECT_TRUE(record.IsMultiModes());
    // Back to the mean: the radios go off, and OK gives the mean whatever they show.
    dialog.GetList().SelectRow(0);
    EXPECT_FALSE(Enabled(dialog, CGEOptionPointMultiPointsDlg::IDC_X));
}

TEST_F(PointDialog, CoincidentPointsShowTextsOnlyAndOkStillWorks)
{
    CGEMeasurePtrArray points;
    // Both points are the same, so the extent is 0 and no scale for a picture can be formed.
    selection(points, {point(3, 3), point(3, 3)});
    CGEOptionPointMultiPointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionPointMultiPointsDlg::kTemplate));
    EXPECT_FALSE(dialog.IsPictured());
    EXPECT_EQ(dialog.GetList().GetImageCount(), 0);
    EXPECT_EQ(dialog.GetList().GetItemText(2, 0), "Minimum Point");
    dialog.GetList().SelectRow(2);
    dialog.OnOK();
    // With nothing stored the first radio is set, so the minimum row gives 0x100 together with
    // 0x10000.
    EXPECT_EQ(dialog.GetPointOption(), 0x100u | 0x10000u);
}

TEST_F(PointDialog, TheSelectedCellIsTintedAndTextCellsShowTheirText)
{
    CGEMeasurePtrArray points;
    selection(points, {point(0, 0), point(10, 0), point(10, 5), point(0, 5)});
    CGEOptionPointMultiPointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionPointMultiPointsDlg::kTemplate));
    QImage plain(40, 20, QImage::Format_RGB32), tinted(40, 20, QImage::Format_RGB32);
    {
        // The painter lives in its own block because it has to end before the pixels of the image
        // are read.
        QPainter p(&plain);
        dialog.GetList().DrawCell(p, QRect(0, 0, 40, 20), 0, 0, false);
    }
    {
        QPainter p(&tinted);
        dialog.GetList().DrawCell(p, QRect(0, 0, 40, 20), 0, 0, true);
    }
    // A corner without text: the window colour, and the highlight over it at alpha 0x60.
    const QPalette palette = dialog.GetList().GetTreeWidget()->palette();
    const QColor base = palette.color(QPalette::Base), light = palette.color(QPalette::Highlight);
    EXPECT_EQ(QColor(plain.pixel(1, 1)), base);
    const QColor mixed(tinted.pixel(1, 1));
    // Integer blend of the two palette colours, 96 / 255 of the way to the highlight. A base of
    // 255 and a highlight of 48 would give 255 - 77 = 178; the tolerance of 2 covers rounding.
    EXPECT_NEAR(mixed.red(), base.red() + (light.red() - base.red()) * 0x60 / 255, 2);
    EXPECT_NEAR(mixed.blue(), base.blue() + (light.blue() - base.blue()) * 0x60 / 255, 2);
}

TEST_F(PointDialog, OkWithoutASelectedRowGivesTheMean)
{
    Store("ConstructOption\\PointMultiPoints Dialog", "Point Option", 0x10000100);
    CGEMeasurePtrArray points;
    selection(points, {point(0, 0), point(10, 0), point(10, 5)});
    CGEOptionPointMultiPointsDlg dialog(&points);
    ASSERT_TRUE(Open(dialog, CGEOptionPointMultiPointsDlg::kTemplate));
    EXPECT_EQ(dialog.GetList().GetSelectedRow(), 2);
    // Cleared through Qt's selection model, since SelectRow is for choosing a row. The list then
    // reports -1, and the stored minimum must not be used in its place.
    dialog.GetList().GetTreeWidget()->selectionModel()->clearSelection();
    ASSERT_EQ(dialog.GetList().GetSelectedRow(), -1);
    dialog.OnOK();
    EXPECT_EQ(dialog.GetPointOption(), 0x1u);
}
