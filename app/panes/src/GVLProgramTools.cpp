#include "GVLProgramTools.h"

#include <quendalpanes/CGVLMeasureWnd.h>
#include <quendalpanes/CGVLPaneLinks.h>
#include <quendalpanes/CGVLPartProgramWnd.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolManager.h>

#include <mfcwnd/MessageBox.h>

namespace {
constexpr UINT IDS_CURRENT_TOOL_EDITED = 542;
}

namespace GVLProgramTools {

void FinishToolEdit(CGVLToolPaneWnd& pane, UINT editedCommand)
{
    pane.RebuildTools();
    const UINT current = pane.GetCurrentCommandId();
    pane.HighlightTool(editedCommand, current);
    if (editedCommand == current) {
        CString text;
        text.LoadString(IDS_CURRENT_TOOL_EDITED);
        AfxMessageBox(text.GetString());
    }
}

void DeleteProgramAndTool(CGVLToolPaneWnd& pane, CGEProgramManager& programs, const CLQGUID& toolId)
{
    if (CGEProgramBase* program = programs.GetDefaultProgram(toolId))
        programs.DeleteProgram(program->GetID());
    CGEToolManager& manager = pane.GetToolManager();
    CGEToolPtrArray tools;
    manager.GetShowTools(tools);
    tools.RemoveTool(toolId, 1);
    manager.SetShowTools(tools);
    manager.Write(CString());
    pane.RebuildTools();
}

void ChooseProgramTool(const CLQGUID& toolId, bool measure)
{
    CGVLToolStateProperty& state = CGVLConfig::ToolStateProperty;
    if ((state.m_bMeasureSelected != 0) != measure) {
        state.m_bMeasureSelected = measure ? 1 : 0;
        CGVLToolPaneWnd* other = measure ? static_cast<CGVLToolPaneWnd*>(CGVLPaneLinks::GetPartProgramPane())
                                         : CGVLPaneLinks::GetMeasurePane();
        if (other)
            other->SelectToolByID(CLQGUID());
    }
    (measure ? state.m_measureToolID : state.m_partProgramToolID) = toolId;
    GetGEProgramLogicManager().CreateAndActiveProgram(toolId);
}

CLQGUID FirstShownTool(CGEToolManager& manager)
{
    return manager.GetShowToolCount() > 0 ? manager.GetShowTools()[0]->GetToolID() : CLQGUID();
}

} // namespace GVLProgramTools
