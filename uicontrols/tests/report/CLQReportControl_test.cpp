/*
 * Drives a report control through its header, columns and rows, and checks its state, the
 * notifications the host has recorded and, for the header check box, the pixels drawn. The fixture
 * supplies the control with its text, number and check columns. Where a test clicks cells, sorts
 * or scrolls, it first adds records and calls Populate to turn them into rows. The header tests
 * call the mouse handlers directly, as a press, optional moves and a release, and the release ends
 * the drag.
 */
#include "ReportFixture.h"

#include <lquiex/CLQBasicReportColumn.h>
#include <lquiex/CLQReportColumnTip.h>
#include <lquiex/CLQReportRecordItemDMS.h>
#include <lquiex/CLQStatisticReportColumn.h>

#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportRow.h>

#include <mfcwnd/Cursor.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <random>

using reporttest::ReportTest;

namespace {

// The header box sums up the check items of its column: 0 is off, 1 is on and 2 is mixed, which
// the Qt check box shows as partially checked.
TEST_F(ReportTest, HeaderCheckBoxFollowsTheItemsChildrenFirst)
{
    check->AllowCheckBox(TRUE);
    // No records: off.
    check->SetHeaderChecked();
    EXPECT_EQ(check->IsChecked(), 0);

    CLQReportRecord* first = AddRecord("a", 1, TRUE);
    AddRecord("b", 2, TRUE);
    control.Populate();
    check->SetHeaderChecked();
    EXPECT_EQ(check->IsChecked(), 1);

    // An unchecked child counts before its checked parent.
    auto* child = new CLQReportRecord;
    // Items are added in column order, since a column finds its item in a record by index: text 0,
    // number 1, check 2.
    child->AddItem(new CLQReportRecordItemText("c"));
    child->AddItem(new CLQReportRecordItemNumber(3));
    child->AddItem(new CLQReportRecordItemCheck("", FALSE, FALSE));
    first->GetChilds()->Add(child);
    // Populate is not called again after the child is added: the state is worked out from the
    // records, so a child that has no row yet still counts.
    check->SetHeaderChecked();
    EXPECT_EQ(check->IsChecked(), 2);
    auto* box = qobject_cast<QCheckBox*>(check->GetCheckBox()->GetButtonWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    // Working out the state from the items is not a user action and sends the host nothing.
    EXPECT_EQ(host.notes.size(), 0u);
}

TEST_F(ReportTest, HeaderCheckBoxClickNotifiesOnceAndSetCheckedOnlyWhenAsked)
{
    AddRecord("a", 1, TRUE);
    control.Populate();
    check->AllowCheckBox(TRUE);
    // This sets the header state alone: it becomes 0 although the only record is checked. The
    // second argument decides whether the host is told.
    check->SetChecked(0, FALSE);
    EXPECT_EQ(host.Count(LQUXM_REPORT_HEADERCHECK), 0);
    EXPECT_EQ(check->IsChecked(), 0);

    Render(); // the paint manager places the box
    QAbstractButton* box = check->GetCheckBox()->GetButtonWidget();
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    ASSERT_EQ(host.Count(LQUXM_REPORT_HEADERCHECK), 1);
    EXPECT_EQ(host.notes[0].record.pColumn, check);
    // The notification concerns the column as a whole, so it carries no row and no item; a handler
    // must not expect them.
    EXPECT_EQ(host.notes[0].record.pRow, nullptr);
    EXPECT_EQ(host.notes[0].record.pItem, nullptr);
    EXPECT_EQ(check->IsChecked(), 1);

    // The state can also be set to mixed from code, and with TRUE the host gets its second
    // message.
    check->SetChecked(2, TRUE);
    EXPECT_EQ(host.Count(LQUXM_REPORT_HEADERCHECK), 2);
}

TEST_F(ReportTest, DrawCheckBoxPlacesTheBoxAndReturnsTheCaptionStart)
{
    EXPECT_EQ(check->DrawCheckBox(CRect(10, 0, 70, 24), 1.0), 10); // no box yet
    check->AllowCheckBox(TRUE);
    // The caption starts at 10 + 3 + 15 = 28: the left edge of the rectangle, a gap of 3 and the
    // box width of 15. The box itself sits 2 pixels in from the left and the top, and its height
    // is 24 - 2 * 2 = 20.
    EXPECT_EQ(check->DrawCheckBox(CRect(10, 0, 70, 24), 1.0), 28);
    CRect box;
    check->GetCheckBox()->GetWindowRect(&box);
    EXPECT_EQ(box.Width(), 15);
    EXPECT_EQ(box.Height(), 20);
    const QPoint topLeft = check->GetCheckBox()->mapTo(&control, QPoint(0, 0));
    EXPECT_EQ(topLeft, QPoint(12, 2));
    // At scale 1.5 the box width is 15 * 1.5 = 22.5, cut to 22, while the gap of 3 is not scaled.
    EXPECT_EQ(check->DrawCheckBox(CRect(10, 0, 70, 24), 1.5), 10 + 3 + 22);
}

TEST_F(ReportTest, TheHeaderCheckBoxFrameIsDrawnWhole)
{
    check->AllowCheckBox(TRUE);
    check->SetChecked(0, FALSE); // an empty box: only its frame differs from its white inside
    AddRecord("a", 1, FALSE);
    control.Populate();
    const QImage image = Render();
    QAbstractButton* box = check->GetCheckBox()->GetButtonWidget();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    const QRect area(box->mapTo(&control, QPoint(0, 0)), box->size());
    const CRect header = check->GetRect();
    const COLORREF faceRef = control.GetKitPaintManager()->m_clrHeaderControl;
    // A COLORREF holds red in its lowest byte and a QRgb holds blue there, so the channels are
    // taken apart and put together again before comparing.
    const QRgb face = qRgb(GetRValue(faceRef), GetGValue(faceRef), GetBValue(faceRef));
    // qRgb gives an opaque colour, so the alpha byte of each sample is filled in too; otherwise
    // equal colours could compare as different.
    const auto pixel = [&](int x, int y) { return image.pixel(x, y) | 0xFF000000u; };

    // Across the middle: the frame's left and right edges, in one colour.
    const int midY = area.center().y();
    // Collects each x whose pixel is not header face, so the first and last entries are the outer
    // edges of the frame. At least three are needed for two edges and something between them.
    std::vector<int> across;
    for (int x = area.left(); x <= area.right(); ++x)
        if (pixel(x, midY) != face)
            across.push_back(x);
    ASSERT_GE(across.size(), 3u);
    const QRgb frame = pixel(across.front(), midY);
    EXPECT_EQ(pixel(across.back(), midY), frame);
    EXPECT_NE(pixel(area.center().x(), midY), frame);

    // Down the middle, above the header's shaded bottom edge: the top and bottom edges in the frame's
    // colour with the header face above and below them (both edges were cut off).
    const int midX = (across.front() + across.back()) / 2;
    std::vector<int> down;
    for (int y = header.top; y < header.bottom - 4; ++y)
        if (pixel(midX, y) != face)
            down.push_back(y);
    ASSERT_GE(down.size(), 3u);
    EXPECT_EQ(pixel(midX, down.front()), frame) << "top edge at " << down.front();
    EXPECT_EQ(pixel(midX, down.back()), frame) << "bottom edge at " << down.back();
    EXPECT_GT(down.front(), header.top);
    // The scan ends at header.bottom - 5, so a bottom edge above that row proves that at least one
    // row of header face follows it.
    EXPECT_LT(down.back(), header.bottom - 5);
    // With edges at 5 and 17, for example, there must be 17 - 5 + 1 = 13 entries; fewer would mean
    // that header face shows through inside the box.
    EXPECT_EQ(down.back() - down.front() + 1, int(down.size())); // one box, no gaps
}

// The steps build on each other: the first click selects and focuses the cell, the second opens
// the edit, and only then can the click below the rows show that it ends both.
TEST_F(ReportTest, ClickBelowTheRowsDeselectsEndsEditingAndNotifies)
{
    AddRecord("a", 1, FALSE);
    AddRecord("b", 2, FALSE);
    control.Populate();
    Click(CellPoint(1, text));
    EXPECT_EQ(control.GetSelectedCount(), 1);
    EXPECT_EQ(host.Count(LQUXM_REPORT_EMPTYCLICK), 0);

    // A second click on the focused cell opens the edit.
    Click(CellPoint(1, text));
    ASSERT_TRUE(control.GetInplaceEdit()->IsEditing());

    const CRect last = control.GetItemRect(control.GetRows()->GetAt(1), text);
    // The point is taken from the last row's rectangle, 40 pixels below its bottom edge, so it
    // does not depend on the row height.
    Click(CPoint(last.left + 5, last.bottom + 40));
    EXPECT_EQ(control.GetSelectedCount(), 0);
    EXPECT_FALSE(control.GetInplaceEdit()->IsEditing());
    EXPECT_EQ(host.Count(LQUXM_REPORT_EMPTYCLICK), 1);
}

// With both reordering and removing forbidden, a press followed by a move starts no drag, and the
// release does not sort either.
TEST_F(ReportTest, FixedColumnNeitherSortsNorDrags)
{
    AddRecord("b", 2, FALSE);
    AddRecord("a", 1, FALSE);
    control.Populate();
    text->AllowColumnReorder(FALSE);
    text->AllowColumnRemove(FALSE);
    LQUiReportHeader* header = control.GetReportHeader();
    const CRect caption = text->GetRect();
    const CPoint middle(caption.left + caption.Width() / 2, caption.top + caption.Height() / 2);

    header->OnLButtonDown(MK_LBUTTON, middle);
    header->OnMouseMove(MK_LBUTTON, CPoint(middle.x + 150, middle.y));
    EXPECT_EQ(control.GetMouseMode(), LQUI_REPORTMOUSE_NOTHING);
    EXPECT_EQ(header->GetDragImage(), nullptr);
    // The release is back at the point of the press, where a free column would take it as a click
    // and sort.
    header->OnLButtonUp(0, middle);
    EXPECT_EQ(control.GetColumns()->GetSortColumn(), nullptr);
    EXPECT_EQ(control.GetColumns()->GetVisualIndex(text), 0);

    // The same click on a free column sorts by it.
    const CRect value = number->GetRect();
    const CPoint valueMiddle(value.left + value.Width() / 2, value.top + 5);
    header->OnLButtonDown(MK_LBUTTON, valueMiddle);
    header->OnLButtonUp(0, valueMiddle);
    EXPECT_EQ(control.GetColumns()->GetSortColumn(), number);
    // Record a was added second but has the smaller value, 1, so it comes first once the number
    // column sorts.
    EXPECT_STREQ(control.GetRows()->GetAt(0)->GetRecord()->GetItem(0)->GetCaption(text), "a");
}

TEST_F(ReportTest, DraggingOutOfTheHeaderHidesOnlyRemovableColumns)
{
    LQUiReportHeader* header = control.GetReportHeader();
    struct Case
    {
        BOOL allowRemove;
        BOOL visibleAfter;
    };
    for (const Case c : {Case{FALSE, TRUE}, Case{TRUE, FALSE}}) {
        SCOPED_TRACE(c.allowRemove);
        // Each turn starts with the column visible, whatever the turn before did to it, and its
        // rectangle is read only after that.
        number->SetVisible(TRUE);
        number->AllowColumnRemove(c.allowRemove);
        const CRect r = number->GetRect();
        const CPoint start(r.left + 10, r.top + 5);
        header->OnLButtonDown(MK_LBUTTON, start);
        // A move of 10 pixels with the button down is enough to start the drag. It starts in both
        // cases; the right to remove matters only at the drop.
        header->OnMouseMove(MK_LBUTTON, CPoint(start.x + 10, start.y));
        ASSERT_EQ(control.GetMouseMode(), LQUI_REPORTMOUSE_DRAGCOLUMN);
        ASSERT_NE(header->GetDragImage(), nullptr);
        const CPoint outside(start.x, start.y + 150);
        header->OnMouseMove(MK_LBUTTON, outside);
        // Outside the header there is no place to drop between columns, so the divider is -1. The
        // forbidden cursor appears only when letting go would hide the column.
        EXPECT_EQ(header->GetDividerPosition(), -1);
        EXPECT_EQ(header->cursor().shape(), c.allowRemove ? Qt::ForbiddenCursor : Qt::ArrowCursor);
        header->OnLButtonUp(0, outside);
        EXPECT_EQ(number->IsVisible(), c.visibleAfter);
        EXPECT_EQ(header->GetDragImage(), nullptr);
        EXPECT_EQ(control.GetMouseMode(), LQUI_REPORTMOUSE_NOTHING);
    }
}

TEST_F(ReportTest, DraggingWithinTheHeaderReordersUnlessForbidden)
{
    LQUiReportHeader* header = control.GetReportHeader();
    // FALSE comes first because the TRUE turn moves the column from position 2 to 0, and the first
    // turn expects it still at 2.
    for (const BOOL allowReorder : {FALSE, TRUE}) {
        SCOPED_TRACE(allowReorder);
        check->AllowColumnReorder(allowReorder);
        const CRect from = check->GetRect();
        const CRect to = text->GetRect();
        header->OnLButtonDown(MK_LBUTTON, CPoint(from.left + 5, from.top + 5));
        header->OnMouseMove(MK_LBUTTON, CPoint(from.left - 20, from.top + 5));
        // Just inside the left edge of the first column, the drop position is in front of it,
        // which is divider 0.
        header->OnMouseMove(MK_LBUTTON, CPoint(to.left + 5, to.top + 5));
        EXPECT_EQ(header->GetDividerPosition(), allowReorder ? 0 : -1);
        header->OnLButtonUp(0, CPoint(to.left + 5, to.top + 5));
        EXPECT_EQ(control.GetColumns()->GetVisualIndex(check), allowReorder ? 0 : 2);
    }
}

TEST_F(ReportTest, CutCaptionShowsItsWholeTextAsTooltip)
{
    CLQReportColumn* cut = AddColumn(new CLQReportColumn(3, "A caption far too long for its column", 40));
    control.Populate();
    // Pending events run before the rectangles are read, so layout work still in the queue is done
    // by then.
    QApplication::processEvents();
    LQUiReportHeader* header = control.GetReportHeader();
    CLQReportColumnTip* tip = control.GetReportColumnTip();

    const CRect fits = text->GetRect();
    const CPoint overFits(fits.left + 20, fits.top + 5);
    POINT screen = overFits;
    control.ClientToScreen(&screen);
    // The real cursor is placed where the mouse move says it is, so the position is the same
    // whether it is read from the cursor or from the message.
    QCursor::setPos(screen.x, screen.y);
    header->OnMouseMove(0, overFits);
    EXPECT_FALSE(tip->IsWindowVisible());

    const CRect r = cut->GetRect();
    const CPoint overCut(r.left + 10, r.top + 5);
    screen = overCut;
    control.ClientToScreen(&screen);
    QCursor::setPos(screen.x, screen.y);
    header->OnMouseMove(0, overCut);
    ASSERT_TRUE(tip->IsWindowVisible());
    EXPECT_STREQ(tip->GetTooltipText(), "A caption far too long for its column");
    EXPECT_EQ(tip->GetWindow()->text(), QString("A caption far too long for its column"));

    // A button press inside the hover rectangle puts it away.
    control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(overCut.x, overCut.y));
    EXPECT_FALSE(tip->IsWindowVisible());
}

TEST_F(ReportTest, BasicColumnShowsWhatItWasGiven)
{
    const CLQGUID id(1);
    auto* basic =
        static_cast<CLQBasicReportColumn*>(control.AddColumn(new CLQBasicReportColumn(5, "Area", 77, id)));
    EXPECT_STREQ(basic->GetCaption(), "Area");
    EXPECT_EQ(basic->GetItemIndex(), 5);
    EXPECT_TRUE(basic->GetID() == id);
    QApplication::processEvents();
    EXPECT_EQ(basic->GetRect().Width(), 77);
    // Header sections go by the column's own index; the item index 5 only says which item of a
    // record the column shows.
    EXPECT_EQ(control.GetReportHeader()->sectionSize(basic->GetIndex()), 77);
}

TEST_F(ReportTest, StatisticColumnFreesTheArrayItReplaces)
{
    auto* statistic = static_cast<CLQStatisticReportColumn*>(control.AddColumn(
        new CLQStatisticReportColumn(4, "Mean", 50, TRUE, static_cast<UINT>(-1), TRUE, TRUE, FALSE, FALSE)));
    EXPECT_TRUE(statistic->IsAllowColumnReorder());
    EXPECT_TRUE(statistic->IsAllowColumnRemove());
    // The column comes with an array of its own from the start, so the first SetItemData below has
    // something to replace.
    ASSERT_NE(statistic->GetItemData(), nullptr);
    statistic->GetItemData()->Add(1.5);
    auto* replacement = new CLQDoubleArray;
    replacement->Add(2.5);
    // The first array is freed here (AddressSanitizer reports a leak otherwise) ...
    statistic->SetItemData(replacement);
    // ... and setting the same address again keeps it.
    statistic->SetItemData(replacement);
    // The column owns what it is given, which is why the test never deletes the replacement.
    // Freeing it when the same address is set again would leave this pointer dangling.
    ASSERT_EQ(statistic->GetItemData(), replacement);
    EXPECT_EQ((*statistic->GetItemData())[0], 2.5);
}

TEST_F(ReportTest, TopRowAndSelectionOperations)
{
    for (int i = 0; i < 50; ++i)
        AddRecord("r", i, FALSE);
    control.Populate();
    EXPECT_EQ(control.GetFocusedRowIndex(), -1);
    EXPECT_EQ(control.GetTopRow(), control.GetRows()->GetAt(0));
    control.SetTopRow(10);
    EXPECT_EQ(control.GetTopRowIndex(), 10);
    // A null row is accepted and selects nothing.
    control.SelectRow(nullptr);
    control.SelectRows(control.GetRows());
    EXPECT_EQ(control.GetSelectedCount(), 50);
    control.UnSelectRow(control.GetRows()->GetAt(3));
    EXPECT_EQ(control.GetSelectedCount(), 49);
    // Null stands for all rows here: the count goes from 49 to 0.
    control.UnSelectRows(nullptr);
    EXPECT_EQ(control.GetSelectedCount(), 0);
}

TEST_F(ReportTest, ManyRecordsSortInTheirCompareOrder)
{
    constexpr int kCount = 10000;
    CLQReportColumn* angle = AddColumn(new CLQReportColumn(3, "Angle", 80));
    // A fixed seed repeats the same records on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> seconds(-360 * 3600, 360 * 3600);
    for (int i = 0; i < kCount; ++i) {
        // Dividing by 7 gives fractions of both signs, so the number column is not sorted on whole
        // values alone.
        CLQReportRecord* record = AddRecord("n", static_cast<double>(seconds(random)) / 7.0, FALSE);
        record->AddItem(new CLQReportRecordItemDMS(CLQDMS(seconds(random))));
    }
    struct Case
    {
        CLQReportColumn* column;
        BOOL increasing;
    };
    for (const Case c : {Case{number, TRUE}, Case{angle, TRUE}, Case{angle, FALSE}}) {
        control.GetColumns()->SetSortColumn(c.column, c.increasing);
        control.Populate();
        LQUiReportRows* rows = control.GetRows();
        ASSERT_EQ(rows->GetCount(), kCount);
        for (int i = 1; i < kCount; ++i) {
            LQUiReportRecordItem* a = rows->GetAt(i - 1)->GetRecord()->GetItem(c.column->GetItemIndex());
            LQUiReportRecordItem* b = rows->GetAt(i)->GetRecord()->GetItem(c.column->GetItemIndex());
            // Compare does not depend on the sort direction, so a falling order expects the
            // opposite sign. Drawn values can repeat, and 0 is therefore accepted both ways.
            const int order = a->Compare(c.column, b);
            // The assertion ends the test at the first wrong pair instead of reporting thousands
            // of them.
            ASSERT_TRUE(c.increasing ? order <= 0 : order >= 0) << "row " << i;
        }
    }
}

} // namespace
