/*
 * Builds and clears the scene the wizard tests run in, and plays the user's mouse and the devices
 * for them. OpenWindow starts the store, sets method and circle kind before the camera is added,
 * and keeps the manager window in m_window, which Wizard and Reset rely on. The drawing functions
 * turn image points into mouse moves and presses on m_objects, then drain the event loop.
 */
#include "CalibrationWizardTestSupport.h"

#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lqip/CLQImageTracker.h>

#include <testsupport/CalibrationDevices.h>

#include <lquiex/CLQWizardDialog.h>

#include <QApplication>

#include <cmath>

namespace uimtest {

void WizardScene::SetUp()
{
    CalibrationStore::SetUp();
    m_objects.Initialize();
    m_boxes = std::make_unique<BoxRecorder>();
}

void WizardScene::Reset()
{
    // The wizard closes and Settle runs its pending deletions before the objects go, so that no
    // page is left holding a deleted object.
    if (m_window)
        m_window->CloseWizard();
    Settle();
    m_objects.DeleteAllObjects();
    // Show gave the tracker the address of m_image, so the tracker must drop it before the fixture
    // goes.
    LQF_GetImageTracker().SetImage(static_cast<CLQImage*>(nullptr));
    LQF_GetImageTracker().Release();
    lqtest::DeactivateTestDevices();
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    store.SetBasePoints(LQPoint3D(), LQPoint3D());
    store.SetCircleMethod(LQCCM_PROFILE);
    store.SetCalibrationSync(LQCS_NONE);
    store.SetUseProfileDefined(1);
    LQF_GetCalibrationManagerUI().SetCreateGObject(0);
    m_boxes->boxes.clear();
}

void WizardScene::TearDown()
{
    Reset();
    CalibrationStore::TearDown();
    m_objects.DeleteAllObjects();
    m_boxes.reset();
}

CLQCalibrationManagerDlg* WizardScene::OpenWindow(LQCalibrationMethod method,
                                                  LQCalibrationCircleMethod circles,
                                                  std::initializer_list<const char*> lenses,
                                                  LQCalibrationSync sync)
{
    StartStore(sync);
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    store.SetCalibrationSync(sync);
    store.SetCalibrationMethod(method);
    store.SetCircleMethod(circles);
    // Rings of three clicks: the nominal circle, then the start of the search.
    store.SetUseProfileDefined(0);
    AddCamera("Cam A", lenses);
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    ui.ShowManagerWnd(1);
    ui.SetGraphicManager(&m_objects);
    m_window = ui.GetManagerWnd();
    return m_window;
}

CLQCalibrationWizard* WizardScene::Wizard(int action)
{
    if (!m_window)
        return nullptr;
    m_window->OpenWizard(action);
    return m_window->GetWizard();
}

void WizardScene::Draw(std::initializer_list<LQPointF> clicks)
{
    for (const LQPointF& p : clicks) {
        m_objects.OnMouseMove(0, p);
        m_objects.OnLButtonDown(MK_LBUTTON, p);
    }
    Settle();
}

void WizardScene::DrawCircle(const lqtest::CalibrationScene& scene, LQPointD centre, double radius)
{
    LQPointF points[3];
    // Radians, about 17, 138 and 252 degrees: three distinct points on the edge fix exactly one
    // circle.
    const double angles[3] = {0.3, 2.4, 4.4};
    for (int i = 0; i < 3; ++i)
        points[i] = Float(scene.PixelOf(
            LQPointD(centre.X + radius * std::cos(angles[i]), centre.Y + radius * std::sin(angles[i]))));
    Draw({points[0], points[1], points[2]});
}

// With c (100, 80), r 20 and from 5 the clicks fall at (80.9, 79.4), (120.9, 79.4) and (125.9,
// 79.4). A positive from starts outside the clicked circle, a negative one inside.
void WizardScene::DrawRing(LQPointD c, double r, double from)
{
    // The nominal circle's diameter, then the ring's start: a drag as the ring takes it.
    const LQPointF p0(float(c.X + 0.9 - r), float(c.Y - 0.6)), p1(float(c.X + 0.9 + r), float(c.Y - 0.6));
    m_objects.OnMouseMove(0, p0);
    m_objects.OnLButtonDown(MK_LBUTTON, p0);
    m_objects.OnMouseMove(0, p1);
    m_objects.OnLButtonDown(MK_LBUTTON, p1);
    const LQPointF start(float(p1.X + from), p1.Y);
    m_objects.OnMouseMove(0, start);
    m_objects.OnLButtonDown(MK_LBUTTON, start);
    Settle();
}

void WizardScene::Show(const CLQGImage& image)
{
    // Copied first, because the tracker is given an address and the caller's image may be a
    // temporary.
    m_image = image;
    CLQImageTracker& tracker = LQF_GetImageTracker();
    tracker.Initialize(LQITSM_IMAGE, 0);
    tracker.SetImage(&m_image);
}

void WizardScene::Settle()
{
    // Work done in one pass can queue more work, so the loop gets three passes.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

CLQStageBase* WizardScene::Stage() { return lqtest::ActivateTestStage(LQ_TEST_STAGE_DRIVER, LQCU_MM); }

CLQHardnessBase* WizardScene::HardnessTester(LQCalibrationUnit unit)
{
    return lqtest::ActivateTestHardness(LQ_TEST_HARDNESS_HM, unit);
}

// Only LQCS_HARDNESS addresses the tester; any other sync value, LQCS_NONE included, goes to the
// active stage. Without an active device the call does nothing.
void WizardScene::MoveStage(LQPointD position)
{
    // Only a device that is active: a test may have taken it away.
    if (LQF_GetCalibrationManager().GetCalibrationSync() == LQCS_HARDNESS) {
        if (CLQHardnessBase* tester = LQF_GetHardnessManager().GetActiveDevice())
            tester->OnChangePos(position.X, position.Y, 0.0, 0);
    } else if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage()) {
        stage->OnChangePos(position.X, position.Y, 0.0, 0);
    }
}

} // namespace uimtest
