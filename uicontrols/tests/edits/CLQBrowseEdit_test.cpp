#include <lquiex/CLQBrowseEdit.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CFileDialog.h>

#include <testsupport/TestApp.h>

#include <QFileDialog>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class Parent : public CWnd
{
public:
    Parent() { Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == LQUXM_BROWSE && wParam == 0 && lParam == 0)
            ++browses;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int browses = 0;
};

} // namespace

TEST(CLQBrowseEdit, BrowsingFillsTheEditAndTellsTheInitializedParentOnly)
{
    lqtest::TestApp();
    auto previous = CFileDialog::SetTestHook([](QFileDialog& dialog) {
        dialog.selectFile(QStringLiteral("/tmp/chosen.bmp"));
        return IDOK;
    });
    Parent parent;
    CLQBrowseEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 150, 22}, &parent, 7));
    ASSERT_NE(edit.GetBrowseButton(), nullptr);
    edit.GetBrowseButton()->click();
    EXPECT_EQ(edit.GetWindowText(), "/tmp/chosen.bmp");
    EXPECT_EQ(parent.browses, 0);
    edit.Initialize(&parent);
    CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    edit.GetBrowseButton()->click();
    EXPECT_EQ(edit.GetWindowText(), "/tmp/chosen.bmp");
    EXPECT_EQ(parent.browses, 1);
    CFileDialog::SetTestHook(std::move(previous));
}
