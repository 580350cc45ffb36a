// The frame's close sequence (every save question first, a Cancel releases nothing), its command filter
// while an image window works on reticles or calibration marks, its timers and its placement.

#include <quendalframe/CGVLMainFrameWnd.h>

#include "FrameTestScene.h"

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>

#include <quendalsettings/CGVLConfig.h>

#include <lquiex/LQMessageBox.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CCmdUI.h>

#include <win32/WindowPlacement.h>

#include <QCoreApplication>
#include <QScreen>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A top-level window that counts the partner program's quit signal.
class PartnerWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // RegisterWindowMessageA gives the same id for the same text, so the string is all this
        // window needs to share with the sender. The id is only known at run time and therefore
        // cannot be a case label.
        if (message == RegisterWindowMessageA("Tolvan Storage Quit"))
            ++quits;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int quits = 0;
};

// A started MES module whose start and end are steps.
class StepMESLink : public CGVLMESLink
{
public:
    // Keeps a reference to the fixture's step list, so the list must outlive the link. TearDown
    // drops the frame and the services before the fixture's members are destroyed.
    explicit StepMESLink(std::vector<std::string>& steps) : m_steps(steps) {}
    Answer Start() override
    {
        m_steps.push_back("MES start");
        return kStarted;
    }
    void OfferMessage(const MSG&) override {}
    void End() override { m_steps.push_back("MES end"); }

private:
    std::vector<std::string>& m_steps;
};

// Fixture whose services write their names into one shared list, m_steps, so a test can check both
// that a step ran and its place in the order. The services are set in SetUp because MakeFrame
// already uses them: making the navigator and starting the MES link happen while the frame loads.
class Closing : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        CGVLMainFrameServices s;
        s.stopStageMonitor = [this] { m_steps.push_back("stage monitor"); };
        s.closeFootSwitch = [this] { m_steps.push_back("foot switch"); };
        s.createNavigatorDlg = [this] {
            auto* dialog = new CWnd;
            // Shown somewhere else: the frame places and hides it.
            dialog->Create(nullptr, "navigator", WS_POPUP | WS_VISIBLE, RECT{50, 60, 100, 100}, nullptr, 0);
            m_steps.push_back("navigator made");
            return dialog;
        };
        s.releaseStageUI = [this] { m_steps.push_back("stage UI"); };
        s.mesLink = std::make_shared<StepMESLink>(m_steps);
        CGVLMainFrameWnd::SetServices(s);
        // After the application exists (SetUp of the scene).
        m_partner = std::make_unique<PartnerWnd>();
        ASSERT_TRUE(m_partner->Create(nullptr, "partner", WS_VISIBLE, RECT{0, 0, 20, 20}, nullptr, 0));
    }
    // A child frame whose image window holds a modified image.
    CGVLChildFrameWnd* ModifiedImageFrame(CGVLMainFrameWnd& frame)
    {
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
        EXPECT_NE(child, nullptr);
        // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in one that returns
        // a value, so a null child or window is carried through by hand. Callers may get null
        // back.
        CGVLImageWnd* window = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        EXPECT_NE(window, nullptr);
        if (!window)
            return child;
        CLQImage image;
        image.Create(LQCM_GRAY8, 16, 12, 1);
        window->SetImage(image);
        window->SetPathName((m_home->Path() / "plate.png").string().c_str());
        // Marked as modified last, so nothing the image or path calls do to the mark can undo it.
        window->SetModified(1);
        return child;
    }
    bool LayoutsStored() const
    {
        // A missing key counts as not stored: the value is read only when the key opens, and its
        // default of 0 fails the comparison.
        CLQRegistry reg;
        return reg.OpenKey(CLQRegistry::HKeyCurrentUser, m_root + "\\UI_SETTING") &&
               reg.GetValue("PANE_LAYOUT_VERSION_1.4", nullptr, 0) > 0;
    }

    std::vector<std::string> m_steps;
    std::unique_ptr<PartnerWnd> m_partner;
};

// The Cancel comes at the second and last question, after a No. A close that released things
// window by window, or straight after the first answer, would therefore leave a step, a missing
// container or a quit signal behind.
TEST_F(Closing, ACancelledSaveQuestionReleasesNothing)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    ModifiedImageFrame(frame);
    ModifiedImageFrame(frame);
    ASSERT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    // Loading the frame has already recorded its own steps; without this the empty check below
    // would fail.
    m_steps.clear();
    m_boxes->Answer({IDNO, IDCANCEL});
    frame.SendMessage(WM_CLOSE);
    // Runs events posted during the close, so a delayed destruction would show up in the checks
    // too.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes->Questions().size(), 2u);
    EXPECT_TRUE(m_steps.empty());
    EXPECT_NE(frame.GetSafeHwnd(), nullptr);
    EXPECT_NE(frame.m_pNavigatorDlg, nullptr);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 2);
    EXPECT_FALSE(LayoutsStored());
    EXPECT_EQ(m_partner->quits, 0);
}

TEST_F(Closing, AfterTheQuestionsTheStepsRunWithoutAskingAgain)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    EXPECT_EQ(m_steps, (std::vector<std::string>{"navigator made", "MES start"}));
    // Made once, hidden in the top left corner at its bitmap's size.
    ASSERT_NE(frame.m_pNavigatorDlg, nullptr);
    // The dialog was created at (50, 60) with a size of 50 by 40, so this geometry can only come
    // from the frame moving and resizing it.
    EXPECT_EQ(frame.m_pNavigatorDlg->geometry(), QRect(0, 0, 294, 240));
    EXPECT_FALSE(frame.m_pNavigatorDlg->IsWindowVisible());
    ModifiedImageFrame(frame);
    ModifiedImageFrame(frame);
    // The live window is asked nothing; its zoom becomes the default zoom.
    CGVLImageWnd* live = ModifiedImageFrame(frame)->GetContainer().GetActiveImageWnd();
    live->SetVideoWindow(TRUE);
    live->SetModified(1);
    live->SetScale(2.5F);
    // The display property is shared by the whole process and the close overwrites it, so the old
    // zoom is kept and put back at the end for later tests.
    const float savedZoom = CGVLConfig::DisplayProperty.GetZoomScale();
    m_steps.clear();
    // Three windows are modified but only two answers are given: the live one must not use one up.
    m_boxes->Answer({IDNO, IDNO});
    frame.SendMessage(WM_CLOSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes->Questions().size(), 2u);
    EXPECT_NE(m_boxes->Questions().front().find("plate?"), std::string::npos) << m_boxes->Questions().front();
    EXPECT_EQ(m_steps, (std::vector<std::string>{"stage monitor", "foot switch", "stage UI", "MES end"}));
    // The close destroys the window, while the C++ object still belongs to m_frame. Reading its
    // members here is therefore valid.
    EXPECT_EQ(frame.m_pNavigatorDlg, nullptr);
    EXPECT_EQ(CGVLImageWndContainer::GetContainerCount(), 0);
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 0);
    EXPECT_TRUE(LayoutsStored());
    EXPECT_EQ(m_partner->quits, 1);
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_FLOAT_EQ(CGVLConfig::DisplayProperty.GetZoomScale(), 2.5F);
    CGVLConfig::DisplayProperty.SetZoomScale(savedZoom);
}

TEST_F(Closing, NoToAllEndsTheQuestionsForEveryGrid)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    ModifiedImageFrame(frame);
    // The last grid (asked first) holds two images, so its question offers "N&o to All".
    const CSize savedSize = CGVLConfig::MultiViewProperty.m_size;
    // The grid size is read when a container is made, so it is widened for this one frame only and
    // restored before any assertion can leave the test.
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 1);
    CGVLChildFrameWnd* two = ModifiedImageFrame(frame);
    CGVLConfig::MultiViewProperty.m_size = savedSize;
    ASSERT_NE(two, nullptr);
    CGVLImageWnd* second = two->GetContainer().GetAt(1);
    ASSERT_NE(second, nullptr);
    CLQImage image;
    image.Create(LQCM_GRAY8, 8, 6, 1);
    second->SetImage(image);
    second->SetModified(1);
    // The Cancel is a trap: if the other grid were asked after all, it would take this answer, the
    // close would stop and the frame would keep its handle.
    m_boxes->Answer({LQID_NOALL, IDCANCEL});
    frame.SendMessage(WM_CLOSE);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_boxes->Questions().size(), 1u) << "the other grid is not asked";
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
}

TEST_F(Closing, CalibrationWorkLeavesOnlyTheHandAndZoomCommands)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    // Empty handlers make each command deliverable. Without them a zero from OnCmdMsg could mean a
    // missing handler instead of the filter.
    for (UINT id : {1230u, 1231u, 1233u, 1234u, 1232u, 1365u})
        frame.OnCommand(id, CN_COMMAND, [] {});
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWnd* window = child->GetContainer().GetActiveImageWnd();
    ASSERT_EQ(GetActiveImageWnd(), window);
    // VK_F1 + 3 is VK_F4, which together with WM_SYSKEYDOWN makes Alt+F4.
    MSG altF4{frame.GetSafeHwnd(), WM_SYSKEYDOWN, VK_F1 + 3, 0};
    struct
    {
        int kind;
        // Whether commands outside the hand and zoom group, and Alt+F4, still get through.
        bool others;
    } const cases[] = {{CGVLImageWnd::kKindAnnotation, true},
                       {CGVLImageWnd::kKindReticle, false},
                       {CGVLImageWnd::kKindCalibration, false}};
    for (const auto& c : cases) {
        window->SetMode(c.kind, CGVLImageWnd::kModeSelect);
        for (UINT id : {1230u, 1231u, 1233u, 1234u})
            EXPECT_TRUE(frame.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
        for (UINT id : {1232u, 1365u})
            EXPECT_EQ(frame.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr) != 0, c.others) << id;
        // A nonzero result means the message was consumed and is not dispatched. The expectation
        // is inverted for that reason: where other commands pass, Alt+F4 must pass untouched.
        EXPECT_EQ(frame.PreTranslateMessage(&altF4) != 0, !c.others) << c.kind;
    }
    // The loop ends in calibration work; the window leaves it before TearDown destroys the frame.
    window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
}

TEST_F(Closing, TheTimersBringBackTheLiveFrameAndTheFocusPane)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    CGVLChildFrameWnd* liveFrame = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    CGVLChildFrameWnd* still = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    ASSERT_TRUE(liveFrame && still);
    liveFrame->GetContainer().GetActiveImageWnd()->SetVideoWindow(TRUE);
    // The frame made last is the active one, so the live frame really has to be brought back by
    // the timer.
    ASSERT_EQ(frame.MDIGetActive(), still);
    // Sending WM_TIMER with the timer's id runs the handler at once, with no waiting for the real
    // interval.
    frame.SendMessage(WM_TIMER, CGVLMainFrameWnd::kCaptureTimer);
    EXPECT_EQ(frame.MDIGetActive(), liveFrame);
    liveFrame->GetContainer().GetActiveImageWnd()->SetVideoWindow(FALSE);

    frame.m_wndFocusIndicator.m_bPause = TRUE;
    frame.SendMessage(WM_TIMER, CGVLMainFrameWnd::kFocusIndicatorTimer);
    EXPECT_FALSE(frame.m_wndFocusIndicator.m_bPause);
    frame.ShowFrameRate("25 fps");
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(1), "25 fps");
}

TEST_F(Closing, TheVideoWindowsRateAndTriggerReachTheFrame)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    int captures = 0;
    frame.OnCommand(CGVLMainFrameWnd::kCaptureCommand, CN_COMMAND, [&captures] { ++captures; });
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWnd* live = child->GetContainer().GetActiveImageWnd();
    live->SetVideoWindow(TRUE);

    // The one-second tick of the video window: no frames were drawn since the last one.
    live->SendMessage(WM_TIMER, CGVLImageWnd::kFrameRateTimer);
    EXPECT_EQ(frame.GetStatusBar().GetPaneText(1), "0 fps");
    // SendMessage returns only after the message is handled, so the capture count can be checked
    // on the next line.
    live->SendMessage(CGVLImageWnd::kExtTriggerMessage);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(CGVLImageWnd::Services().mainFrame(), &frame);
    EXPECT_EQ(CGVLImageWnd::Services().frameLock(), &frame.m_csFrame);
    live->SetVideoWindow(FALSE);

    // Once the frame is gone the image windows call nothing of it.
    m_frame.reset();
    // An empty hook tests as false. The local frame reference is dangling from here on, so only
    // the static services may be looked at.
    EXPECT_FALSE(CGVLImageWnd::Services().showFrameRate);
    EXPECT_FALSE(CGVLImageWnd::Services().capture);
}

TEST_F(Closing, TheReadOutNamesTheStagesUnit)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    const struct
    {
        LQCalibrationUnit unit;
        const char* caption;
    } cases[] = {{LQCU_MM, "Unit : mm"}, {LQCU_UM, "Unit : um"}, {LQCU_INCH, "Unit : inch"}};
    for (const auto& c : cases) {
        frame.m_wndDRO.UpdateUnit(c.unit);
        EXPECT_EQ(frame.m_wndDRO.GetUnitCaption(), c.caption) << c.unit;
    }
}

TEST_F(Closing, TheStoredPlacementDecidesHowTheFrameComesUp)
{
    // Nothing stored: maximised, and centred on the screen when restored.
    {
        CGVLMainFrameWnd& frame = MakeFrame();
        EXPECT_TRUE(frame.isMaximized());
        const QRect area = frame.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(frame.normalGeometry()));
        // QRect::center() works in whole pixels, so odd sizes can shift each coordinate by one.
        // The limit of 2 allows one pixel across plus one down.
        EXPECT_LE((frame.normalGeometry().center() - area.center()).manhattanLength(), 2);
    }
    // The second pass starts from the normal placement stored by the first, so its maximised state
    // has to come from ShowWindow and the save.
    for (const int show : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED}) {
        {
            CGVLMainFrameWnd& frame = MakeFrame();
            frame.ShowWindow(show);
            QCoreApplication::processEvents();
            frame.SaveLayouts();
        }
        // MakeFrame destroys the previous frame and loads a new one against the same temporary
        // registry, which is how the saved placement is read back.
        EXPECT_EQ(MakeFrame().isMaximized(), show == SW_SHOWMAXIMIZED) << show;
    }
}

// The panes reach the frame through its hooks while it lives, and nothing once it is gone.
TEST_F(Closing, ThePanesReachTheFrameWhileItLives)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    const CLQGUID tool(GUID{0x79D07ED0, 0x0C72, 0x4545, {0xB2, 0x0B, 0x65, 0x79, 0x2E, 0x64, 0x57, 0x38}});
    // Calls go through the static links, as a pane would make them, and the effect is then read
    // from the frame itself.
    CGVLPaneLinks::InputToolArmed(tool);
    EXPECT_TRUE(frame.m_guidLastInputTool == tool);
    CGVLPaneLinks::ShowPane(CGVLMainFrameWnd::kPartProgramStatusPane);
    const LQUiDockingPane* status = frame.GetPaneManager().FindPane(CGVLMainFrameWnd::kPartProgramStatusPane);
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->IsClosed());
    CGVLPaneLinks::ClosePartProgramStatus();
    EXPECT_TRUE(status->IsClosed());
    m_frame.reset();
    // Checks the hook instead of calling it, since the frame it would reach has been destroyed.
    EXPECT_FALSE(CGVLPaneLinks::Hooks().inputToolArmed);
}

} // namespace
