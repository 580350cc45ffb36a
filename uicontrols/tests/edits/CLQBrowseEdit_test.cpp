/*
 * Checks how CLQBrowseEdit takes a path from the file dialog and when it informs its parent. A
 * test hook on CFileDialog plays the user: it receives the dialog, may select a path, and returns
 * the button id. Clicking the browse button runs the hook, after which the tests read the edit's
 * text and the parent's count of LQUXM_BROWSE messages. The earlier hook is kept and put back at
 * the end of each test.
 */
#include <lquiex/CLQBrowseEdit.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CFileDialog.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QFileDialog>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class Parent : public CWnd
{
public:
    Parent() { Create(nullptr, "parent", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only a message with both parameters zero is counted, so a notice carrying other values
        // would show up as a missing count.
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
    // The edit was filled although Initialize had not run, but the parent hears nothing until
    // then.
    EXPECT_EQ(parent.browses, 0);
    edit.Initialize(&parent);
    // The returned hook is dropped on purpose, since previous already holds the one to restore.
    CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    edit.GetBrowseButton()->click();
    EXPECT_EQ(edit.GetWindowText(), "/tmp/chosen.bmp");
    // The count goes to 1 although the dialog was cancelled, so the message does not mean that the
    // text changed.
    EXPECT_EQ(parent.browses, 1);
    CFileDialog::SetTestHook(std::move(previous));
}

TEST(CLQBrowseEdit, TheFolderStylePicksAFolderStartingAtTheEditsOne)
{
    lqtest::TestApp();
    lqtest::TempDir dir;
    const std::filesystem::path start = dir.Path() / "start";
    const std::filesystem::path chosen = dir.Path() / "chosen";
    // Both folders are made on disk, as the dialog is to open in one and select the other.
    std::filesystem::create_directories(start);
    std::filesystem::create_directories(chosen);
    QString openedIn;
    bool foldersOnly = false;
    auto previous = CFileDialog::SetTestHook([&](QFileDialog& dialog) {
        // The dialog's state is copied out here because the dialog is within reach only while the
        // hook runs.
        openedIn = dialog.directory().absolutePath();
        foldersOnly = dialog.fileMode() == QFileDialog::Directory;
        dialog.selectFile(QString::fromStdString(chosen.string()));
        return IDOK;
    });
    Parent parent;
    CLQBrowseEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, RECT{0, 0, 150, 22}, &parent, 7));
    edit.Initialize(&parent, CLQBrowseEdit::BES_FOLDER);
    edit.SetWindowText(start.c_str());
    edit.GetBrowseButton()->click();
    EXPECT_TRUE(foldersOnly);
    EXPECT_EQ(openedIn.toStdString(), start.string());
    EXPECT_EQ(edit.GetWindowText(), chosen.c_str());
    EXPECT_EQ(parent.browses, 1);

    // A cancelled browse keeps the folder and still tells the parent.
    CFileDialog::SetTestHook([](QFileDialog&) { return IDCANCEL; });
    edit.GetBrowseButton()->click();
    EXPECT_EQ(edit.GetWindowText(), chosen.c_str());
    EXPECT_EQ(parent.browses, 2);
    CFileDialog::SetTestHook(std::move(previous));
}
