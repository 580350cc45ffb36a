#pragma once
// What the wizard tests share: the store with one camera, the manager window, a calibration object
// manager on the facade, objects drawn as the mouse draws them, the live image of the calibration scene
// in the tracker, the test stage, and the messages shown.

#include "CalibrationTestSupport.h"

#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationObjectManager.h>
#include <lquimanager/CLQCalibrationWizard.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdata/CLQGImage.h>

#include <testsupport/CalibrationScene.h>

#include <memory>
#include <string>
#include <vector>

class CLQHardnessBase;
class CLQStageBase;

namespace uimtest {

class WizardScene : public CalibrationStore
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Between the rows of a table: no wizard, no object, no image, no device; the window stays.
    void Reset();

    // The store with the method, a camera with those lenses (the last active), the manager window.
    CLQCalibrationManagerDlg* OpenWindow(LQCalibrationMethod method, LQCalibrationCircleMethod circles,
                                         std::initializer_list<const char*> lenses,
                                         LQCalibrationSync sync = LQCS_NONE);
    // The window's wizard for the action, shown with its first page.
    CLQCalibrationWizard* Wizard(int action);
    // Clicks on the image while the manager is armed: each point a mouse move and a left press.
    void Draw(std::initializer_list<LQPointF> clicks);
    void DrawLine(LQPointD a, LQPointD b) { Draw({Float(a), Float(b)}); }
    void DrawPoint(LQPointD p) { Draw({Float(p)}); }
    // Three points on the edge of the scene's disc about the workpiece point.
    void DrawCircle(const lqtest::CalibrationScene& scene, LQPointD centre, double radius);
    // A ring about the disc's pixel centre (off by a little) whose start lies `from` pixels off the edge.
    void DrawRing(LQPointD pixelCentre, double pixelRadius, double from);
    // The image in the live image tracker.
    void Show(const CLQGImage& image);
    // Runs what waits on the event loop (the deletions a page asked for).
    static void Settle();
    // The test stage, active and synchronised, at a position (mm).
    CLQStageBase* Stage();
    // The test hardness tester, active, its table in that unit.
    CLQHardnessBase* HardnessTester(LQCalibrationUnit unit);
    // The synchronised device (stage or hardness tester) to a position.
    void MoveStage(LQPointD position);
    static LQPointF Float(LQPointD p) { return LQPointF(float(p.X), float(p.Y)); }

    CLQCalibrationObjectManager m_objects;
    CLQCalibrationManagerDlg* m_window = nullptr;
    CLQGImage m_image;
    std::unique_ptr<BoxRecorder> m_boxes;
};

} // namespace uimtest
