/*
 * Follows an error from the global receiver through the registered processor into its modal box,
 * and checks the text shown, the text saved and the answer. SendError blocks while the box is
 * open, so the clicks are queued beforehand and run inside the box's event loop. The file dialog
 * behind saving is answered by a hook that picks a file in a temporary folder. The remaining tests
 * call the append function and the path splitting directly.
 */
#include <lquimanager/CLQUIErrorProcessor.h>

#include <lquimanager/CLQUIErrorMsgDlg.h>

#include "UIManagerTestSupport.h"

#include <lqbase/CLQErrorReceiver.h>

#include <mfcwnd/CFileDialog.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <QFileDialog>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A file that can't be opened reads as an empty string, so a count over it gives 0.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(CLQUIErrorProcessor, AnErrorShowsItsFieldsSavesThemAppendedAndAnswersOne)
{
    lqtest::TestApp();
    lqtest::TempDir dir;
    const std::string log = dir.File("errors.txt");
    // The hook refers to the local log path, so it must be taken out again before the test ends.
    const CFileDialog::Hook previous = CFileDialog::SetTestHook([&](QFileDialog& d) {
        d.selectFile(QString::fromStdString(log));
        return IDOK;
    });
    LQF_GetUIErrorProcessor().Register();
    const std::string expected = "Status: -2\nCode: 4711\nValue: -17\nText: disk full";
    CString shown;
    uimtest::WhenModal([&] {
        CDialog* dialog = uimtest::ModalDialog();
        shown = uimtest::ItemText(dialog, 16541);
        uimtest::Click(dialog, 16542);
        uimtest::Click(dialog, 16542);
        uimtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(LQF_GetErrorReceiver().SendError(-2, 4711, -17, "disk full"), 1);
    EXPECT_EQ(shown, expected.c_str());
    // Two clicks on 16542 in one box must leave the full text in the file twice; overwriting would
    // leave it once.
    EXPECT_EQ(Count(Contents(log), expected), 2) << "each Save appends: " << Contents(log);

    // No text and a closed box: still 1, nothing written.
    uimtest::WhenModal([] { uimtest::ModalDialog()->EndDialog(IDCANCEL); });
    EXPECT_EQ(LQF_GetErrorReceiver().SendError(0, 0, 0, nullptr), 1);
    EXPECT_EQ(Count(Contents(log), "Status:"), 2);
    CFileDialog::SetTestHook(previous);
}

TEST(CLQUIErrorProcessor, AFileThatCannotBeWrittenIsReportedNotLost)
{
    lqtest::TempDir dir;
    EXPECT_FALSE(CLQUIErrorMsgDlg::AppendToFile(dir.File("missing/folder/errors.txt").c_str(), "x"));
    EXPECT_FALSE(CLQUIErrorMsgDlg::AppendToFile("", "x"));
}

TEST(CLQUIErrorProcessor, AppPathNameKeepsTheNameWithoutExtensionAndTheFolder)
{
    // The folder keeps its final slash and is empty for a bare name; the leading dot of ".hidden"
    // starts no extension.
    const struct
    {
        const char* path;
        const char* name;
        const char* folder;
    } cases[] = {{"/opt/q/Quendal.exe", "Quendal", "/opt/q/"},
                 {"/opt/q/Quendal", "Quendal", "/opt/q/"},
                 {"Quendal.bin", "Quendal", ""},
                 {"/opt/q/.hidden", ".hidden", "/opt/q/"},
                 {"", "", ""}};
    for (const auto& c : cases) {
        // Each case works on its own copy, so the path isn't set on the global processor object.
        CLQUIErrorProcessor processor = LQF_GetUIErrorProcessor();
        processor.SetAppPathName(c.path);
        EXPECT_EQ(processor.GetAppName(), c.name) << c.path;
        EXPECT_EQ(processor.GetAppPath(), c.folder) << c.path;
        const CLQUIErrorProcessor copy(processor);
        EXPECT_EQ(copy.GetAppName(), processor.GetAppName());
    }
}
