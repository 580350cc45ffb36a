#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRescanWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecordItemText.h>

#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRow.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ResultWnd : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        GetGVLResultColumnManager().SetDefault();
        m_parent = std::make_unique<CWnd>();
        ASSERT_TRUE(m_parent->Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
        m_windows.push_back(std::make_unique<CGVLResultUserWnd>());
        m_windows.push_back(std::make_unique<CGVLResultBasicWnd>());
        m_windows.push_back(std::make_unique<CGVLResultStatisticWnd>());
        m_windows.push_back(std::make_unique<CGVLResultRescanWnd>());
    }
    void TearDown() override
    {
        for (auto& window : m_windows)
            window.reset();
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TempRegistry::TearDown();
    }
    // Rows "a" (with a child "a.1") and "b", one text cell per column.
    static void Fill(CGVLResultWnd& window)
    {
        CLQReportControl* report = window.GetReportControl();
        for (const char* name : {"a", "b"}) {
            auto* record = new LQUiReportRecord;
            for (int i = 0; i < 4; ++i)
                record->AddItem(new CLQReportRecordItemText(name));
            report->AddRecord(record);
            if (*name == 'a') {
                record->SetExpanded(TRUE);
                auto* child = new LQUiReportRecord;
                child->AddItem(new CLQReportRecordItemText("a.1"));
                record->GetChilds()->Add(child);
            }
        }
        report->Populate();
    }
    static void Select(CGVLResultWnd& window, std::initializer_list<int> rows)
    {
        LQUiReportRows* all = window.GetReportControl()->GetRows();
        for (int i = 0; i < all->GetCount(); ++i)
            all->GetAt(i)->SetSelected(FALSE);
        for (int row : rows)
            all->GetAt(row)->SetSelected(TRUE);
    }

    std::unique_ptr<CWnd> m_parent;
    std::vector<std::unique_ptr<CGVLResultWnd>> m_windows;
};

TEST_F(ResultWnd, EmptyTablesOfferNothingAndTakeEveryCommand)
{
    for (auto& window : m_windows) {
        for (int created = 0; created < 2; ++created) {
            if (created)
                ASSERT_EQ(window->Create(m_parent.get()), window.get());
            EXPECT_FALSE(window->CanDeleteSelected());
            EXPECT_FALSE(window->CanDeleteAll());
            EXPECT_FALSE(window->CanRename());
            window->DeleteSelected();
            window->DeleteAll();
            window->EditItem(2, 0);
        }
    }
}

TEST_F(ResultWnd, DeleteAndRenameFollowTheSelection)
{
    const struct
    {
        bool renames;
    } rows[] = {{true}, {true}, {false}, {false}};
    for (size_t w = 0; w < m_windows.size(); ++w) {
        CGVLResultWnd& window = *m_windows[w];
        SCOPED_TRACE(w);
        ASSERT_TRUE(window.Create(m_parent.get()));
        Fill(window);
        ASSERT_EQ(window.GetReportControl()->GetRows()->GetCount(), 3);
        EXPECT_TRUE(window.CanDeleteAll());
        EXPECT_FALSE(window.CanDeleteSelected());

        Select(window, {0});
        EXPECT_TRUE(window.CanDeleteSelected());
        EXPECT_EQ(window.CanRename(), rows[w].renames ? TRUE : FALSE);
        // Two rows, or a child row, are never renamed.
        Select(window, {0, 2});
        EXPECT_FALSE(window.CanRename());
        Select(window, {1});
        EXPECT_FALSE(window.CanRename());

        // The parent and its selected child go together.
        Select(window, {0, 1});
        window.DeleteSelected();
        ASSERT_EQ(window.GetReportControl()->GetRows()->GetCount(), 1);
        window.DeleteAll();
        EXPECT_EQ(window.GetReportControl()->GetRows()->GetCount(), 0);
        EXPECT_FALSE(window.CanDeleteAll());
    }
}

TEST_F(ResultWnd, TheBasicWindowRenamesInTheToolColumn)
{
    CGVLResultWnd& basic = *m_windows[1];
    ASSERT_TRUE(basic.Create(m_parent.get()));
    basic.GetReportControl()->MoveWindow(0, 0, 400, 300);
    Fill(basic);
    const int tool = GetGVLResultColumnManager().GetColumnIndex(kGVLColumnTool);
    ASSERT_GE(tool, 0);
    LQUiReportInplaceEdit* edit = basic.GetReportControl()->GetInplaceEdit();
    ASSERT_NE(edit, nullptr);
    // Without a selected row nothing is edited.
    basic.EditItem(tool, 0);
    EXPECT_FALSE(edit->IsEditing());
    Select(basic, {2});
    basic.EditItem(tool, 0);
    EXPECT_TRUE(edit->IsEditing());
    // A column the window does not have starts nothing.
    edit->EndEdit(FALSE);
    basic.EditItem(99, 0);
    EXPECT_FALSE(edit->IsEditing());
}

} // namespace
