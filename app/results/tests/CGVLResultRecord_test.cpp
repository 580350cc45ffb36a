// The result rows: their cells, the element each one shows, binding after a recomputation and after the
// engine deleted a measure, and moving cells in and out.

#include "ResultCellScene.h"

#include <quendalresults/CGVLResultBasicRecord.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRecordItemMeasure.h>
#include <quendalresults/CGVLResultRescanRecord.h>
#include <quendalresults/CGVLResultStatisticRecord.h>
#include <quendalresults/CGVLResultUserRecord.h>

#include <lquiex/CLQReportRecordItemText.h>

#include <lqui/LQUiReportRecord.h>

namespace {

using lqtest::ResultElementSpec;
using lqtest::ResultModelScene;

// Fields not set here keep their defaults. An element counts as supported unless a test passes 0
// for support.
ResultElementSpec Spec(const CLQGUID& id, double measure, int support = 1)
{
    ResultElementSpec s;
    s.id = id;
    s.measure = measure;
    s.support = support;
    return s;
}

CString Caption(LQUiReportRecord* row, int index)
{
    LQUiReportRecordItem* item = row->GetItem(index);
    return item ? item->GetCaption(nullptr) : CString("<none>");
}

class ResultRows : public ResultCellScene
{
protected:
    // Tests reuse these two ids when they recompute a measure, because an element is found again
    // by its kind and not by its position.
    const CLQGUID m_first = ResultModelScene::NewKind();
    const CLQGUID m_second = ResultModelScene::NewKind();
};

TEST_F(ResultRows, UserRowsShowOneElementAndFollowTheEngine)
{
    CGEProgramBase* program = m_scene.AddProgram("Program 1");
    // The outer braces hold groups and the inner ones the elements of a group, so Element(measure,
    // 0, 1) is the one with 2.5.
    CGEMeasureBase* measure =
        m_scene.AddMeasure("Circle 1", {{Spec(m_first, 1.5), Spec(m_second, 2.5)}}, program);
    auto* top =
        new CGVLResultUserRecord(program, measure, ResultModelScene::Element(measure, 0, 0), 0, nullptr);
    // The 1 goes with a row whose measure name is hidden because its parent already shows it. The
    // last argument is the parent row.
    auto* child =
        new CGVLResultUserRecord(program, measure, ResultModelScene::Element(measure, 0, 1), 1, top);
    // Naming the parent in the constructor is not enough for the tree: the child is also put into
    // the parent's list before the report shows it.
    top->GetChilds()->Add(child);
    Show(top);

    ASSERT_EQ(top->GetItemCount(), 13);
    EXPECT_EQ(top->GetUseItemIndex(), 6);
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemTool).GetString(), "Program 1");
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemPrimitive).GetString(), "Circle 1");
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemMeasure).GetString(), "1.5000");
    // Item data holds the address of the shown object as a number, and 0 means that the cell shows
    // none.
    EXPECT_EQ(child->GetItem(CGVLResultUserRecord::kItemIcon)->GetItemData(), 0u)
        << "a child shows no program";
    EXPECT_STREQ(Caption(child, CGVLResultUserRecord::kItemTool).GetString(), "");
    EXPECT_STREQ(Caption(child, CGVLResultUserRecord::kItemPrimitive).GetString(), "")
        << "a child of the same measure hides its name";
    EXPECT_STREQ(Caption(child, CGVLResultUserRecord::kItemMeasure).GetString(), "2.5000");

    // A recomputation makes new elements; the second kind now comes first, the first decided.
    ResultElementSpec decided = Spec(m_first, 3.0);
    decided.useDecision = decided.setNominal = 1;
    // The top row's kind moves from group 0 to group 1 and the child's takes group 0. Rebinding by
    // position would show 4.0 in the top row, where 3.0 is expected.
    ResultModelScene::Recompute(measure, {{Spec(m_second, 4.0)}, {decided}});
    top->RebindItems();
    child->RebindItems();
    // From the name cell to the last one the cells share one element, so one cell left on the old
    // element would fail here.
    for (int i = CGVLResultUserRecord::kItemName; i < CGVLResultUserRecord::kItemCount; ++i) {
        EXPECT_EQ(top->GetItem(i)->GetItemData(),
                  reinterpret_cast<DWORD_PTR>(ResultModelScene::Element(measure, 1, 0)))
            << i;
        EXPECT_EQ(child->GetItem(i)->GetItemData(),
                  reinterpret_cast<DWORD_PTR>(ResultModelScene::Element(measure, 0, 0)))
            << i;
    }
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemMeasure).GetString(), "3.0000");
    EXPECT_TRUE(top->GetItem(CGVLResultUserRecord::kItemUse)->IsChecked());
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemUse).GetString(), "Use");
    EXPECT_FALSE(child->GetItem(CGVLResultUserRecord::kItemUse)->IsChecked());

    // The kind is gone: the cells show nothing rather than a freed element.
    ResultModelScene::Recompute(measure, {{Spec(m_second, 5.0)}});
    top->RebindItems();
    child->RebindItems();
    // The top row's kind no longer exists. The address must become 0, because the old element was
    // replaced by the recomputation.
    for (int i = CGVLResultUserRecord::kItemName; i < CGVLResultUserRecord::kItemCount; ++i)
        EXPECT_EQ(top->GetItem(i)->GetItemData(), 0u) << i;
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemMeasure).GetString(), "");
    // Painting has to cope with cells that have no element.
    Render();
}

TEST_F(ResultRows, BasicRowsHaveOneCellPerColumn)
{
    // The first element of the first kind is not supported, the next two are: the first supported wins.
    CGEMeasureBase* measure =
        m_scene.AddMeasure("Point 1", {{Spec(m_first, 9.0, 0)}, {Spec(m_first, 1.0), Spec(m_first, 2.0)}});
    // The id of a column decides what its cell shows: here two fixed columns, then one column for
    // either kind.
    const GUID ids[] = {kGVLColumnAlign, kGVLColumnTool, m_first, m_second};
    for (int i = 0; i < 4; ++i) {
        auto* column = new CLQReportColumn(i, "", 60);
        column->SetID(ids[i]);
        m_report->AddColumn(column);
    }
    // The row makes its cells from the columns present at this moment, so the columns and their
    // ids must be complete before it.
    auto* row = new CGVLResultBasicRecord(m_report->GetColumns(), nullptr, measure, nullptr);
    m_report->AddRecord(row);
    m_report->Populate();
    ASSERT_EQ(row->GetItemCount(), 4);
    // Group 0 has 9.0 with support 0 and is passed over. Group 1 offers 1.0 and 2.0, and the
    // earlier one is shown.
    EXPECT_STREQ(Caption(row, 2).GetString(), "1.0000");
    EXPECT_STREQ(Caption(row, 3).GetString(), "") << "a kind the measure does not have";

    ResultModelScene::Recompute(measure, {{Spec(m_second, 7.0)}});
    // The row keeps its cells and looks the kinds up again: cell 2 loses its value while cell 3
    // gains one.
    row->RebindItems();
    EXPECT_STREQ(Caption(row, 2).GetString(), "") << "the first kind went with the recomputation";
    EXPECT_STREQ(Caption(row, 3).GetString(), "7.0000");
    Render();
}

TEST_F(ResultRows, RescanRowsKeepTheirTexts)
{
    ResultElementSpec nominal = Spec(m_first, 1.25);
    nominal.setNominal = nominal.useDecision = 1;
    nominal.nominal = 1.0;
    CGEMeasureBase* measure = m_scene.AddMeasure("Line 1", {{nominal}});
    // This row lives on the stack and is not handed to the report, which the other tests let hold
    // their rows.
    CGVLResultRescanRecord row("Sample 3", measure, ResultModelScene::Element(measure, 0, 0), 0, nullptr);
    ASSERT_EQ(row.GetItemCount(), 6);
    // The last cell has two roles: it shows the nominal value and is also the one reported as the
    // use cell.
    EXPECT_EQ(row.GetUseItemIndex(), 5);
    const char* texts[] = {"", "Sample 3", "Line 1", "", "1.2500", "1.0000"};
    // The captions are compared after the value became 8.0. The cell must still read "1.2500", so
    // the row may not read the element again for its text.
    ResultModelScene::Recompute(measure, {{Spec(m_first, 8.0)}});
    for (int i = 1; i < 6; ++i)
        if (i != CGVLResultRescanRecord::kItemElementName)
            EXPECT_STREQ(Caption(&row, i).GetString(), texts[i]) << i;
    // A null element is accepted. The 1 leaves the measure name blank, and a blank name cannot be
    // edited.
    CGVLResultRescanRecord hidden("", measure, nullptr, 1, nullptr);
    EXPECT_STREQ(Caption(&hidden, CGVLResultRescanRecord::kItemMeasureName).GetString(), "");
    EXPECT_FALSE(hidden.GetItem(CGVLResultRescanRecord::kItemMeasureName)->IsEditable());
}

TEST_F(ResultRows, StatisticRowsNameTheirKind)
{
    CGVLResultColumnManager& columns = GetGVLResultColumnManager();
    // The column manager is shared by the whole process, so columns left by another test would
    // change the number of cells below.
    columns.SetDefault();
    columns.AddColumn(m_first, "First", 50);
    columns.AddColumn(m_second, "Second", 50);
    const char* names[] = {"Average", "Std Dev", "Max", "Min", "Range", "Sum", "Sample"};
    for (int kind = 0; kind < 7; ++kind) {
        CGVLResultStatisticRecord row(kind);
        // One cell for the name plus one for either kind registered above gives 3. The columns
        // must be registered before the row is made.
        ASSERT_EQ(row.GetItemCount(), 3) << kind;
        EXPECT_STREQ(Caption(&row, 0).GetString(), names[kind]);
        EXPECT_STREQ(Caption(&row, 2).GetString(), "");
    }
    // Kinds run from 0 to 6. A kind just outside that range gives a row without cells.
    EXPECT_EQ(CGVLResultStatisticRecord(7).GetItemCount(), 0);
    EXPECT_EQ(CGVLResultStatisticRecord(-1).GetItemCount(), 0);
    // Without this reset the kinds would stay registered, and CellsMoveInAndOut, which counts on a
    // row with a single cell, could fail.
    columns.SetDefault();
}

TEST_F(ResultRows, CellsMoveInAndOut)
{
    CGVLResultStatisticRecord row(0);
    ASSERT_EQ(row.GetItemCount(), 1);
    const struct
    {
        // Valid positions run from 0 to the current count. Starting with one cell, -1 and 2 are
        // refused, 1, 0 and 3 are taken in turn, and 5 is refused because the count is then 4.
        int index;
        bool taken;
    } inserts[] = {{-1, false}, {2, false}, {1, true}, {0, true}, {3, true}, {5, false}};
    for (const auto& c : inserts) {
        auto* cell = new CLQReportRecordItemText("x");
        LQUiReportRecordItem* got = row.InsertItem(c.index, cell);
        EXPECT_EQ(got != nullptr, c.taken) << c.index;
        // A refused cell still belongs to the caller, while a taken one belongs to the row.
        if (!got)
            delete cell;
        else
            EXPECT_EQ(row.GetItem(c.index), cell);
    }
    ASSERT_EQ(row.GetItemCount(), 4);
    // Removal needs an existing cell, so the count itself, 4, is out of range although an
    // insertion would accept it.
    EXPECT_EQ(row.RemoveItem(4), nullptr);
    EXPECT_EQ(row.RemoveItem(-1), nullptr);
    LQUiReportRecordItem* second = row.GetItem(1);
    std::unique_ptr<LQUiReportRecordItem> taken;
    {
        // This row dies at the end of the block while the cell taken from it lives on.
        auto gone = std::make_unique<CGVLResultStatisticRecord>(0);
        gone->InsertItem(0, new CLQReportRecordItemText("y"));
        taken = gone->RemoveItem(0);
        EXPECT_EQ(gone->GetItemCount(), 1);
    }
    ASSERT_TRUE(taken);
    // A removed cell is attached to an empty record, so GetRecord can still be called on it after
    // its former row is gone.
    EXPECT_NE(taken->GetRecord(), nullptr) << "the cell names no freed row";
    EXPECT_EQ(taken->GetRecord()->GetItemCount(), 0);
    EXPECT_EQ(row.GetItem(1), second);
    // InsertItem takes a raw pointer and the row becomes the owner, hence the release.
    LQUiReportRecordItem* back = row.InsertItem(1, taken.release());
    EXPECT_EQ(row.GetItem(1), back);
    EXPECT_EQ(row.GetItem(1)->GetRecord(), &row);
}

TEST_F(ResultRows, ADeletedMeasureLeavesNoCellReadingIt)
{
    CGEProgramBase* program = m_scene.AddProgram("Program 1");
    CGEMeasureBase* kept = m_scene.AddMeasure("Kept", {{Spec(m_first, 1.0)}}, program);
    CGEMeasureBase* deleted = m_scene.AddMeasure("Deleted", {{Spec(m_first, 2.0)}}, program);
    auto* top = new CGVLResultUserRecord(program, kept, ResultModelScene::Element(kept, 0, 0), 0, nullptr);
    // Parent and child show different measures here, so losing the child's measure must leave the
    // parent's cells as they are.
    auto* child =
        new CGVLResultUserRecord(program, deleted, ResultModelScene::Element(deleted, 0, 0), 0, top);
    top->GetChilds()->Add(child);
    Show(top);
    // The id is copied while the measure still exists.
    const CLQGUID id = deleted->GetID();

    // What the windows do when the engine announces the deletion, then the engine deletes.
    EXPECT_EQ(CGVLResultRecord::UnbindMeasure(m_report->GetRecords(), id), 1);
    // The rows were unbound just before this. In the reverse order their cells would hold
    // addresses of freed objects.
    m_scene.Delete(deleted);
    m_report->Populate();
    Render();
    // Rebinding must not bring the deleted measure back into the child.
    top->RebindItems();
    child->RebindItems();
    for (int i = 0; i < child->GetItemCount(); ++i)
        if (i != CGVLResultUserRecord::kItemUse) // its caption is its own text
            EXPECT_STREQ(Caption(child, i).GetString(), "") << i;
    EXPECT_EQ(child->GetMeasure(), nullptr);
    // Unbinding a measure leaves the row's program in place.
    EXPECT_EQ(child->GetProgram(), program);
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemMeasure).GetString(), "1.0000");
    // The count is 2 because the child row is reached through its parent, as it was for the
    // measure.
    EXPECT_EQ(CGVLResultRecord::UnbindProgram(m_report->GetRecords(), program), 2);
    EXPECT_STREQ(Caption(top, CGVLResultUserRecord::kItemTool).GetString(), "");
}

} // namespace
