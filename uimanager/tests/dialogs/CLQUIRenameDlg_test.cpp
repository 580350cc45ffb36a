/*
 * Checks the rename dialog through the UI manager's call and directly as a masked entry. The steps
 * type and click inside the modal loop, and the caller's string is compared afterwards. The text
 * goes back to the caller on OK and not on Cancel.
 */
#include <lquimanager/CLQUIRenameDlg.h>

#include <lquimanager/CLQUIManagerUI.h>

#include "../common/UIManagerTestSupport.h"

#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(CLQUIRenameDlg, TheTitleReplacesNewNameOnlyWhenGivenAndOnlyOkTakesTheText)
{
    lqtest::TestApp();
    // An empty title keeps the dialog's own "New Name". The last row types the same text but
    // cancels, so the name must still be "Circle 1".
    const struct
    {
        const char* title;
        const char* caption;
        int button;
        const char* name;
    } cases[] = {{"", "New Name", IDOK, "Circle 2"},
                 {"Rename Tool", "Rename Tool", IDOK, "Circle 2"},
                 {"Rename Tool", "Rename Tool", IDCANCEL, "Circle 1"}};
    for (const auto& c : cases) {
        // Passed in as the text to show and changed by the call, so each case starts from a new
        // copy.
        CString name = "Circle 1";
        CString caption;
        CString shown;
        uimtest::WhenModal([&] {
            CDialog* dialog = uimtest::ModalDialog();
            caption = GetWindowTextString(dialog->m_hWnd);
            shown = uimtest::ItemText(dialog, IDC_LQUI_RENAME_EDIT);
            uimtest::Type(dialog, IDC_LQUI_RENAME_EDIT, "Circle 2");
            uimtest::Click(dialog, c.button);
        });
        EXPECT_EQ(GetLQUIManagerUI().ShowRenameDialog(name, c.title), c.button);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(shown, "Circle 1");
        EXPECT_EQ(name, c.name) << c.title << " " << c.button;
    }
}

TEST(CLQUIRenameDlg, AMaskedEntryShowsNoCharactersAndLeavesTheEdit)
{
    lqtest::TestApp();
    CLQUIRenameDlg dialog("Password Input", "");
    dialog.SetMasked(TRUE);
    bool masked = false;
    uimtest::WhenModal([&] {
        auto* edit = dynamic_cast<CEdit*>(dialog.GetDlgItem(IDC_LQUI_RENAME_EDIT));
        // Masking is checked on the underlying line edit, while GetName below must still return
        // the characters typed.
        masked = edit->GetLineEdit()->echoMode() == QLineEdit::Password;
        uimtest::Type(&dialog, IDC_LQUI_RENAME_EDIT, "secret");
        uimtest::Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(masked);
    EXPECT_EQ(dialog.GetName(), "secret");
    dialog.ClearName();
    EXPECT_TRUE(dialog.GetName().IsEmpty());
}
