/*
 * Checks that the engine's entry points lead to the right dialogs once the provider is registered.
 * A call goes from the facade or the dialog interface to the provider, which hands the dialog to
 * the runner set by the fixture; the runner notes the kind, applies an optional hook and presses
 * OK from inside the modal loop. The result then travels back to the caller, so both the route and
 * the return value can be checked without a user.
 */
#include <gaugeengine/CGEEngineDialogProvider.h>

#include "../options/GEOptionDialogFixture.h"

#include <gaugeengine/CGEDetailResultDlg.h>
#include <gaugeengine/CGEEditInputObjectDlg.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEInputToolPropertyDlg.h>
#include <gaugeengine/CGEMeasureModePropertyDlg.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// The provider registered; each dialog shown is noted by kind and closed with OK.
struct ToolDialogs : public OptionDialogBench
{
    CGEEngineDialogProvider provider;
    std::vector<std::string> shown;
    // Runs after the kind is noted and before OK, so a test can change the dialog's state. Left
    // empty, the dialog is confirmed as it opened.
    std::function<void(CDialog&)> before;
    ToolDialogs()
    {
        provider.SetRunner([this](CDialog& dialog) {
            // The callback is queued before DoModal and runs once the modal loop turns; calling
            // OnOK directly here would come before the dialog is up. Having the dialog as context
            // drops the callback if the dialog is destroyed first.
            QTimer::singleShot(0, &dialog, [this, &dialog] {
                // The detail dialog derives from the tool property dialog, so it must be tested
                // first; the other way round it would be noted as "tool".
                if (dynamic_cast<CGEDetailResultDlg*>(&dialog))
                    shown.push_back("detail");
                else if (dynamic_cast<CGEMeasureToolPropertyDlg*>(&dialog))
                    shown.push_back("tool");
                else if (dynamic_cast<CGEEditInputObjectDlg*>(&dialog))
                    shown.push_back("outliers");
                else if (dynamic_cast<CGEMeasureModePropertyDlg*>(&dialog))
                    shown.push_back("mode");
                else if (dynamic_cast<CGEInputToolPropertyDlg*>(&dialog))
                    shown.push_back("input tool");
                if (before)
                    before(dialog);
                dialog.OnOK();
            });
            return dialog.DoModal();
        });
        GESetEngineDialogs(&provider);
    }
    // The provider is a member and dies after this body, so the global pointer to it is cleared
    // first.
    ~ToolDialogs() override { GESetEngineDialogs(nullptr); }
};

TEST_F(ToolDialogs, TheFacadeAndTheActionPageReachTheirDialogs)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    CGEGaugeEngineUI& ui = *GetGEGaugeEngineUI();
    EXPECT_EQ(ui.ShowDetailResultWnd(c), 1);
    // Null arguments answer 0 without showing a dialog, which the list of exactly three kinds
    // below confirms.
    EXPECT_EQ(ui.ShowDetailResultWnd(static_cast<CGEMeasureBase*>(nullptr)), 0);
    EXPECT_EQ(ui.ShowEditInputObjectWnd(nullptr), 0);
    CGEEngineDialogs& dialogs = GEGetEngineDialogs();
    EXPECT_EQ(dialogs.RunMeasureToolProperty(c), IDOK);
    // OK without a changed count is Cancel.
    EXPECT_EQ(dialogs.RunMeasureModeProperty(c), IDCANCEL);
    EXPECT_EQ(shown, (std::vector<std::string>{"detail", "tool", "mode"}));

    GetGEInputToolManager().Initialize();
    const CGEToolPtrArray& tools = GetGEInputToolManager().GetShowTools();
    ASSERT_GT(tools.GetSize(), 0);
    CLQGUID tool = tools[0]->GetToolID();
    // The ID is passed in and written back on OK. With nothing changed it comes back the same.
    EXPECT_EQ(dialogs.RunInputToolProperty(tool), IDOK);
    EXPECT_EQ(tool, tools[0]->GetToolID());
    before = [](CDialog& d) {
        if (auto* b = dynamic_cast<CButton*>(d.GetDlgItem(CGEInputToolPropertyDlg::IDC_NOT_ASSIGN)))
            b->GetButtonWidget()->click();
    };
    EXPECT_EQ(dialogs.RunInputToolProperty(tool), IDOK);
    EXPECT_TRUE(tool.IsEmpty());
}

} // namespace
