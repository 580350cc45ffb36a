/*
 * Checks how the image selection dialog turns the thumbnails selected by the user into marks on
 * the caller's image array. Each test registers a script, opens the dialog through the shared
 * report manager UI, and reads the array once the call has returned. OK adds marks, while the ways
 * of cancelling leave the array alone.
 */
#include <lquimanager/CLQReportManagerUI.h>
#include <lquimanager/CLQReportSelectSendImageDlg.h>

#include "../common/UIManagerTestSupport.h"

#include <lqreportmanager/CLQImageItem.h>
#include <lquiex/CLQThumbnailCtrl.h>

#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Names count from 1 while indexes count from 0, so index 2 is "Image 3". Each item gets a small
// gray picture of its own.
CArray<CLQImageItem> Images(int count)
{
    CArray<CLQImageItem> images;
    for (int i = 0; i < count; ++i) {
        CLQImageItem item;
        item.m_strName.Format("Image %d", i + 1);
        item.m_Image.Create(LQCM_GRAY8, 16, 12, 1);
        images.Add(item);
    }
    return images;
}

std::vector<int> Flags(const CArray<CLQImageItem>& images)
{
    std::vector<int> flags;
    for (int i = 0; i < images.GetSize(); ++i)
        flags.push_back(images[i].m_bSelected);
    return flags;
}

// Gives null if the open dialog is of another type, and is meaningful only inside a running
// script.
CLQThumbnailCtrl* Thumbs()
{
    auto* d = dynamic_cast<CLQReportSelectSendImageDlg*>(uimtest::ModalDialog());
    return d ? d->GetThumbnailCtrl() : nullptr;
}

// In the first row nothing is touched, yet entry 0 ends up marked, so the dialog opens with its
// first entry selected. In the third row entry 0 is deselected but keeps its earlier mark, and the
// result is {1, 0, 1, 0}: OK sets marks and never clears one.
TEST(CLQReportSelectSendImageDlg, OkMarksTheSelectedEntriesAndKeepsEarlierMarks)
{
    lqtest::TestApp();
    const struct
    {
        std::vector<int> select; // empty: the selection as opened
        std::vector<int> preset;
        std::vector<int> flags;
    } cases[] = {{{}, {0, 0, 0, 0}, {1, 0, 0, 0}},
                 {{1, 3}, {0, 0, 0, 0}, {0, 1, 0, 1}},
                 {{2}, {1, 0, 0, 0}, {1, 0, 1, 0}}};
    for (const auto& c : cases) {
        CArray<CLQImageItem> images = Images(4);
        for (int i = 0; i < 4; ++i)
            images[i].m_bSelected = c.preset[size_t(i)];
        int shown = 0;
        uimtest::WhenModal([&] {
            CLQThumbnailCtrl* thumbs = Thumbs();
            ASSERT_NE(thumbs, nullptr);
            shown = thumbs->GetItemCount();
            if (!c.select.empty()) {
                // Drops the selection made on opening, which would otherwise be marked along with
                // the chosen entries.
                thumbs->SetSelected(0, 0);
                for (int i : c.select)
                    thumbs->SetSelected(i, 1);
            }
            uimtest::Click(uimtest::ModalDialog(), IDOK);
        });
        EXPECT_EQ(LQF_GetReportManagerUI().ShowSendImageSelect(nullptr, &images), IDOK);
        EXPECT_EQ(shown, 4);
        EXPECT_EQ(Flags(images), c.flags);
    }
}

TEST(CLQReportSelectSendImageDlg, EscapeAndTheCloseBoxMarkNothing)
{
    lqtest::TestApp();
    for (bool escape : {true, false}) {
        CArray<CLQImageItem> images = Images(3);
        uimtest::WhenModal([escape] {
            CDialog* d = uimtest::ModalDialog();
            // Something beyond the opening selection is selected first, so unchanged flags prove
            // that cancelling discards it.
            Thumbs()->SetSelected(2, 1);
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(d, &key);
            } else {
                d->close();
            }
        });
        EXPECT_EQ(LQF_GetReportManagerUI().ShowSendImageSelect(nullptr, &images), IDCANCEL) << escape;
        EXPECT_EQ(Flags(images), (std::vector<int>{0, 0, 0})) << escape;
    }
}

TEST(CLQReportSelectSendImageDlg, AnEmptyListShowsNothingAndMarksNothing)
{
    lqtest::TestApp();
    CArray<CLQImageItem> images;
    int shown = -1;
    uimtest::WhenModal([&] {
        shown = Thumbs()->GetItemCount();
        uimtest::Click(uimtest::ModalDialog(), IDOK);
    });
    EXPECT_EQ(LQF_GetReportManagerUI().ShowSendImageSelect(nullptr, &images), IDOK);
    EXPECT_EQ(shown, 0);
    uimtest::WhenModal([] { uimtest::Click(uimtest::ModalDialog(), IDOK); });
    // A null array is accepted like an empty one: the dialog still opens and OK still ends it.
    EXPECT_EQ(LQF_GetReportManagerUI().ShowSendImageSelect(nullptr, nullptr), IDOK);
}

} // namespace
