// The zoom and navigator panes bind themselves, on every update, to the image window active at that
// moment, and take the program's settings when they are made.

#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>

#include "ImageTestScene.h"

#include <quendalimage/CGVLChildFrameWnd.h>

#include <gtest/gtest.h>

namespace {

using ZoomNavigator = ImageTestScene;

// The grey value at the middle of the zoom pane's cut-out; -1 without one.
int PatchCentre(const CGVLZoomWnd& zoom)
{
    const CLQImage& patch = zoom.GetPatch();
    // An unbound pane has an empty cut-out, so GetAt must not be reached then.
    if (patch.Width() < 1 || patch.Height() < 1)
        return -1;
    return patch.GetAt(patch.Width() / 2, patch.Height() / 2)[0];
}

template <class Pane> void Show(Pane& pane, CWnd* parent)
{
    // ASSERT_TRUE returns without a value on failure, so this helper has to be void.
    ASSERT_TRUE(pane.Create(parent));
    pane.MoveWindow(0, 0, 200, 160, TRUE);
    pane.ShowWindow(SW_SHOW);
}

TEST_F(ZoomNavigator, BothFollowTheActiveImageWindowWithoutBeingRebound)
{
    // One view per frame, set before the frames are created; the scene's TearDown puts the old
    // size back.
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    // A dark disk in the middle of the first image, none in the second.
    const std::string disk = WritePlate("disk.png", 320, 240, 160, 120, 50);
    // Radius 0 about a point outside the picture: the squared distance is at least 20000, so no
    // pixel passes the disk test and all are 210.
    const std::string plain = WritePlate("plain.png", 320, 240, -100, -100, 0);
    CGVLChildFrameWnd* first = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    CGVLChildFrameWnd* second = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_TRUE(first && second);
    CGVLImageWnd* dark = first->GetContainer().GetActiveImageWnd();
    CGVLImageWnd* bright = second->GetContainer().GetActiveImageWnd();
    ASSERT_TRUE(dark->Open(disk.c_str()));
    ASSERT_TRUE(bright->Open(plain.c_str()));

    CGVLZoomWnd zoom;
    CGVLNavigatorWnd navigator;
    Show(zoom, m_frame.get());
    Show(navigator, m_frame.get());
    // The position (160, 120) used below is the disk's centre, so the first image gives 40 there
    // and the second 210. Going back to the first image at the end shows that a binding is
    // replaced each time, not just set once.
    const struct
    {
        CGVLChildFrameWnd* active;
        CGVLImageWnd* window;
        int centre;
    } steps[] = {{first, dark, 40}, {second, bright, 210}, {first, dark, 40}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.centre);
        // Only the current container changes here; neither pane is told, so each has to look up
        // the active window during its own update.
        CGVLImageWndContainer::SetCurrentContainer(&s.active->GetContainer());
        ASSERT_EQ(GetGVLActiveImageWnd(), s.window);
        zoom.UpdatePosition(CPoint(160, 120));
        EXPECT_EQ(zoom.GetDisplayWnd(), s.window);
        EXPECT_EQ(PatchCentre(zoom), s.centre);
        navigator.UpdateImage(1);
        EXPECT_EQ(navigator.GetDisplayWnd(), s.window);
        EXPECT_GT(navigator.GetThumbnail().Width(), 0);
    }

    // No active image window: both unbound, the zoom pane keeps nothing to draw.
    CGVLImageWndContainer::SetCurrentContainer(nullptr);
    ASSERT_EQ(GetGVLActiveImageWnd(), nullptr);
    zoom.UpdatePosition(CPoint(160, 120));
    EXPECT_EQ(zoom.GetDisplayWnd(), nullptr);
    // PatchCentre gives -1 only for an empty cut-out, so the grey of the last bound image must be
    // gone.
    EXPECT_EQ(PatchCentre(zoom), -1);
    navigator.UpdateImage(1);
    EXPECT_EQ(navigator.GetDisplayWnd(), nullptr);
    EXPECT_EQ(navigator.GetThumbnail().Width(), 0);
}

TEST_F(ZoomNavigator, ThePanesAreTheProgramsAndTakeItsSettings)
{
    EXPECT_EQ(GetGVLZoomWnd(), nullptr);
    EXPECT_EQ(GetGVLNavigatorWnd(), nullptr);
    // Copies, since the settings are static and would carry the changes below into later tests.
    const CLQZoomProperty savedZoom = CGVLConfig::ZoomProperty;
    const CLQNavigatorProperty savedNavigator = CGVLConfig::NavigatorProperty;
    // Changed before the panes are constructed, so the comparisons below show that the
    // constructors read the current settings.
    CGVLConfig::ZoomProperty.SetZoomIndex(CGVLConfig::ZoomProperty.GetZoomIndex() + 1);
    CGVLConfig::NavigatorProperty.SetBorderColor(RGB(1, 2, 3));
    {
        // The inner scope destroys both panes before the last checks, which expect the global
        // getters to return null again.
        CGVLZoomWnd zoom;
        CGVLNavigatorWnd navigator;
        EXPECT_EQ(GetGVLZoomWnd(), &zoom);
        EXPECT_EQ(GetGVLNavigatorWnd(), &navigator);
        EXPECT_TRUE(zoom.GetProperty() == CGVLConfig::ZoomProperty);
        EXPECT_TRUE(navigator.GetProperty() == CGVLConfig::NavigatorProperty);
    }
    EXPECT_EQ(GetGVLZoomWnd(), nullptr);
    EXPECT_EQ(GetGVLNavigatorWnd(), nullptr);
    // The scene restores only the multi-view size, so these two are put back by hand. The checks
    // above are EXPECTs, which do not leave the test early, so this is reached even when one
    // fails.
    CGVLConfig::ZoomProperty = savedZoom;
    CGVLConfig::NavigatorProperty = savedNavigator;
}

} // namespace
