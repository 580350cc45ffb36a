#pragma once
// The scene of tests that drive the main program's tools: a temporary HOME with its own registry, the
// program's identity with its documents in that HOME (the engine's tool and program files land there),
// message boxes answered by a list of buttons, and the built-in tools of the input and measure palettes
// (and of the part-program palette unless told otherwise) afresh with the program's command ranges.
// Header-only: a test that includes it links GaugeEngine and lqAppInfo itself.

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <memory>

namespace lqtest {

class ProgramToolsScene : public TempRegistry
{
protected:
    explicit ProgramToolsScene(bool partPrograms = true) : m_partPrograms(partPrograms) {}

    void SetUp() override
    {
        TestApp();
        TempRegistry::SetUp();
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_savedInfo = LQF_GetGlobalAppInfo();
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        info.SetDocumentPath(CString((m_home->Path().string() + "/").c_str()));
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        const struct
        {
            CGEToolManager& manager;
            unsigned int first, last;
        } ranges[] = {{GetGEInputToolManager(), 1520, 1549},
                      {GetGEMeasureProgramToolManager(), 1550, 1579},
                      {GetGEPartProgramToolManager(), 1580, 1609}};
        for (const auto& r : ranges) {
            if (&r.manager == &GetGEPartProgramToolManager() && !m_partPrograms)
                continue;
            r.manager.SetCmdIDRange(LQRange<unsigned int>(r.first, r.last));
            // The palettes' own RemoveAll keeps their tools: the built-in tools start afresh.
            r.manager.CGEToolManager::RemoveAll();
            r.manager.Initialize();
        }
    }
    void TearDown() override
    {
        m_boxes.reset();
        LQF_GetProductManager().SetAppInfo(m_savedInfo);
        TempRegistry::TearDown();
    }

    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    CLQAppInfo m_savedInfo;

private:
    bool m_partPrograms;
};

} // namespace lqtest
