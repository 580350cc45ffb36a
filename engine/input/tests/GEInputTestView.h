#pragma once
// The scene the input tests run in: a 200 x 200 display window showing the input-object manager, a
// main window that records the messages it gets, the image tracker on a synthetic image with a vertical
// edge at column 100, a stage position, and on request a calibration (2 micrometres per pixel, turned,
// with a lens offset). Everything is taken back afterwards.

#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectPropertyManager.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqip/CLQImageTracker.h>

#include <lqdisplay/CLQDisplayWnd.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/TestApp.h>
#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A window that keeps every message sent to it.
class GERecordingWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= 2000 && message < 0x8000)
            messages.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int Count(UINT message) const
    {
        int n = 0;
        for (const auto& m : messages)
            n += m.first == message ? 1 : 0;
        return n;
    }
    std::vector<std::pair<UINT, WPARAM>> messages;
};

struct GEInputTestView : public ::testing::Test
{
    int app = (lqtest::TestApp(), 0);
    // Points fed without a program bring up "No measure function is set.": answered and counted.
    int boxes = 0;
    MessageBoxHook savedHook = SetMessageBoxHook([this](const MessageBoxRequest&) {
        ++boxes;
        return IDOK;
    });
    CWnd parent;
    CLQDisplayWnd wnd;
    GERecordingWnd mainWnd;
    CLQGImage image = lqtest::MakeColumnStep(200, 200, 100, 20, 220);
    CGEInputObjectManager& inputs = GetGEInputObjectManager();

    GEInputTestView()
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
        wnd.Create(&parent);
        wnd.SetCanvasSize(LQSize(200, 200));
        wnd.AddGraphicManager(&inputs);
        inputs.SetDisplayWnd(&wnd);
        inputs.Initialize();
        mainWnd.Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
        AfxSetMainWnd(&mainWnd);
        GetGEInputManager().SetDevicePosition(LQPoint3D(10.0, 20.0, 3.0));
    }
    ~GEInputTestView() override
    {
        inputs.CancelCreatingObject();
        inputs.UnSelectObjects();
        inputs.DeleteAllObjects();
        inputs.SetState(LQGOM_STATE_SELECT_EDIT);
        inputs.SetDisplayWnd(nullptr);
        GetGEInputManager().SetActiveInput(nullptr);
        GetGEInputManager().SetDevicePosition(LQPoint3D());
        GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
        AfxSetMainWnd(nullptr);
        SetMessageBoxHook(savedHook);
        StopTracker();
        LQF_GetCalibrationManager().RemoveAll();
    }

    void StartTracker()
    {
        CLQImageTracker& tracker = LQF_GetImageTracker();
        tracker.Initialize(LQITSM_IMAGE, 3600000);
        tracker.SetImage(&image);
        // What creating an edge-probing input through the manager does first; tests that build an input
        // directly skip that step.
        tracker.SetAction(LQITA_EDGE);
    }
    static void StopTracker()
    {
        CLQImageTracker& tracker = LQF_GetImageTracker();
        tracker.Release();
        tracker.SetImage(static_cast<CLQImage*>(nullptr));
        tracker.SetAction(LQITA_NONE);
    }
    // 2 micrometres per pixel, turned by 0.3 rad, with a lens offset; made active.
    static void Calibrate()
    {
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_UM, CLQUPP(2.0, 2.0));
        calibration.SetOffset(LQPointD(0.01, -0.02));
        CLQCalibrationGroup group;
        group.SetOrientationRAD(0.3);
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().AddGroup(group, 1);
    }
};
