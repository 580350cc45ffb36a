// The image window's mode pair and mouse routing (real managers: annotations, the engine's inputs,
// reticles, calibration marks), the right button, the annotation edit operations, and the focus
// indicator's area of interest.

#include <quendalimage/CGVLImageWnd.h>

#include "ImageTestScene.h"

#include <quendalimage/CGVLFullScreenDlg.h>

#include <quendalnavigator/CGVLFocusBox.h>
#include <quendalnavigator/CGVLFocusBoxManager.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectManager.h>

#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lqdisplay/LQGraphicObjectManagerState.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CButton.h>

#include <mfcwnd/CDialog.h>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

class ImageWnd : public ImageTestScene
{
protected:
    void SetUp() override
    {
        ImageTestScene::SetUp();
        CGVLConfig::MultiViewProperty.m_size = CSize(1, 1);
        m_child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(m_child, nullptr);
        m_child->MoveWindow(0, 0, 600, 500);
        m_window = m_child->GetContainer().GetActiveImageWnd();
        ASSERT_NE(m_window, nullptr);
        CLQImage image;
        image.Create(LQCM_GRAY8, 200, 150, 1);
        ASSERT_TRUE(m_window->SetImage(image));
        m_window->SetScale(1.0F);
        m_window->AttachInputManager();
        m_window->CreateReticleManager();
    }
    void TearDown() override
    {
        CGVLImageWnd::SetServices({});
        if (m_window)
            m_window->DetachInputManager();
        ImageTestScene::TearDown();
    }
    // A window message at an image point, as the window procedure gets it.
    void Mouse(UINT message, LQPoint at, WPARAM flags = 0)
    {
        const LQPoint client = m_window->MapToWindow(at);
        m_window->SendMessage(message, flags,
                              MAKELPARAM(static_cast<int>(client.X), static_cast<int>(client.Y)));
    }
    void Click(LQPoint at)
    {
        Mouse(WM_MOUSEMOVE, at);
        Mouse(WM_LBUTTONDOWN, at, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, at);
    }
    CLQGraphicObjectManager* Annotations() const { return m_window->GetAnnotationManager(); }
    // One line annotation from (40, 40) to (120, 100), not selected; (80, 70) is on it.
    CLQGraphicObjectBase* AddLine()
    {
        m_window->StartAnnotationShape(CLQGUID(LQGUID_GRAPHIC_LINE));
        Click(LQPoint(40, 40));
        Click(LQPoint(120, 100));
        m_window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
        Annotations()->UnSelectObjects();
        return Annotations()->GetObjectCount(1) == 1 ? Annotations()->GetObject(0) : nullptr;
    }

    CGVLChildFrameWnd* m_child = nullptr;
    CGVLImageWnd* m_window = nullptr;
};

TEST_F(ImageWnd, StartsSelectingAnnotationsWithItsManagersInPlace)
{
    EXPECT_EQ(m_window->GetKind(), CGVLImageWnd::kKindAnnotation);
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeSelect);
    EXPECT_EQ(static_cast<int>(m_window->GetActionMode()), 4);
    EXPECT_NE(m_window->GetCalibrationManager(), nullptr);
    ASSERT_NE(m_window->GetReticleManager(), nullptr);
    // The input objects stay above the reticles.
    EXPECT_EQ(m_window->GetGraphicManager(m_window->GetGraphicManagerCount() - 1),
              m_window->GetInputManager());
    EXPECT_EQ(Annotations()->GetMSGReceiveWnd(), m_window);
    EXPECT_FALSE(m_window->GetDisplayProperty().IsAutoSelectGraphicManager());
    // New reticles while the probes have the mouse leave it with them.
    m_window->SetMode(CGVLImageWnd::kKindInput, CGVLImageWnd::kModeSelect);
    ASSERT_EQ(m_window->GetActiveGraphicManager(), m_window->GetInputManager());
    m_window->CreateReticleManager();
    EXPECT_EQ(m_window->GetActiveGraphicManager(), m_window->GetInputManager());
    EXPECT_EQ(m_window->GetGraphicManager(m_window->GetGraphicManagerCount() - 1),
              m_window->GetInputManager());
}

TEST_F(ImageWnd, EachPairGivesItsManagerAndActionMode)
{
    CLQGraphicObjectManager* annotations = Annotations();
    CLQGraphicObjectManager* inputs = m_window->GetInputManager();
    CLQGraphicObjectManager* reticles = m_window->GetReticleManager();
    CLQGraphicObjectManager* marks = m_window->GetCalibrationManager();
    struct
    {
        int kind, mode;
        CLQGraphicObjectManager* active; // null: the one before stays
        int action;                      // -1: the one before stays
        int scroll;
        CLQGraphicObjectManager* editing; // in state 8 afterwards
    } const cases[] = {
        {1, 2, annotations, 3, 0, nullptr}, {1, 3, annotations, 4, 0, annotations},
        {2, 2, inputs, 3, 0, nullptr},      {2, 3, inputs, 4, 0, inputs},
        {3, 3, reticles, 4, 0, reticles},   {4, 2, marks, 3, 0, nullptr},
        {4, 3, marks, 4, 0, marks},         {0, 1, nullptr, 1, 1, nullptr},
        {7, 1, nullptr, 1, 1, nullptr},     {3, 2, nullptr, -1, 0, nullptr},
        {1, 1, nullptr, -1, 0, nullptr},    {0, 3, nullptr, -1, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ", " << c.mode);
        // A pair of no row: only stored. An annotation shape is being drawn.
        m_window->SetMode(9, 9);
        m_window->SetActiveGraphicManager(annotations->GetID());
        m_window->SetActionMode(static_cast<LQDisplayWndActionMode>(2));
        m_window->SetMouseScroll(0);
        ASSERT_NE(annotations->SetCreatingGraphicObjectShape(CLQGUID(LQGUID_GRAPHIC_LINE)), nullptr);

        EXPECT_EQ(m_window->SetMode(c.kind, c.mode), c.kind);
        EXPECT_EQ(m_window->GetKind(), c.kind);
        EXPECT_EQ(m_window->GetMode(), c.mode);
        EXPECT_EQ(m_window->GetActiveGraphicManager(), c.active ? c.active : annotations);
        EXPECT_EQ(static_cast<int>(m_window->GetActionMode()), c.action < 0 ? 2 : c.action);
        EXPECT_EQ(m_window->IsMouseScroll(), c.scroll);
        if (c.editing) {
            EXPECT_EQ(c.editing->GetState(), LQGOM_STATE_SELECT_EDIT);
        }
        // Every listed pair but the reticles' drops the unfinished annotation; the others touch nothing.
        const bool keeps = c.action < 0 || (c.kind == 3 && c.mode == 3) || c.kind == 4;
        EXPECT_EQ(annotations->GetCreatingGraphicObject() != nullptr, keeps);
        annotations->CancelCreatingObject();
    }
}

TEST_F(ImageWnd, TheCurrentPairAgainSwitchesTheToolOff)
{
    ASSERT_NE(AddLine(), nullptr);
    // Selecting: a click on the rectangle's edge selects it.
    Click(LQPoint(80, 70));
    EXPECT_EQ(Annotations()->GetSelectedObjectCount(), 1);
    Annotations()->UnSelectObjects();

    m_window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
    EXPECT_EQ(m_window->GetKind(), CGVLImageWnd::kKindAnnotation);
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeNone);
    EXPECT_EQ(static_cast<int>(m_window->GetActionMode()), 0);
    EXPECT_EQ(Annotations()->GetState(), LQGOM_STATE_NONE);
    Click(LQPoint(80, 70));
    EXPECT_EQ(Annotations()->GetSelectedObjectCount(), 0);

    // Saved and restored: selecting again.
    m_window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
    m_window->SaveMode();
    m_window->SetMode(CGVLImageWnd::kKindView, CGVLImageWnd::kModeHand);
    EXPECT_TRUE(m_window->IsMouseScroll());
    m_window->RestoreMode();
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeSelect);
    EXPECT_FALSE(m_window->IsMouseScroll());
    Click(LQPoint(80, 70));
    EXPECT_EQ(Annotations()->GetSelectedObjectCount(), 1);
}

TEST_F(ImageWnd, ARightClickWhileDrawingDropsTheShapeAndSelectsAgain)
{
    m_window->StartAnnotationShape(CLQGUID(LQGUID_GRAPHIC_LINE));
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeCreate);
    Click(LQPoint(40, 40));
    Mouse(WM_MOUSEMOVE, LQPoint(90, 90));
    Mouse(WM_RBUTTONDOWN, LQPoint(90, 90), MK_RBUTTON);
    Mouse(WM_RBUTTONUP, LQPoint(90, 90));
    EXPECT_EQ(m_window->GetKind(), CGVLImageWnd::kKindAnnotation);
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeSelect);
    EXPECT_EQ(Annotations()->GetCreatingGraphicObject(), nullptr);
    EXPECT_EQ(Annotations()->GetObjectCount(1), 0);

    // An input shape: cancelled, the pane picks its selector, the last tool is armed again.
    int selector = 0;
    CGVLImageWndServices services;
    services.selectSelectorInputTool = [&selector] { ++selector; };
    CGVLImageWnd::SetServices(services);
    m_window->SetMode(CGVLImageWnd::kKindInput, CGVLImageWnd::kModeCreate);
    ASSERT_NE(m_window->GetInputManager()->SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE)),
              nullptr);
    Mouse(WM_RBUTTONDOWN, LQPoint(90, 90), MK_RBUTTON);
    EXPECT_EQ(selector, 1);
    EXPECT_EQ(m_window->GetInputManager()->GetCreatingGraphicObject(), nullptr);
    EXPECT_EQ(m_window->GetKind(), CGVLImageWnd::kKindInput);
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeNone);
}

TEST_F(ImageWnd, AnnotationEditsNeedTheSelectingPair)
{
    ASSERT_NE(AddLine(), nullptr);
    EXPECT_FALSE(m_window->CanCopyAnnotations());
    EXPECT_TRUE(m_window->CanDeleteAllAnnotations());
    Click(LQPoint(80, 70));
    EXPECT_TRUE(m_window->CanCopyAnnotations());
    EXPECT_TRUE(m_window->CanDeleteSelectedAnnotations());

    // Drawing or with the inputs active, nothing is deleted.
    m_window->SetMode(CGVLImageWnd::kKindInput, CGVLImageWnd::kModeSelect);
    EXPECT_FALSE(m_window->CanDeleteSelectedAnnotations());
    EXPECT_FALSE(m_window->CanDeleteAllAnnotations());
    m_window->DeleteAllAnnotations();
    EXPECT_EQ(Annotations()->GetObjectCount(1), 1);

    m_window->SetMode(CGVLImageWnd::kKindAnnotation, CGVLImageWnd::kModeSelect);
    Click(LQPoint(80, 70));
    m_window->CopyAnnotations();
    EXPECT_TRUE(m_window->CanPasteAnnotations());
    m_window->DeleteSelectedAnnotations();
    EXPECT_EQ(Annotations()->GetObjectCount(1), 0);
    EXPECT_FALSE(m_window->CanDeleteAllAnnotations());
    // Paste works in any pair.
    m_window->SetMode(CGVLImageWnd::kKindView, CGVLImageWnd::kModeHand);
    m_window->PasteAnnotations();
    EXPECT_EQ(Annotations()->GetObjectCount(1), 1);
}

TEST_F(ImageWnd, TheFocusSquareSitsOnTheIntegerHalfOfTheCanvas)
{
    int updates = 0;
    CRect given;
    bool shown = true;
    CGVLImageWndServices services;
    services.focusIndicatorShown = [&shown] { return shown; };
    services.updateFocus = [&](CLQGImage&, CLQGImage& mask, const CRect& rect) {
        ++updates;
        given = rect;
        EXPECT_EQ(&mask, &m_window->GetFocusMask());
    };
    CGVLImageWnd::SetServices(services);
    struct
    {
        int width, height;
        CRect rect;
        int inside; // mask pixels at 255
    } const cases[] = {
        {200, 150, CRect(76, 51, 124, 99), 48 * 48},
        {201, 151, CRect(76, 51, 124, 99), 48 * 48},
        {30, 20, CRect(-9, -14, 39, 34), 30 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CLQImage image;
        image.Create(LQCM_GRAY8, c.width, c.height, 1);
        ASSERT_TRUE(m_window->SetImage(image));
        updates = 0;
        m_window->RefreshPanes(0);
        EXPECT_EQ(m_window->GetAOI().GetRect(), c.rect);
        EXPECT_TRUE(m_window->GetAOI().IsShow());
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(given, c.rect);
        const CLQGImage& mask = m_window->GetFocusMask();
        ASSERT_EQ(mask.Width(), c.width);
        ASSERT_EQ(mask.Height(), c.height);
        int inside = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                inside += mask.GetAt(x, y) == 255;
        EXPECT_EQ(inside, c.inside);
        // The right and bottom edges are outside.
        if (c.rect.right < c.width) {
            EXPECT_EQ(mask.GetAt(c.rect.right, c.rect.top), 0);
        }
    }
    shown = false;
    m_window->RefreshPanes(0);
    EXPECT_FALSE(m_window->GetAOI().IsShow());
}

TEST_F(ImageWnd, TheFocusBoxFitsEachNewImageAndTakesTheMouseOnlyWhileShown)
{
    CGVLFocusBoxManager* focus = m_window->GetFocusBoxManager();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus->IsShow());
    ASSERT_EQ(focus->GetObjectCount(1), 1);
    auto* box = dynamic_cast<CGVLFocusBox*>(focus->GetObject(0));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsFinished());

    // The box lives in display pixels of the fitted canvas.
    CLQImage image;
    image.Create(LQCM_GRAY8, 300, 100, 1);
    ASSERT_TRUE(m_window->SetImage(image));
    const float s = m_window->GetScale();
    EXPECT_FLOAT_EQ(box->GetPoint(0).X, 300.0F * s - 10.0F);
    EXPECT_FLOAT_EQ(box->GetPoint(0).Y, 50.0F * s);
    EXPECT_DOUBLE_EQ(focus->GetAxisAngle(), 0.0);

    // Drawn only while shown: its horizontal axis crosses the whole canvas in light green.
    const auto longestGreenRun = [this] {
        m_window->Invalidate(FALSE);
        m_window->UpdateWindow();
        const QImage shown = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int longest = 0;
        for (int y = 0; y < shown.height(); ++y) {
            int run = 0;
            for (int x = 0; x < shown.width(); ++x) {
                run = shown.pixel(x, y) == qRgb(0x90, 0xEE, 0x90) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return longest;
    };
    EXPECT_EQ(longestGreenRun(), 0);
    focus->SetShow(1);
    EXPECT_GE(longestGreenRun(), static_cast<int>(300.0F * s) - 2);
    focus->SetShow(0);

    const LQPoint handle(static_cast<int>(std::lround(box->GetPoint(0).X / s)), 50);
    Mouse(WM_LBUTTONDOWN, handle, MK_LBUTTON);
    EXPECT_FALSE(box->IsSelected()) << "hidden";
    Mouse(WM_LBUTTONUP, handle);

    focus->SetShow(1);
    Mouse(WM_LBUTTONDOWN, handle, MK_LBUTTON);
    EXPECT_TRUE(box->IsSelected());
    // Up and right of the centre (150, 50): the axis turns onto the mouse.
    Mouse(WM_MOUSEMOVE, LQPoint(250, 10), MK_LBUTTON);
    EXPECT_NEAR(focus->GetAxisAngle(), std::atan(40.0 / -100.0) * 57.29577951308232, 1e-3);
    Mouse(WM_LBUTTONUP, LQPoint(250, 10));
    EXPECT_FALSE(box->IsSelected());
    // The annotations kept their own mouse meanwhile: the press made no object there.
    EXPECT_EQ(Annotations()->GetObjectCount(1), 0);
}

TEST_F(ImageWnd, CalibrationHidesTheOtherLayersAndHandsItsMarksToTheCalibrationWindow)
{
    int layouts = 0;
    CGVLImageWndServices services;
    services.enterFullScreenLayout = [&layouts] { ++layouts; };
    CGVLImageWnd::SetServices(services);
    // Without calibrations the calibration window asks for a camera first: that question is cancelled.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget()))
            dialog->EndDialog(IDCANCEL);
    });
    cancel.start(20);
    m_window->StartCalibration();
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(m_window->GetKind(), CGVLImageWnd::kKindCalibration);
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeCreate);
    EXPECT_TRUE(m_window->IsReticleOrCalibrationKind());
    EXPECT_EQ(m_window->GetActiveGraphicManager(), m_window->GetCalibrationManager());
    EXPECT_FALSE(Annotations()->IsShow());
    EXPECT_FALSE(m_window->GetInputManager()->IsShow());
    EXPECT_FALSE(m_window->GetReticleManager()->IsShow());
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    EXPECT_EQ(ui.GetGraphicManager(), m_window->GetCalibrationManager());
    EXPECT_TRUE(ui.IsShowManagerWnd());
    // A second start keeps the pair instead of switching it off.
    m_window->StartCalibration();
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeCreate);
    ui.ShowManagerWnd(0);
    ui.DestroyManagerWnd();
    ui.SetGraphicManager(nullptr);
    for (CLQGraphicObjectManager* manager :
         {Annotations(), static_cast<CLQGraphicObjectManager*>(m_window->GetInputManager()),
          static_cast<CLQGraphicObjectManager*>(m_window->GetReticleManager())})
        manager->SetShow(1);
}

TEST_F(ImageWnd, AnInputShapeBecomesTheEnginesActiveInputAndRestartsOnlyOnTheLiveImage)
{
    CGEInputObjectManager* inputs = m_window->GetInputManager();
    ASSERT_NE(inputs, nullptr);
    EXPECT_FALSE(CGVLImageWnd::CreateInputShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE), nullptr));
    m_window->StartInputShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    EXPECT_EQ(m_window->GetKind(), CGVLImageWnd::kKindInput);
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeCreate);
    CLQGraphicObjectBase* first = inputs->GetCreatingGraphicObject();
    ASSERT_NE(first, nullptr);
    const CLQGUID firstId = first->GetID();
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input, inputs->GetInput(first));
    // Armed by the input pane: the input carries its tool, whose id is the shape's kind.
    CGETool tool;
    tool.SetToolID(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    input->SetInputTool(&tool);

    // A still image keeps its shape; the live image starts the active input's tool afresh.
    m_window->RestartActiveInput();
    ASSERT_NE(inputs->GetCreatingGraphicObject(), nullptr);
    EXPECT_EQ(inputs->GetCreatingGraphicObject()->GetID(), firstId);
    m_window->SetVideoWindow(TRUE);
    m_window->RestartActiveInput();
    CLQGraphicObjectBase* second = inputs->GetCreatingGraphicObject();
    ASSERT_NE(second, nullptr);
    // A new object (its address may be the old one's).
    EXPECT_NE(second->GetID(), firstId);
    EXPECT_EQ(GetGEInputManager().GetActiveInput(), inputs->GetInput(second));
    EXPECT_EQ(m_window->GetMode(), CGVLImageWnd::kModeCreate);
    m_window->SetVideoWindow(FALSE);
    inputs->CancelCreatingObject();
    GetGEInputManager().SetActiveInput(nullptr);
}

TEST_F(ImageWnd, FullScreenGoesIntoItsHostAndEscOrTheButtonBringsItBack)
{
    CGVLImageWndContainer* container = m_window->GetContainer();
    ASSERT_NE(container, nullptr);
    CWnd* parent = m_window->GetParent();
    ASSERT_NE(m_window->GetRestoreButton(), nullptr);
    EXPECT_FALSE(m_window->GetRestoreButton()->IsWindowVisible());
    MSG esc{m_window->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    // Outside full screen Esc only passes on.
    EXPECT_FALSE(m_window->PreTranslateMessage(&esc));
    EXPECT_FALSE(m_window->IsFullScreen());

    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton);
        m_window->SetScale(2.0F);
        ASSERT_TRUE(CGVLFullScreenDlg::ShowFullScreen(m_window));
        CGVLFullScreenDlg* host = CGVLFullScreenDlg::GetFullScreenDlg();
        EXPECT_TRUE(m_window->IsFullScreen());
        EXPECT_EQ(m_window->GetParent(), host);
        EXPECT_TRUE(m_window->GetRestoreButton()->IsWindowVisible());
        // The title stays while the window is away.
        const QString caption = m_child->windowTitle();
        m_window->SetPathName("elsewhere.png");
        EXPECT_EQ(m_child->windowTitle(), caption);
        if (byButton)
            m_window->SendMessage(WM_COMMAND, CGVLImageWnd::kRestoreCommand);
        else
            m_window->PreTranslateMessage(&esc);
        EXPECT_FALSE(m_window->IsFullScreen());
        EXPECT_EQ(m_window->GetParent(), parent);
        EXPECT_EQ(host->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(m_window->GetRestoreButton()->IsWindowVisible());
        EXPECT_FLOAT_EQ(m_window->GetScale(), 2.0F);
    }
}

} // namespace
