// The multi-focus dialog as Execute(1) runs it: its thumbnails and choices, the toolbar's deletions and
// their records, Execute writing the choices, and leaving with or without the records.

#include "CDepthMergeDlg.h"

#include <depthmerge/CDepthMerge.h>

#include "MergeImages.h"

#include <lqbase/CLQRegistry.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the dialog from inside its own modal loop: a fixture holds four blurred slices and a
// scripted set of message boxes, and ExecuteWith queues a callback that runs once Execute(1) has
// the dialog on screen. The callback presses buttons and toolbar actions, and the test then checks
// the returned value, the record list, the questions asked and the registry. Settings must be
// written before Execute(1) is called, and the fixture's images must outlive the merge objects,
// whose records only point at them.
constexpr const char* kKey = "Software\\Torvik\\DepthMerge";

class DepthMergeDialog : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so the registry is redirected before a test writes its
        // settings; TestApp has to exist before any widget is made.
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
        cv::Mat sharp(30, 40, CV_8UC3);
        cv::RNG rng(5);
        rng.fill(sharp, cv::RNG::UNIFORM, 0, 256);
        for (int i = 0; i < 4; ++i) {
            cv::Mat slice;
            // Sigmas 0.5, 1.5, 2.5 and 3.5 from one texture; the fixed seed gives the same pixels
            // on each run.
            cv::GaussianBlur(sharp, slice, cv::Size(0, 0), 0.5 + i);
            m_images.push_back(mergetest::ToImage(slice));
        }
    }
    void Add(CDepthMerge& merge, const std::vector<const char*>& labels)
    {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            CDMClientImageInfo info;
            info.m_nKind = 1;
            // The height equals the position at the time of adding, so a record can still be told
            // apart after deletions, even when labels repeat.
            info.m_fHeight = static_cast<float>(i);
            info.m_strLabel = labels[i];
            // A borrowed pointer into m_images. The modulo lets a test add more records than there
            // are slices; the fifth would share the first image.
            info.m_pImage = m_images[i % m_images.size()].get();
            merge.GetImageInfo().Add(info);
        }
    }
    void Write(const std::vector<std::pair<const char*, int>>& values)
    {
        CLQRegistry key;
        ASSERT_TRUE(key.CreateKey(CLQRegistry::HKeyCurrentUser, kKey));
        for (const auto& [name, value] : values)
            ASSERT_TRUE(key.SetValue(name, value));
    }
    static int Read(const char* name)
    {
        CLQRegistry key;
        // -1 lies outside the choices written here, so a missing key cannot pass for a stored 0.
        int value = -1;
        if (key.OpenKey(CLQRegistry::HKeyCurrentUser, kKey))
            key.GetValue(name, value);
        return value;
    }
    // Runs `inside` on the dialog once Execute(1) has opened it; a dialog still open a second later is
    // cancelled with Yes so that the test cannot hang.
    static int ExecuteWith(CDepthMerge& merge, std::function<void(CDepthMergeDlg&)> inside)
    {
        // Queued before Execute(1) because that call blocks until the dialog closes; a zero timer
        // fires only when an event loop runs, which here is the dialog's. The callback is captured
        // by value so that the lambda does not depend on this function's parameter.
        QTimer::singleShot(0, qApp, [inside] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = dynamic_cast<CDepthMergeDlg*>(w); dlg && dlg->isVisible()) {
                    inside(*dlg);
                    // QPointer turns null if the dialog is destroyed first, so the late timer
                    // cannot touch a dead dialog. The timer starts after the callback returns, so
                    // it limits only the time the dialog stays open afterwards.
                    QTimer::singleShot(1000, qApp, [open = QPointer<CDepthMergeDlg>(dlg)] {
                        if (open && open->IsModal()) {
                            ADD_FAILURE() << "the dialog stayed open";
                            // Leaving asks a question, so a Yes is scripted here; without an
                            // answer the rescue itself would depend on what the test had left
                            // over.
                            lqtest::ScriptedMessageBoxes yes;
                            yes.Answer({IDYES});
                            open->OnCancel();
                        }
                    });
                    return;
                }
            ADD_FAILURE() << "no dialog";
        });
        return merge.Execute(1);
    }
    static CButton* Button(CDepthMergeDlg& dlg, UINT id)
    {
        // The cast is unchecked: pass only ids of controls that are buttons.
        return static_cast<CButton*>(dlg.GetDlgItem(static_cast<int>(id)));
    }

    // Owns the pixels the records point at; the merges are locals of the tests and so are gone
    // before the fixture is.
    std::vector<std::unique_ptr<CLQImage>> m_images;
    lqtest::ScriptedMessageBoxes m_boxes;
};

TEST_F(DepthMergeDialog, ExecuteWritesTheChoicesAndMergesWithThem)
{
    // Both enabling values are 1, so the align buttons are usable and a height map is expected;
    // the two choices start at 0 in order that the later reads of 1 prove they were written.
    Write({{"Align Enable", 1}, {"HM Enable", 1}, {"Align", 0}, {"Image Status", 0}});
    CDepthMerge merge;
    Add(merge, {"a", "b", "c"});
    // Shows that the callback ran; its expectations would otherwise be skipped without a trace.
    bool seen = false;
    const int result = ExecuteWith(merge, [&](CDepthMergeDlg& dlg) {
        seen = true;
        EXPECT_EQ(dlg.GetThumbnailCount(), 3);
        EXPECT_EQ(Button(dlg, CDepthMergeDlg::IDC_NOT_ALIGN)->GetCheck(), 1);
        EXPECT_EQ(Button(dlg, CDepthMergeDlg::IDC_SOFT)->GetCheck(), 1);
        EXPECT_TRUE(Button(dlg, CDepthMergeDlg::IDC_ALIGN)->isEnabled());
        EXPECT_FALSE(dlg.GetAction(CDepthMergeDlg::ID_DELETE)->isEnabled()) << "nothing selected";
        EXPECT_TRUE(dlg.GetAction(CDepthMergeDlg::ID_DELETE_ALL)->isEnabled());
        // Both buttons of a pair are set by hand, so the test does not rely on one clearing the
        // other.
        Button(dlg, CDepthMergeDlg::IDC_ALIGN)->SetCheck(1);
        Button(dlg, CDepthMergeDlg::IDC_NOT_ALIGN)->SetCheck(0);
        Button(dlg, CDepthMergeDlg::IDC_SOFT)->SetCheck(0);
        Button(dlg, CDepthMergeDlg::IDC_COARSE)->SetCheck(1);
        dlg.GetAction(CDepthMergeDlg::ID_EXECUTE)->trigger();
    });
    ASSERT_TRUE(seen);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Read("Align"), 1);
    EXPECT_EQ(Read("Image Status"), 1);
    EXPECT_TRUE(merge.GetMergedImage().IsCreated());
    EXPECT_TRUE(merge.GetHeightMap().IsCreated());
    EXPECT_TRUE(m_boxes.Questions().empty());
}

TEST_F(DepthMergeDialog, WithoutTheAlignChoiceDoNotAlignIsFixedAndWritten)
{
    // Align is stored as 1 while its enabling value is 0: the dialog must show the other button,
    // and Execute must overwrite the stored 1 with 0.
    Write({{"Align Enable", 0}, {"Align", 1}, {"Image Status", 1}});
    CDepthMerge merge;
    Add(merge, {"a", "b", "c"});
    const int result = ExecuteWith(merge, [&](CDepthMergeDlg& dlg) {
        EXPECT_EQ(Button(dlg, CDepthMergeDlg::IDC_NOT_ALIGN)->GetCheck(), 1);
        EXPECT_EQ(Button(dlg, CDepthMergeDlg::IDC_ALIGN)->GetCheck(), 0);
        EXPECT_FALSE(Button(dlg, CDepthMergeDlg::IDC_ALIGN)->isEnabled());
        EXPECT_FALSE(Button(dlg, CDepthMergeDlg::IDC_NOT_ALIGN)->isEnabled());
        EXPECT_EQ(Button(dlg, CDepthMergeDlg::IDC_COARSE)->GetCheck(), 1);
        dlg.GetAction(CDepthMergeDlg::ID_EXECUTE)->trigger();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Read("Align"), 0);
    EXPECT_EQ(Read("Image Status"), 1);
}

TEST_F(DepthMergeDialog, DeletingDownToTwoRecordsRefusesTheMerge)
{
    CDepthMerge merge;
    Add(merge, {"a", "b", "c"});
    const int result = ExecuteWith(merge, [&](CDepthMergeDlg& dlg) {
        dlg.SelectThumbnail(1);
        // The toolbar refreshes its enabled states on idle, and no idle pass happens while this
        // callback holds the loop, so one is sent by hand after the selection.
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        EXPECT_TRUE(dlg.GetAction(CDepthMergeDlg::ID_DELETE)->isEnabled());
        dlg.GetAction(CDepthMergeDlg::ID_DELETE)->trigger();
        EXPECT_EQ(dlg.GetThumbnailCount(), 2);
        dlg.GetAction(CDepthMergeDlg::ID_EXECUTE)->trigger();
    });
    // The refusal also has to end the dialog, otherwise the one-second timer reports a failure.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{"Input more than 3 images"});
    ASSERT_EQ(merge.GetImageInfo().GetSize(), 2);
    EXPECT_EQ(merge.GetImageInfo()[0].m_strLabel, "a");
    EXPECT_EQ(merge.GetImageInfo()[1].m_strLabel, "c");
    EXPECT_FALSE(merge.GetMergedImage().IsCreated());
}

TEST_F(DepthMergeDialog, DeletingAThumbnailOfASharedLabelRemovesTheFirstRecordOfIt)
{
    CDepthMerge merge;
    Add(merge, {"same", "other", "same", "last"});
    ExecuteWith(merge, [&](CDepthMergeDlg& dlg) {
        // Thumbnail 2 is the second "same", with height 2, yet the record removed is the one of
        // height 0, because the deletion goes by label. What remains is "other" 1, "same" 2,
        // "last" 3, hence the height check at index 1.
        dlg.SelectThumbnail(2);
        dlg.SendMessage(WM_KICKIDLE, 0, 0);
        dlg.GetAction(CDepthMergeDlg::ID_DELETE)->trigger();
        ASSERT_EQ(merge.GetImageInfo().GetSize(), 3);
        EXPECT_EQ(merge.GetImageInfo()[0].m_strLabel, "other");
        EXPECT_FLOAT_EQ(merge.GetImageInfo()[1].m_fHeight, 2.0f);
        // Exit asks before leaving, so the answer must be queued before the action is triggered.
        m_boxes.Answer({IDYES});
        dlg.GetAction(CDepthMergeDlg::ID_EXIT)->trigger();
    });
}

TEST_F(DepthMergeDialog, LeavingAsksAndOnYesTakesEveryRecord)
{
    struct Case
    {
        const char* name;
        bool escape;
    };
    for (const Case& c : {Case{"Exit", false}, Case{"Cancel", true}}) {
        CDepthMerge merge;
        Add(merge, {"a", "b", "c"});
        // The boxes belong to the fixture and serve both cases; without clearing, the second case
        // would see four questions instead of two.
        m_boxes.ClearQuestions();
        const int result = ExecuteWith(merge, [&](CDepthMergeDlg& dlg) {
            // The first pass of the loop gets No and the second Yes, one question per attempt.
            m_boxes.Answer({IDNO, IDYES});
            for (int i = 0; i < 2; ++i) {
                if (c.escape)
                    dlg.OnCancel();
                else
                    dlg.GetAction(CDepthMergeDlg::ID_EXIT)->trigger();
                // No keeps the dialog and the records.
                if (i == 0) {
                    EXPECT_TRUE(dlg.IsModal()) << c.name;
                    EXPECT_EQ(merge.GetImageInfo().GetSize(), 3) << c.name;
                }
            }
            // The callback is still running inside the dialog's loop, so the controls can be read
            // even though the Yes has already ended the dialog.
            EXPECT_EQ(dlg.GetThumbnailCount(), 0) << c.name;
            EXPECT_FALSE(dlg.GetAction(CDepthMergeDlg::ID_DELETE_ALL)->isEnabled()) << c.name;
        });
        EXPECT_EQ(result, 0) << c.name;
        EXPECT_EQ(merge.GetImageInfo().GetSize(), 0) << c.name;
        EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>(2, "Are you sure to cancel?")) << c.name;
    }
}

TEST_F(DepthMergeDialog, DeleteAllTakesEveryRecordAndTheMergeIsRefused)
{
    CDepthMerge merge;
    Add(merge, {"a", "b", "c", "d"});
    const int result = ExecuteWith(merge, [&](CDepthMergeDlg& dlg) {
        dlg.GetAction(CDepthMergeDlg::ID_DELETE_ALL)->trigger();
        EXPECT_EQ(merge.GetImageInfo().GetSize(), 0);
        dlg.GetAction(CDepthMergeDlg::ID_EXECUTE)->trigger();
    });
    EXPECT_EQ(result, 0);
    // The refusal is the sole message: deleting all records asks nothing.
    EXPECT_EQ(m_boxes.Questions(), std::vector<std::string>{"Input more than 3 images"});
}

} // namespace
