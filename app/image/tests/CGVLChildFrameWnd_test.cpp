// The child frame of an image-window group: made by the MDI frame, it opens an image into its window on
// which the engine's probes are placed, refuses to close for the live window or a cancelled question, and
// detaches the zoom and navigator panes when the last image window goes.

#include <quendalimage/CGVLChildFrameWnd.h>

#include "ImageTestScene.h"

#include <quendalimage/CGVLNavigatorWnd.h>
#include <quendalimage/CGVLZoomWnd.h>

#include <gaugeengine/CGEInputObjectCircleProfile.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQGUIDArray.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ChildFrame = ImageTestScene;

TEST_F(ChildFrame, OpensAnImageIntoItsImageWindow)
{
    // A grid of one cell gives the new frame a single image window, which GetActiveImageWnd then
    // returns.
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    const std::string path = WritePlate("plate.png", 320, 240, 160, 120, 50);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(m_frame->MDIGetActive(), child);
    CGVLImageWnd* window = child->GetContainer().GetActiveImageWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->HasImage());
    // A failed Open must leave the window without an image and ready for the next attempt.
    EXPECT_FALSE(window->Open((m_home->Path() / "none.png").string().c_str()));
    EXPECT_FALSE(window->HasImage());

    ASSERT_TRUE(window->Open(path.c_str()));
    EXPECT_TRUE(window->HasImage());
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(window->GetCanvasSize(), LQSize(320, 240));
    // The title is the file name without folder and extension, and the MDI subwindow around the
    // frame shows the same.
    EXPECT_EQ(window->GetTitle(), "plate");
    EXPECT_EQ(child->parentWidget()->windowTitle(), "plate");
    LQ_BGRA8 centre{};
    ASSERT_TRUE(window->GetBufferColor(LQPoint(160, 120), centre));
    EXPECT_EQ(centre.r, 40);

    // The engine's probes are placed on it: three clicks make a circle profile.
    window->AttachInputManager();
    // The input manager is one shared object; attaching binds it to this window and makes it the
    // one that receives the mouse.
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    EXPECT_EQ(window->GetInputManager(), &inputs);
    EXPECT_EQ(inputs.GetDisplayWnd(), window);
    EXPECT_EQ(window->GetActiveGraphicManager(), &inputs);
    // At 500 x 400 and scale 1 the 320 x 240 image fits, so the points clicked below lie inside
    // the window.
    child->MoveWindow(0, 0, 500, 400);
    window->SetScale(1.0F);
    ASSERT_NE(inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE)), nullptr);
    // The window's own mouse messages, as the window procedure gets them.
    for (const LQPoint at : {LQPoint(110, 120), LQPoint(210, 120), LQPoint(195, 120)}) {
        // Messages carry client coordinates, so each image point is mapped first and then cut to
        // the whole numbers that MAKELPARAM packs.
        const LQPoint client = window->MapToWindow(at);
        const LPARAM where = MAKELPARAM(static_cast<int>(client.X), static_cast<int>(client.Y));
        // The move comes before the press, as with a real mouse.
        window->SendMessage(WM_MOUSEMOVE, 0, where);
        window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
        window->SendMessage(WM_LBUTTONUP, 0, where);
    }
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    auto* probe = dynamic_cast<CGEInputObjectCircleProfile*>(inputs.GetObject(0));
    ASSERT_NE(probe, nullptr);
    // The first two clicks lie 50 pixels either side of (160, 120), the third 35 pixels from it;
    // together they complete the profile.
    EXPECT_EQ(probe->IsFinished(), 1);
    window->DetachInputManager();
    // Detaching empties the shared manager and unbinds it, so no probe leaks into the next test.
    EXPECT_EQ(inputs.GetObjectCount(0), 0);
    EXPECT_EQ(inputs.GetDisplayWnd(), nullptr);
}

TEST_F(ChildFrame, ClosingAsksItsContainerAndRefusesTheLiveWindow)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    CGVLZoomWnd zoom;
    CGVLNavigatorWnd navigator;
    CGVLChildFrameWnd* first = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    CGVLChildFrameWnd* second = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_TRUE(first && second);
    CGVLImageWnd* window = second->GetContainer().GetActiveImageWnd();
    zoom.SetDisplayWnd(window);
    navigator.SetDisplayWnd(window);
    // Compared with the live colour further down: the tab colour follows the live state of the
    // container.
    EXPECT_EQ(second->SendMessage(CGVLChildFrameWnd::kGetTabColorMessage), CGVLChildFrameWnd::kTabColor);

    // The live window's frame stays, also without a question.
    window->SetVideoWindow(TRUE);
    // Two separate marks are set, one on the window and one on its container, and both are taken
    // back below before the close is tried again.
    second->GetContainer().SetLiveWindow(TRUE);
    EXPECT_EQ(window->GetPathName(), "Live Image");
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), window);
    EXPECT_EQ(second->SendMessage(CGVLChildFrameWnd::kGetTabColorMessage), CGVLChildFrameWnd::kLiveTabColor);
    second->SendMessage(WM_CLOSE);
    // Both frames are still there, so WM_CLOSE had no effect on the live one.
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    window->SetVideoWindow(FALSE);
    second->GetContainer().SetLiveWindow(FALSE);
    EXPECT_EQ(CGVLImageWnd::GetVideoWnd(), nullptr);

    // A cancelled question keeps it; No closes it.
    CLQImage image;
    image.Create(LQCM_GRAY8, 8, 8, 1);
    window->SetImage(image);
    window->SetPathName("kept.png");
    // The modified flag is what makes closing ask; its path name is set first.
    window->SetModified(1);
    m_boxes->Answer({IDCANCEL});
    second->SendMessage(WM_CLOSE);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    // One question in total: the refused close of the live window asked nothing.
    EXPECT_EQ(m_boxes->Questions().size(), 1u);
    // Both panes move to the first frame's window, so the second frame can go without taking their
    // window with it.
    zoom.SetDisplayWnd(first->GetContainer().GetActiveImageWnd());
    navigator.SetDisplayWnd(first->GetContainer().GetActiveImageWnd());
    m_boxes->Answer({IDNO});
    second->SendMessage(WM_CLOSE);
    // The closed frame is deleted through a deferred event, which has to be delivered by hand here
    // because no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    EXPECT_EQ(m_frame->GetMDIClient()->subWindowList().size(), 1);
    // Another image window remains: the panes stay bound.
    EXPECT_NE(zoom.GetDisplayWnd(), nullptr);

    // The tab's close button goes through the same question.
    first->parentWidget()->close();
    // Handles the ordinary posted events first; processEvents does not deliver deferred deletes,
    // hence the extra call after it.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 0);
    // With the count at zero no image window is left, so both panes must have let go of theirs.
    EXPECT_EQ(zoom.GetDisplayWnd(), nullptr);
    EXPECT_EQ(navigator.GetDisplayWnd(), nullptr);
}

TEST_F(ChildFrame, TabReversesTheSelectedProbes)
{
    CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
    const std::string path = WritePlate("plate.png", 320, 240, 160, 120, 50);
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWnd* window = child->GetContainer().GetActiveImageWnd();
    // Without input objects Tab does nothing.
    child->SendMessage(WM_COMMAND, CGVLChildFrameWnd::kChangeDirectionCommand);
    ASSERT_TRUE(window->Open(path.c_str()));
    window->AttachInputManager();
    child->MoveWindow(0, 0, 500, 400);
    window->SetScale(1.0F);
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    // An edge probe across a line: Tab turns the side it scans from.
    ASSERT_NE(inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_LINE_EDGE_POINT)), nullptr);
    for (const LQPoint at : {LQPoint(140, 100), LQPoint(200, 140)}) {
        const LQPoint client = window->MapToWindow(at);
        const LPARAM where = MAKELPARAM(static_cast<int>(client.X), static_cast<int>(client.Y));
        window->SendMessage(WM_MOUSEMOVE, 0, where);
        window->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, where);
        window->SendMessage(WM_LBUTTONUP, 0, where);
    }
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    CLQGraphicObjectBase* probe = inputs.GetObject(0);
    // The command works on selected probes, so the new one is selected here if placing it did not
    // already do so.
    if (inputs.GetSelectedObjectCount() == 0) {
        CLQGUIDArray ids;
        ids.Add(probe->GetID());
        inputs.SelectObjects(ids);
    }
    ASSERT_EQ(inputs.GetSelectedObjectCount(), 1);
    // Copies the coordinates out as pairs, so that `before` keeps its values while the probe
    // changes.
    const auto points = [probe] {
        std::vector<std::pair<float, float>> all;
        for (INT_PTR i = 0; i < probe->GetPointArray().GetSize(); ++i)
            all.emplace_back(probe->GetPointArray()[i].X, probe->GetPointArray()[i].Y);
        return all;
    };
    const auto before = points();
    child->SendMessage(WM_COMMAND, CGVLChildFrameWnd::kChangeDirectionCommand);
    // One turn must alter the order or place of the points, and the second must bring back exactly
    // the same floats.
    EXPECT_NE(points(), before);
    child->SendMessage(WM_COMMAND, CGVLChildFrameWnd::kChangeDirectionCommand);
    EXPECT_EQ(points(), before);
    // Clears the probe out of the shared manager while the window still exists.
    window->DetachInputManager();
}

} // namespace
