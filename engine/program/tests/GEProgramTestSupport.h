/*
 * Gives each program test a prepared measuring scene and puts the shared engine managers back
 * afterwards. The constructor sets up the scene and registers the receiver window with the program
 * logic; a test then feeds points through Measure and looks at the recorded messages and box
 * texts. The managers are reached through global accessors, so whatever the destructor left in
 * them would show up in the next test.
 */
#pragma once
// The scene the program tests run in: the measure tools of the palette, a receiver that keeps the engine
// messages, message boxes answered and kept, and every manager emptied afterwards.

#include "../../measure/tests/dxf/GEDXFTestScene.h"

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class GEMessageRecorder : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Keeps 2000 to 0x7FFF, so 1999 and 0x8000 are not recorded. Recorded or not, each message
        // still goes on to CWnd.
        if (message >= 2000 && message < 0x8000)
            messages.emplace_back(message, wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The numbers of the messages among `of`, in order.
    std::vector<UINT> Sequence(const std::vector<UINT>& of = {}) const
    {
        // An empty `of` lets everything through, and repeats are kept: 2001, 2002, 2001 filtered
        // by {2001} gives 2001, 2001.
        std::vector<UINT> out;
        for (const auto& m : messages)
            if (of.empty() || std::find(of.begin(), of.end(), m.first) != of.end())
                out.push_back(m.first);
        return out;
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

struct GEProgramScene : public ::testing::Test
{
    // The comma expression runs TestApp for its effect and stores 0. Members are initialized in
    // declaration order, so this one stays first, ahead of the managers and the window.
    int app = (lqtest::TestApp(), 0);
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    GEMessageRecorder receiver;
    std::vector<std::string> boxes;
    int answer = IDOK;
    // The hook uses `boxes` and `answer` through `this`, so it is declared after them. `answer` is
    // read at each box, and a test may change it between boxes.
    MessageBoxHook savedHook = SetMessageBoxHook([this](const MessageBoxRequest& box) {
        boxes.push_back(box.text);
        return answer;
    });

    GEProgramScene()
    {
        GEDXFTestScene(LQPoint3D(100.0, 100.0, 0.0));
        receiver.Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
        logic.SetMSGReceiveHWND(receiver.GetSafeHwnd());
    }
    ~GEProgramScene() override
    {
        logic.RemoveAll();
        // The receiver is destroyed only after this body ends, so the handle is withdrawn while
        // its window still exists.
        logic.SetMSGReceiveHWND(nullptr);
        for (CGEProgramManager* manager : std::initializer_list<CGEProgramManager*>{
                 &GetGEMeasureProgramManager(), &GetGEPartProgramManager(), &GetGETemplateProgramManager()}) {
            manager->RemoveAll();
            manager->SetMSGReceiveHWND(nullptr);
        }
        measures.DeleteAllObjects();
        GetGEMeasureProgramToolManager().RemoveAll();
        GetGEPartProgramToolManager().RemoveAll();
        GetGEInputObjectManager().DeleteAllObjects();
        GetGEInputObjectManager().SetCrossHairPosition(LQPoint3D());
        GetGEInputManager().SetActiveInput(nullptr);
        LQF_GetCalibrationManager().RemoveAll();
        // Restored last, so a box raised during the clean-up is still answered by the hook; it
        // must not outlive this object.
        SetMessageBoxHook(savedHook);
    }
    // Feeds points to the active program's current measure until it completes; the last answer.
    GEMeasureRet Measure(const std::vector<LQPoint3D>& points)
    {
        // Returned as it stands when `points` is empty. Otherwise each point is passed on whatever
        // the earlier answers were.
        GEMeasureRet last = GEMEASURE_RET_NO_INPUT;
        for (LQPoint3D p : points)
            last = logic.AddDevicePoint(p);
        return last;
    }
};
