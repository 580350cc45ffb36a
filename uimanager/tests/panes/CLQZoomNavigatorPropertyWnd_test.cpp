/*
 * Tests a pane that edits its own copies of a zoom and a navigator record. Pane constructs it over
 * two live records, changes the copied zoom list and only then creates the window, so that the
 * list box is filled from the changed copy. Choices alter the copies; Apply carries them to the
 * live records and Reset fetches the live values again.
 */
#include <lquimanager/CLQZoomNavigatorPropertyWnd.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <mfcwnd/CComboBox.h>

#include <gtest/gtest.h>

namespace {

struct Pane : panetest::AppFirst
{
    CLQZoomProperty zoom;
    CLQNavigatorProperty navigator;
    // Built in the constructor body, after the records whose addresses it is given; the base class
    // has made the application before any of them.
    std::unique_ptr<CLQZoomNavigatorPropertyWnd> pane;

    Pane()
    {
        pane = std::make_unique<CLQZoomNavigatorPropertyWnd>(&zoom, &navigator);
        // The record's own list starts at 2; a factor 1 is added to the pane's copy.
        pane->GetZoomProperty().GetZoomScales().InsertAt(0, 1);
        panetest::CreateAlone(*pane);
    }
    ~Pane() { pane->DestroyWindow(); }
    CComboBox* List() { return dynamic_cast<CComboBox*>(pane->GetDlgItem(IDC_LQZOOMNAV_ZOOM_LIST)); }
};

} // namespace

TEST(CLQZoomNavigatorPropertyWnd, TheListShowsEachFactorInPercentWithTheZoomIndexSelected)
{
    Pane p;
    CComboBox* list = p.List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), p.pane->GetZoomProperty().GetZoomScales().GetSize());
    // Percent is a hundred times the factor: the inserted 1 gives 100% at index 0 and the record's
    // first factor, 2, moves to index 1 as 200%.
    const struct
    {
        int index;
        const char* text;
    } cases[] = {{0, "100%"}, {1, "200%"}, {9, "1000%"}};
    for (const auto& c : cases) {
        CString text;
        list->GetLBText(c.index, text);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(list->GetCurSel(), p.zoom.GetZoomIndex());
}

TEST(CLQZoomNavigatorPropertyWnd, EditsChangeTheCopiesUntilApplyAndResetTakesTheLiveValues)
{
    Pane p;
    const int live = p.zoom.GetZoomIndex();
    p.List()->SetCurSel(4);
    // Setting the selection from code sends no CBN_SELCHANGE, so the notification must be sent by
    // hand for the pane to take the choice over.
    panetest::Notify(p.pane.get(), IDC_LQZOOMNAV_ZOOM_LIST, CBN_SELCHANGE);
    EXPECT_EQ(p.pane->GetZoomProperty().GetZoomIndex(), 4);
    EXPECT_EQ(p.zoom.GetZoomIndex(), live);
    EXPECT_TRUE(p.pane->IsModified());
    p.pane->OnPreferenceReset();
    EXPECT_EQ(p.pane->GetZoomProperty().GetZoomIndex(), live);
    EXPECT_EQ(p.List()->GetCurSel(), live);
    EXPECT_FALSE(p.pane->IsModified());

    p.List()->SetCurSel(4);
    panetest::Notify(p.pane.get(), IDC_LQZOOMNAV_ZOOM_LIST, CBN_SELCHANGE);
    p.pane->OnPreferenceApply();
    EXPECT_EQ(p.zoom.GetZoomIndex(), 4);
    EXPECT_FALSE(p.pane->IsModified());
}

TEST(CLQZoomNavigatorPropertyWnd, WithoutLiveRecordsTheControlsStayEmpty)
{
    panetest::AppFirst app;
    CLQZoomNavigatorPropertyWnd pane(nullptr, nullptr);
    panetest::CreateAlone(pane);
    auto* list = dynamic_cast<CComboBox*>(pane.GetDlgItem(IDC_LQZOOMNAV_ZOOM_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), 0);
    // With null records there is nothing to copy to or from, and both calls have to return without
    // touching them.
    pane.OnPreferenceApply();
    pane.OnPreferenceReset();
    pane.DestroyWindow();
}
