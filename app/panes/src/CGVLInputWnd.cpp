#include <quendalpanes/CGVLInputWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <mfcwnd/DialogMessages.h>

IMPLEMENT_DYNCREATE(CGVLInputWnd, CGVLToolPaneWnd)

namespace {
constexpr CGVLToolPaneWnd::Traits kTraits{CGVLInputWnd::kPanelId, 1500, 1520, 1520, GEMSG_INPUT_TOOLS_CHANGED,
                                          10, true};
} // namespace

CGVLInputWnd::CGVLInputWnd() : CGVLToolPaneWnd(kTraits) {}
CGVLInputWnd::~CGVLInputWnd() = default;

CGEToolManager& CGVLInputWnd::GetToolManager() const { return GetGEInputToolManager(); }

void CGVLInputWnd::SelectTool(UINT commandId)
{
    const CGETool* tool = BeginSelect(commandId);
    if (!tool)
        return;
    const CLQGUID id = tool->GetToolID();
    if (CGEHelper::IsSelecterInputTool(id)) {
        if (CWnd* owner = GetParent())
            owner->SendMessage(WM_COMMAND, kAnnotationModeCommand, 0);
        return;
    }
    // The cross-hair point is the one cross-hair tool that leaves the diagram as it is.
    const bool repaintDiagram = CGEHelper::IsCrossHairTool(id) && id != GEID_INPUT_CROSSHAIR_POINT;
    CGVLConfig::ToolStateProperty.m_inputToolID = id;
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    if (live)
        live->StartInputShape(id);
    // A live window that shows no video yet has no input manager of its own: the tool is armed all the
    // same, on the engine's manager that the window takes over when its video starts.
    if (!live || !live->GetInputManager())
        CGVLImageWnd::CreateInputShape(id, &GetGEInputObjectManager());
    CGVLPaneLinks::InputToolArmed(id);
    if (repaintDiagram)
        CGVLPaneLinks::RepaintDiagram();
}

void CGVLInputWnd::ShowToolProperty(UINT) {}
