/*
 * Implements the tool pane for measuring programs on top of CGVLToolPaneWnd: choosing a tool,
 * editing its properties and deleting it. Commands arrive as command ids and are resolved to a
 * tool through the measure program tool manager, then to a program by the tool's id. Built-in
 * measure programs get a restricted property wizard and cannot be deleted. The pane is registered
 * with CGVLPaneLinks for as long as the object lives.
 */
#include <quendalpanes/CGVLMeasureWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include "GVLProgramTools.h"

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEMessages.h>

#include <memory>

IMPLEMENT_DYNCREATE(CGVLMeasureWnd, CGVLToolPaneWnd)

namespace {
constexpr CGVLToolPaneWnd::Traits kTraits{CGVLMeasureWnd::kPanelId,           1501, 1550, 1550,
                                          GEMSG_MEASUREPROGRAM_TOOLS_CHANGED, 11,   true};
constexpr UINT IDS_TOOL_PROPERTY = 552;
constexpr UINT IDS_MEASURE_TOOL_PROPERTY = 553;
// Wizard flags: the command page, and editing on the action page.
constexpr int kCommandPageFlag = 6;
constexpr int kActionEditFlag = 7;
constexpr INT_PTR kWizardCancelled = 2;

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

CGVLMeasureWnd::CGVLMeasureWnd() : CGVLToolPaneWnd(kTraits) { CGVLPaneLinks::Register(this); }
CGVLMeasureWnd::~CGVLMeasureWnd() { CGVLPaneLinks::Unregister(this); }

CGEToolManager& CGVLMeasureWnd::GetToolManager() const { return GetGEMeasureProgramToolManager(); }

void CGVLMeasureWnd::SelectTool(UINT commandId)
{
    // BeginSelect may refuse the command by returning null, and then no program is chosen.
    const CGETool* tool = BeginSelect(commandId);
    if (!tool)
        return;
    GVLProgramTools::ChooseProgramTool(tool->GetToolID(), true);
}

void CGVLMeasureWnd::RearmCurrentTool(UINT commandId) { SelectTool(commandId); }

void CGVLMeasureWnd::ShowProgramProperty(UINT commandId)
{
    CGETool* tool = GetGEMeasureProgramToolManager().FindTool(commandId);
    if (!tool)
        return;
    CGEProgramBase* program = GetGEMeasureProgramManager().GetDefaultProgram(tool->GetToolID());
    if (!program)
        return;
    CGEProgramPropertyUIOption option;
    option.SetFlag(kCommandPageFlag, 0);
    // The action page can be edited only for programs that are not built in.
    option.SetFlag(kActionEditFlag,
                   CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(tool->GetToolID()) ? 0 : 1);
    const CString name = program->GetProgramName();
    option.SetTitle(name.IsEmpty() ? loadString(IDS_MEASURE_TOOL_PROPERTY)
                                   : name + loadString(IDS_TOOL_PROPERTY));

    // The tool is copied into the program before the clone is taken, so that a restore brings back
    // the present tool settings too. The wizard works on the program itself, not on a copy.
    program->GetProgramTool() = *tool;
    std::unique_ptr<CGEProgramBase> backup(program->GetClone());
    if (GetGEGaugeEngineUI()->ShowProgramPropertyWnd(program, &option) != kWizardCancelled) {
        *tool = program->GetProgramTool();
        GVLProgramTools::FinishToolEdit(*this, commandId);
    } else if (backup) {
        *program = *backup;
    }
}

void CGVLMeasureWnd::DeleteProgramTool(UINT commandId)
{
    const CGETool* tool = GetGEMeasureProgramToolManager().FindTool(commandId);
    if (!tool || CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(tool->GetToolID()))
        return;
    GVLProgramTools::DeleteProgramAndTool(*this, GetGEMeasureProgramManager(), tool->GetToolID());
    // Looked up after the deletion, so that it is chosen from the tools that remain. A default
    // CLQGUID counts as no tool, and the selection moves only while a measure tool is the selected
    // one.
    const CLQGUID first = GVLProgramTools::FirstShownTool(GetToolManager());
    if (CGVLConfig::ToolStateProperty.m_bMeasureSelected && first != CLQGUID())
        SelectToolByID(first);
}
