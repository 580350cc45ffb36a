#pragma once
// The scene of the pane tests: a temporary HOME, the three engine tool palettes with the program's
// command ranges, a parent window that records the commands it gets, the tool-state record at its
// defaults and the pane hooks recorded.

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGETool.h>

#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <testsupport/ProgramToolsScene.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

// Records the commands its children send it.
class RecordingParent : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(static_cast<UINT>(LOWORD(wParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

class PaneTestScene : public lqtest::ProgramToolsScene
{
protected:
    void SetUp() override
    {
        ProgramToolsScene::SetUp();
        CGVLConfig::ToolStateProperty.Initialize();
        CGVLPaneHooks hooks;
        hooks.inputToolArmed = [this](const CLQGUID& id) { m_armed.push_back(id); };
        hooks.showPane = [this](UINT id) { m_shownPanes.push_back(id); };
        hooks.closePartProgramStatus = [this] { ++m_statusClosed; };
        hooks.repaintDiagram = [this] { ++m_diagramRepaints; };
        CGVLPaneLinks::SetHooks(std::move(hooks));
        m_parentWnd = std::make_unique<RecordingParent>();
        ASSERT_TRUE(m_parentWnd->Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 400, 600}, nullptr, 0));
    }
    void TearDown() override
    {
        m_parentWnd.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CGVLPaneLinks::SetHooks({});
        GetGEProgramLogicManager().RemoveAll();
        GetGEInputObjectManager().CancelCreatingObject();
        GetGEInputObjectManager().DeleteAllObjects();
        GetGEInputManager().SetActiveInput(nullptr);
        for (CGEProgramManager* m : std::initializer_list<CGEProgramManager*>{&GetGEMeasureProgramManager(),
                                                                              &GetGEPartProgramManager()})
            m->RemoveAll();
        CGEToolPtrArray none;
        GetGEPartProgramToolManager().SetShowTools(none);
        ProgramToolsScene::TearDown();
    }
    // Appends a user tool of the type to the manager's shown tools; its tool id.
    static CLQGUID AddUserTool(CGEToolManager& manager, GEToolType type, const char* name)
    {
        CGEToolPtrArray tools;
        manager.GetShowTools(tools);
        auto* tool = new CGETool;
        tool->SetToolType(type);
        tool->SetName(name);
        tool->SetDescription(name);
        tool->SetToolManager(&manager);
        const CLQGUID id = tool->GetToolID();
        if (tools.AddTool(tool) < 0)
            delete tool;
        manager.SetShowTools(tools);
        return id;
    }

    // Made once the application exists; the panes of a test go before it.
    std::unique_ptr<RecordingParent> m_parentWnd;
    RecordingParent& Parent() { return *m_parentWnd; }
    std::vector<CLQGUID> m_armed;
    std::vector<UINT> m_shownPanes;
    int m_statusClosed = 0;
    int m_diagramRepaints = 0;
};
