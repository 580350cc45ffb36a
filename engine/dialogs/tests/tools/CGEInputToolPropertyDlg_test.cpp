/*
 * Checks how the dialog that picks an input tool maps a tool ID to its controls and back. The
 * caller sets the ID before opening; an empty one opens as unassigned with the panel disabled, a
 * known one selects its item. Clicks change only the selection, and OK turns the final state into
 * the ID again, empty when no tool is assigned.
 */
#include <gaugeengine/CGEInputToolPropertyDlg.h>

#include "../options/GEOptionDialogFixture.h"

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>

#include <lqui/LQUiTaskPanel.h>

namespace {

struct SelectInputTool : public OptionDialogBench
{
    // The manager's tool list has to be filled before a dialog is built from it.
    SelectInputTool() { GetGEInputToolManager().Initialize(); }
    // The panel's items follow this list, so an index here and an item index mean the same tool.
    static CGEToolPtrArray& tools() { return GetGEInputToolManager().GetShowTools(); }
    static LQUiTaskPanelGroup* group(CGEInputToolPropertyDlg& d) { return d.GetTaskPanel().GetAt(0); }
    // Counts instead of looking for one item, so that a second item left selected is noticed. A
    // missing group counts as 0.
    static int selectedCount(CGEInputToolPropertyDlg& d)
    {
        int n = 0;
        for (int i = 0; group(d) && i < group(d)->GetItemCount(); ++i)
            n += group(d)->GetItem(i)->IsItemSelected() ? 1 : 0;
        return n;
    }
};

TEST_F(SelectInputTool, AStepWithoutAToolOpensUnassignedAndOkKeepsItEmpty)
{
    // At least two tools, so that selecting the first one is a real choice.
    ASSERT_GT(tools().GetSize(), 1);
    CGEInputToolPropertyDlg d;
    ASSERT_TRUE(Open(d, CGEInputToolPropertyDlg::kTemplate));
    ASSERT_NE(group(d), nullptr);
    EXPECT_EQ(group(d)->GetItemCount(), static_cast<int>(tools().GetSize()));
    // Items in list order, captioned by the description, the name as tooltip.
    EXPECT_EQ(group(d)->GetItem(0)->GetID(), tools()[0]->GetCmdID());
    EXPECT_EQ(group(d)->GetItem(0)->GetCaption(), tools()[0]->GetDescription());
    EXPECT_EQ(group(d)->GetItem(0)->GetTooltip(), tools()[0]->GetName());
    EXPECT_TRUE(Checked(d, CGEInputToolPropertyDlg::IDC_NOT_ASSIGN));
    EXPECT_FALSE(Checked(d, CGEInputToolPropertyDlg::IDC_ASSIGN));
    EXPECT_FALSE(d.GetTaskPanel().isEnabled());
    EXPECT_EQ(selectedCount(d), 0);
    // The first tool is the choice once "Assign" is clicked.
    Click(d, CGEInputToolPropertyDlg::IDC_ASSIGN);
    EXPECT_TRUE(d.GetTaskPanel().isEnabled());
    EXPECT_EQ(selectedCount(d), 1);
    EXPECT_TRUE(group(d)->GetItem(0)->IsItemSelected());
    Click(d, CGEInputToolPropertyDlg::IDC_NOT_ASSIGN);
    EXPECT_EQ(selectedCount(d), 0);
    d.OnOK();
    EXPECT_TRUE(d.m_toolID.IsEmpty());
}

TEST_F(SelectInputTool, TheAssignedToolIsSelectedAndAClickChoosesAnother)
{
    // The test opens on index 1 and clicks index 2, so it needs three tools.
    ASSERT_GT(tools().GetSize(), 2);
    CGEInputToolPropertyDlg d;
    d.m_toolID = tools()[1]->GetToolID();
    ASSERT_TRUE(Open(d, CGEInputToolPropertyDlg::kTemplate));
    EXPECT_TRUE(Checked(d, CGEInputToolPropertyDlg::IDC_ASSIGN));
    EXPECT_TRUE(d.GetTaskPanel().isEnabled());
    EXPECT_TRUE(group(d)->GetItem(1)->IsItemSelected());
    EXPECT_EQ(selectedCount(d), 1);
    // The panel's click notification, as the kit sends it.
    d.SendMessage(LQUI_TASKPANEL_NOTIFY, 1, reinterpret_cast<LPARAM>(group(d)->GetItem(2)));
    EXPECT_TRUE(group(d)->GetItem(2)->IsItemSelected());
    EXPECT_EQ(selectedCount(d), 1);
    d.OnOK();
    EXPECT_EQ(d.m_toolID, tools()[2]->GetToolID());
}

// The tool set beforehand must not survive: OK writes the empty ID over it when "Not assign" is
// chosen.
TEST_F(SelectInputTool, OkWithoutAssignEmptiesTheTool)
{
    CGEInputToolPropertyDlg d;
    d.m_toolID = tools()[0]->GetToolID();
    ASSERT_TRUE(Open(d, CGEInputToolPropertyDlg::kTemplate));
    Click(d, CGEInputToolPropertyDlg::IDC_NOT_ASSIGN);
    EXPECT_FALSE(d.GetTaskPanel().isEnabled());
    d.OnOK();
    EXPECT_TRUE(d.m_toolID.IsEmpty());
}

} // namespace
