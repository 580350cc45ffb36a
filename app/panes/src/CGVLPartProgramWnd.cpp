/*
 * Specialises the tool pane for part-program tools: the base class lists the tools and moves the
 * highlight, and the code here starts, edits or deletes the program behind a tool. Command ids are
 * first resolved to a tool, and editing then looks up the tool's default program; a failed lookup
 * ends the call early. Edits are made on a clone and copied back unless the property window
 * returns the cancel value.
 */
#include <quendalpanes/CGVLPartProgramWnd.h>

#include <quendalpanes/CGVLMeasureWnd.h>
#include <quendalpanes/CGVLPaneLinks.h>

#include "GVLProgramTools.h"

#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEMessages.h>

#include <memory>

IMPLEMENT_DYNCREATE(CGVLPartProgramWnd, CGVLToolPaneWnd)

namespace {
constexpr CGVLToolPaneWnd::Traits kTraits{CGVLPartProgramWnd::kPanelId,    1502, 0,    1580,
                                          GEMSG_PARTPROGRAM_TOOLS_CHANGED, 11,   false};
constexpr UINT kMeasurePaneId = 133;
constexpr INT_PTR kWizardCancelled = 2;
} // namespace

CGVLPartProgramWnd::CGVLPartProgramWnd() : CGVLToolPaneWnd(kTraits) { CGVLPaneLinks::Register(this); }
CGVLPartProgramWnd::~CGVLPartProgramWnd() { CGVLPaneLinks::Unregister(this); }

CGEToolManager& CGVLPartProgramWnd::GetToolManager() const { return GetGEPartProgramToolManager(); }

void CGVLPartProgramWnd::SelectTool(UINT commandId)
{
    // When a tool comes back, the highlight and the current command have already moved to it. Null
    // means the pane has no window or does not list the command, and then neither has changed.
    const CGETool* tool = BeginSelect(commandId);
    if (!tool)
        return;
    GVLProgramTools::ChooseProgramTool(tool->GetToolID(), false);
}

void CGVLPartProgramWnd::OnSelectionCleared() { CGVLPaneLinks::ClosePartProgramStatus(); }

void CGVLPartProgramWnd::StartPartProgram(const CLQGUID& toolId)
{
    if (const CGETool* tool = GetTools().FindTool(toolId))
        SelectTool(tool->GetCmdID());
}

void CGVLPartProgramWnd::ShowProgramProperty(UINT commandId)
{
    CGETool* tool = GetGEPartProgramToolManager().FindTool(commandId);
    if (!tool)
        return;
    CGEProgramBase* program = GetGEPartProgramManager().GetDefaultProgram(tool->GetToolID());
    if (!program)
        return;
    CGEProgramPropertyUIOption option;
    const CString name = program->GetProgramName();
    option.SetTitle(name.IsEmpty() ? CString("Part-Program Tool Property") : name + " Tool Property");

    // The tool is attached before cloning, so the clone starts out from the manager's tool rather
    // than from an earlier one.
    program->SetProgramTool(tool);
    std::unique_ptr<CGEProgramBase> clone(program->GetClone());
    if (!clone)
        return;
    if (GetGEGaugeEngineUI()->ShowProgramPropertyWnd(clone.get(), &option) != kWizardCancelled) {
        *tool = clone->GetProgramTool();
        // The tool must already hold the edited values here, because this call rebuilds the pane
        // from the manager's tools.
        GVLProgramTools::FinishToolEdit(*this, commandId);
        *program = *clone;
    }
}

void CGVLPartProgramWnd::DeleteProgramTool(UINT commandId)
{
    const CGETool* tool = GetGEPartProgramToolManager().FindTool(commandId);
    if (!tool)
        return;
    GVLProgramTools::DeleteProgramAndTool(*this, GetGEPartProgramManager(), tool->GetToolID());
    if (CGVLConfig::ToolStateProperty.m_bMeasureSelected)
        return;
    // Read after the deletion, so the deleted tool can no longer come first: with A and B shown
    // and A deleted, this is B. Measure tools are considered only when no part-program tool is
    // left.
    const CLQGUID first = GVLProgramTools::FirstShownTool(GetToolManager());
    const CLQGUID firstMeasure = GVLProgramTools::FirstShownTool(GetGEMeasureProgramToolManager());
    if (first != CLQGUID()) {
        SelectToolByID(first);
    } else if (firstMeasure != CLQGUID()) {
        if (CGVLMeasureWnd* measure = CGVLPaneLinks::GetMeasurePane())
            measure->SelectToolByID(firstMeasure);
        CGVLPaneLinks::ShowPane(kMeasurePaneId);
    } else {
        return;
    }
    CGVLPaneLinks::ClosePartProgramStatus();
}
