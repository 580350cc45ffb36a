#include "GVLProgramTools.h"

#include <quendalpanes/CGVLToolPaneWnd.h>

#include <gaugeengine/CGEProgramBase.h>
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

CLQGUID FirstShownTool(CGEToolManager& manager)
{
    return manager.GetShowToolCount() > 0 ? manager.GetShowTools()[0]->GetToolID() : CLQGUID();
}

} // namespace GVLProgramTools
