/*
 * Carries out the steps that follow when a program tool is chosen, edited or deleted, for
 * whichever pane and manager the caller passes in. Changes go to the manager first and the pane is
 * rebuilt from it afterwards, so the pane shows what the manager holds. Messages for the user come
 * from string resources.
 */
#include "GVLProgramTools.h"

#include <quendalpanes/CGVLToolPaneWnd.h>

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolManager.h>

#include <mfcwnd/MessageBox.h>

namespace {
constexpr UINT IDS_CURRENT_TOOL_EDITED = 542;
constexpr UINT IDS_TOOL_FILE_NOT_WRITTEN = 547;

void tell(UINT id)
{
    CString text;
    text.LoadString(id);
    AfxMessageBox(text.GetString());
}
} // namespace

namespace GVLProgramTools {

void FinishToolEdit(CGVLToolPaneWnd& pane, UINT editedCommand)
{
    pane.RebuildTools();
    const UINT current = pane.GetCurrentCommandId();
    // The rebuild made new items, so the highlight has to be set again. When the edited tool is
    // the current one, its item is cleared and then selected.
    pane.HighlightTool(editedCommand, current);
    if (editedCommand == current)
        tell(IDS_CURRENT_TOOL_EDITED);
}

void DeleteProgramAndTool(CGVLToolPaneWnd& pane, CGEProgramManager& programs, const CLQGUID& toolId)
{
    if (CGEProgramBase* program = programs.GetDefaultProgram(toolId))
        programs.DeleteProgram(program->GetID());
    CGEToolManager& manager = pane.GetToolManager();
    // A local list is changed and handed back through SetShowTools, which makes the removal take
    // effect before the file is written.
    CGEToolPtrArray tools;
    manager.GetShowTools(tools);
    tools.RemoveTool(toolId, 1);
    manager.SetShowTools(tools);
    WriteToolFile(manager);
    pane.RebuildTools();
}

bool WriteToolFile(CGEToolManager& manager)
{
    // The file is replaced whole or not at all: on failure the previous palette stays on disk and the
    // user hears of it once, while the panes show the tools as they are now.
    if (manager.Write(CString()))
        return true;
    tell(IDS_TOOL_FILE_NOT_WRITTEN);
    return false;
}

void ChooseProgramTool(const CLQGUID& toolId, bool measure)
{
    CGVLToolStateProperty& state = CGVLConfig::ToolStateProperty;
    if (measure)
        state.SelectMeasureTool(toolId);
    else
        state.SelectPartProgramTool(toolId);
    // The choice is recorded before the program starts, so code that runs during the start already
    // finds the new tool in the state.
    GetGEProgramLogicManager().CreateAndActiveProgram(toolId);
}

CLQGUID FirstShownTool(CGEToolManager& manager)
{
    // The count is tested first because element 0 does not exist in an empty list.
    return manager.GetShowToolCount() > 0 ? manager.GetShowTools()[0]->GetToolID() : CLQGUID();
}

} // namespace GVLProgramTools
