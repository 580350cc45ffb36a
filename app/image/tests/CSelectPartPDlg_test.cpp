// The part-program selection dialog lists the shown part-program tools by name and keeps the chosen line;
// without tools Select leaves no selection.

#include <quendalimage/CSelectPartPDlg.h>

#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGETool.h>

#include <mfcwnd/CListBox.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SelectPartProgram : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
    }
    void TearDown() override
    {
        // The manager is global and outlives the fixture, so tools left in it would appear in the
        // next test's list.
        GetGEPartProgramToolManager().RemoveAll();
        TempRegistry::TearDown();
    }
    static void ShowTools(const std::vector<std::string>& names)
    {
        CGEToolPtrArray tools;
        for (const std::string& name : names) {
            auto* tool = new CGETool;
            tool->SetToolType(GETOOL_PART_PROGRAM);
            tool->SetName(CString(name.c_str()));
            tools.Add(tool);
        }
        GetGEPartProgramToolManager().SetShowTools(tools);
        // The tools made here are released before a dialog exists, so the names it lists must come
        // from what the manager kept for itself.
        tools.DeleteAll();
    }
};

TEST_F(SelectPartProgram, ListsTheShownToolsAndKeepsTheChoice)
{
    struct
    {
        std::vector<std::string> names;
        int choose; // -1: the line selected at start
        int kept;
    } const cases[] = {{{}, -1, -1}, {{"Plate", "Shaft"}, -1, 0}, {{"Plate", "Shaft", "Gear"}, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.size());
        ShowTools(c.names);
        CSelectPartPDlg dialog;
        // Created modeless, so the test keeps control and can work the list itself.
        ASSERT_TRUE(dialog.Create(CSelectPartPDlg::IDD, nullptr));
        auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(static_cast<int>(CSelectPartPDlg::kToolList)));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), static_cast<int>(c.names.size()));
        for (int i = 0; i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            EXPECT_EQ(std::string(text.GetString()), c.names[static_cast<std::size_t>(i)]);
        }
        // Passing -1 to SetCurSel would clear the selection the dialog made at start, which is
        // what those cases check.
        if (c.choose >= 0)
            list->SetCurSel(c.choose);
        // Sent synchronously, so the index is already stored when the next line reads it.
        dialog.SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(dialog.m_nSelectedIndex, c.kept);
    }
}

} // namespace
