/*
 * Wraps a counting dialog in the two key templates and checks which closing actions get through.
 * The first test sends real key presses to the edit and expects neither OK nor Cancel to run. The
 * second clicks Cancel and expects the OK path. The counters show which handler ran, which the
 * DoModal result alone could not.
 */
#include <lquimanager/LQDialogKeys.h>

#include "../common/UIManagerTestSupport.h"

#include <mfcwnd/CEdit.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

DialogTemplate Template()
{
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    d.cx = 160;
    d.cy = 60;
    d.caption = "Keys";
    d.items = {
        {10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 4, 4, 100, 12, "EDIT", "", 0},
        {static_cast<UINT>(IDOK), WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x1, 4, 30, 50, 14, "BUTTON", "OK", 0},
        {static_cast<UINT>(IDCANCEL), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 60, 30, 50, 14, "BUTTON", "Cancel",
         0}};
    return d;
}

// The template is given in the constructor, so the wrappers can be made without arguments.
// Counting comes before the base call, which closes the dialog.
class Counting : public CDialog
{
public:
    Counting() { InitModalIndirect(Template()); }
    void OnOK() override
    {
        ++ok;
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        ++cancel;
        CDialog::OnCancel();
    }
    int ok = 0;
    int cancel = 0;
};

} // namespace

TEST(LQDialogKeys, EscapeEnterAndAltF4DoNothingWhileOtherKeysStillReachTheDialog)
{
    lqtest::TestApp();
    CLQSwallowCloseKeys<Counting> dialog;
    bool open = false;
    CString typed;
    uimtest::WhenModal([&] {
        CWnd* edit = dialog.GetDlgItem(10);
        dialog.activateWindow();
        edit->SetFocus();
        // The keys go to the inner line edit, where a user's typing arrives, so they take the
        // normal way up to the dialog.
        QWidget* target = dynamic_cast<CEdit*>(edit)->GetLineEdit();
        QTest::keyClick(target, Qt::Key_Escape);
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
        // Typed after the closing keys: the letters arrive if the dialog is still open and other
        // keys aren't swallowed too.
        QTest::keyClicks(target, "ab");
        open = dialog.IsModal() && dialog.isVisible();
        typed = uimtest::ItemText(&dialog, 10);
        // Neither key nor button is used to leave, so both counters stay at 0.
        dialog.EndDialog(IDABORT);
    });
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_TRUE(open);
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(dialog.ok + dialog.cancel, 0);
}

TEST(LQDialogKeys, CancellingClosesAsOkDoes)
{
    lqtest::TestApp();
    CLQCancelAsOK<Counting> dialog;
    uimtest::WhenModal([&] { uimtest::Click(&dialog, IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // OnCancel isn't reached at all: the click is turned into one OnOK, and its result is IDOK.
    EXPECT_EQ(dialog.ok, 1);
    EXPECT_EQ(dialog.cancel, 0);
}
