// Rows added and removed without a whole populate, and the column layout a window keeps between runs.

#include "ReportFixture.h"

#include <lqui/LQUiReportRow.h>

#include <QScrollBar>

#include <tuple>

using reporttest::ReportTest;

namespace {

using RowShape = std::tuple<LQUiReportRecord*, int, int, int>; // record, index, depth, parent index

std::vector<RowShape> shapeOf(CLQReportControl& control)
{
    std::vector<RowShape> shape;
    LQUiReportRows* rows = control.GetRows();
    for (int i = 0; i < rows->GetCount(); ++i) {
        LQUiReportRow* row = rows->GetAt(i);
        LQUiReportRow* parent = row->GetParentRow();
        shape.emplace_back(row->GetRecord(), row->GetIndex(), row->GetTreeDepth(),
                           parent ? parent->GetIndex() : -1);
    }
    return shape;
}

CLQReportRecord* textRecord(const char* name)
{
    auto* record = new CLQReportRecord;
    record->AddItem(new CLQReportRecordItemText(name));
    record->AddItem(new CLQReportRecordItemNumber(0));
    record->AddItem(new CLQReportRecordItemCheck("", FALSE, FALSE));
    return record;
}

// After every step the incremental rows must be the rows a whole populate builds, and the view must
// have as many rows.
void expectSameAsPopulate(CLQReportControl& control)
{
    const std::vector<RowShape> incremental = shapeOf(control);
    EXPECT_EQ(control.GetView()->model()->rowCount(), control.GetRows()->GetCount());
    control.Populate();
    EXPECT_EQ(incremental, shapeOf(control));
}

TEST_F(ReportTest, AddedRecordsGetTheRowsAPopulateWouldGive)
{
    CLQReportRecord* a = AddRecord("a", 1, TRUE);
    CLQReportRecord* b = AddRecord("b", 2, TRUE);
    control.Populate();

    // A child of the last record, a grandchild, a child of an earlier record (rows after it move), a
    // child under a collapsed record (no row) and a record at the end.
    LQUiReportRecord* b1 = control.AddRecordEx(textRecord("b.1"), b);
    expectSameAsPopulate(control);
    control.AddRecordEx(textRecord("b.1.1"), b1);
    expectSameAsPopulate(control);
    control.AddRecordEx(textRecord("a.1"), a);
    expectSameAsPopulate(control);
    b1->SetExpanded(FALSE);
    control.Populate();
    control.AddRecordEx(textRecord("b.1.2"), b1);
    expectSameAsPopulate(control);
    control.AddRecordEx(textRecord("c"));
    expectSameAsPopulate(control);
    EXPECT_EQ(control.GetRows()->GetCount(), 5); // b.1's two children stay hidden

    // A sorted control places the record by its value.
    control.GetColumns()->SetSortColumn(text, FALSE);
    control.Populate();
    control.AddRecordEx(textRecord("z"));
    EXPECT_STREQ(control.GetRows()->GetAt(0)->GetRecord()->GetItem(0)->GetCaption(text).GetString(), "z");
}

TEST_F(ReportTest, RemovedRecordsTakeTheirRowsAndChildren)
{
    CLQReportRecord* a = AddRecord("a", 1, TRUE);
    CLQReportRecord* b = AddRecord("b", 2, TRUE);
    CLQReportRecord* c = AddRecord("c", 3, TRUE);
    LQUiReportRecord* a1 = a->GetChilds()->Add(textRecord("a.1"));
    LQUiReportRecord* a2 = a->GetChilds()->Add(textRecord("a.2"));
    LQUiReportRecord* c1 = c->GetChilds()->Add(textRecord("c.1"));
    control.Populate();
    control.SetFocusedRowIndex(6); // c.1

    // b whole, a child of a, c together with its own child; a record of another control and null are
    // skipped.
    CLQReportControl other;
    LQUiReportRecord* foreign = other.AddRecord(textRecord("x"));
    EXPECT_EQ(control.RemoveRecordsEx({b, a2, c1, c, foreign, nullptr}), 3);
    ASSERT_EQ(control.GetRows()->GetCount(), 2);
    EXPECT_EQ(control.GetRows()->GetAt(1)->GetRecord(), a1);
    EXPECT_EQ(control.GetRows()->GetAt(1)->GetParentRow(), control.GetRows()->GetAt(0));
    EXPECT_EQ(control.GetFocusedRowIndex(), -1);
    EXPECT_EQ(other.GetRecords()->GetCount(), 1);
    expectSameAsPopulate(control);
    EXPECT_EQ(control.RemoveRecordsEx({}), 0);
}

TEST_F(ReportTest, EnsureVisibleScrollsOnceTheAddsAreDone)
{
    LQUiReportRecord* last = nullptr;
    for (int i = 0; i < 300; ++i)
        last = control.AddRecordEx(textRecord("r"));
    control.EnsureVisible(control.GetRows()->GetAt(control.GetRows()->GetCount() - 1));
    QApplication::processEvents();
    const int top = control.GetTopRowIndex();
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 299);
    EXPECT_GE(top + control.GetPageRowCount(), 299);
    EXPECT_EQ(control.GetRows()->GetAt(299)->GetRecord(), last);
}

class ReportState : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        check->AllowCheckBox(TRUE);
    }
    struct Layout
    {
        std::vector<int> order; // item indexes in header order
        std::vector<int> widths;
        std::vector<BOOL> visible;
        std::vector<int> alignments;
        int check;
        bool operator==(const Layout&) const = default;
    };
    Layout Current()
    {
        Layout layout;
        LQUiReportColumns* columns = control.GetColumns();
        for (int i = 0; i < columns->GetCount(); ++i) {
            layout.order.push_back(columns->GetAtVisual(i)->GetItemIndex());
            layout.widths.push_back(columns->GetAt(i)->GetWidth());
            layout.visible.push_back(columns->GetAt(i)->IsVisible());
            layout.alignments.push_back(columns->GetAt(i)->GetAlignment());
        }
        layout.check = check->IsChecked();
        return layout;
    }
    void Change()
    {
        control.GetColumns()->ChangeColumnOrder(0, check);
        number->SetWidth(33);
        text->SetVisible(FALSE);
        number->SetAlignment(DT_RIGHT);
        check->SetChecked(0, FALSE);
    }
};

TEST_F(ReportState, ALayoutComesBackInAFreshControlWithOtherColumns)
{
    const Layout before = Current();
    Change();
    const std::vector<BYTE> state = control.SaveState();
    const Layout changed = Current();
    ASSERT_NE(before, changed);

    // A control of the next version: the same columns made in another order, plus one the layout does
    // not know, which stays behind the known ones.
    CLQReportControl fresh;
    ASSERT_TRUE(fresh.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 400, 300}, &host, 8));
    auto* extra = static_cast<CLQReportColumn*>(fresh.AddColumn(new CLQReportColumn(9, "New", 40)));
    auto* freshCheck = static_cast<CLQReportColumn*>(fresh.AddColumn(new CLQReportColumn(2, "Use", 60)));
    freshCheck->AllowCheckBox(TRUE);
    fresh.AddColumn(new CLQReportColumn(1, "Value", 80));
    fresh.AddColumn(new CLQReportColumn(0, "Name", 120));
    ASSERT_TRUE(fresh.LoadState(state));
    LQUiReportColumns* columns = fresh.GetColumns();
    std::vector<int> order;
    for (int i = 0; i < columns->GetCount(); ++i)
        order.push_back(columns->GetAtVisual(i)->GetItemIndex());
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 9}));
    EXPECT_EQ(columns->Find(1)->GetWidth(), 33);
    EXPECT_EQ(columns->Find(1)->GetAlignment(), DT_RIGHT);
    EXPECT_FALSE(columns->Find(0)->IsVisible());
    EXPECT_TRUE(extra->IsVisible());
    EXPECT_EQ(freshCheck->IsChecked(), 0);
    EXPECT_EQ(host.Count(LQUXM_REPORT_HEADERCHECK), 0);

    // Saving again writes the same bytes.
    EXPECT_EQ(control.SaveState(), state);
}

TEST_F(ReportState, ADamagedLayoutChangesNothing)
{
    Change();
    const std::vector<BYTE> good = control.SaveState();
    control.GetColumns()->ChangeColumnOrder(0, text);
    const Layout before = Current();
    const auto putInt = [](std::vector<BYTE> bytes, std::size_t at, int value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * i));
        return bytes;
    };
    // Header: magic 0, version 4, count 8; entries from 12, 24 bytes each: item index, position, width,
    // visible, alignment, check.
    const struct
    {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in the header", std::vector<BYTE>(good.begin(), good.begin() + 10)},
        {"cut in an entry", std::vector<BYTE>(good.begin(), good.end() - 1)},
        {"a byte too many",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
        {"other magic", putInt(good, 0, 0x31323334)},
        {"next version", putInt(good, 4, 2)},
        {"count beyond the bytes", putInt(good, 8, 4)},
        {"huge count", putInt(good, 8, 0x7fffffff)},
        {"negative count", putInt(good, 8, -1)},
        {"position twice", putInt(good, 12 + 4, 2)},
        {"position out of range", putInt(good, 12 + 4, 3)},
        {"item index twice", putInt(good, 12, 2)},
        {"negative width", putInt(good, 12 + 8, -5)},
        {"visible neither 0 nor 1", putInt(good, 12 + 12, 7)},
        {"check state 3", putInt(good, 12 + 20, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(CLQReportControl::ParseState(c.bytes, nullptr));
        EXPECT_FALSE(control.LoadState(c.bytes));
        EXPECT_EQ(Current(), before);
    }
    EXPECT_TRUE(control.LoadState(good));
}

} // namespace
