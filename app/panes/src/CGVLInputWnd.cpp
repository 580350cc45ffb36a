/*
 * Arms the input tool chosen in the pane, offers the property pages that suit it, and recalculates
 * the active input when a page reports a change. SelectTool stores the choice and starts the shape
 * in the live window, or on the engine's manager when that window cannot take it. ShowToolProperty
 * gets the page ids for the tool's kind, builds the pages with MakePropertyPage and names this
 * pane as their message window. Their notifications therefore arrive in WindowProc, which
 * processes the input again and repaints the live image.
 */
#include <quendalpanes/CGVLInputWnd.h>

#include <quendalpanes/CGVLPaneLinks.h>

#include <quendalimage/CGVLImageWnd.h>
#include <quendalsettings/CGVLConfig.h>

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputExecutionPropertyWnd.h>
#include <gaugeengine/CGEInputFontPropertyWnd.h>
#include <gaugeengine/CGEInputLinePropertyWnd.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputMeasurePropertyWnd.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>
#include <gaugeengine/CGEInputObjectPropertyManager.h>
#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>
#include <gaugeengine/CGEInputSpotEdgePropertyWnd.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lquimanager/CLQCrossHairPropertyWnd.h>
#include <lquimanager/CLQIPProfileCustomPropertyWnd.h>
#include <lquimanager/CLQIPProfileGeneralPropertyWnd.h>
#include <lquimanager/CLQIPRangeEdgePropertyWnd.h>
#include <lquimanager/CLQOptimumCirclePropertyWnd.h>
#include <lquimanager/CLQOptimumLinePropertyWnd.h>
#include <lquimanager/CLQPreferenceDialog.h>

#include <mfcwnd/DialogMessages.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CGVLInputWnd, CGVLToolPaneWnd)

namespace {
constexpr UINT kPropertyTitleString = 551;
// Bit of the range page's notification: the range size changed.
constexpr WPARAM kRangeSizeChanged = 2;

CString loadString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

constexpr CGVLToolPaneWnd::Traits kTraits{CGVLInputWnd::kPanelId,    1500, 1520, 1520,
                                          GEMSG_INPUT_TOOLS_CHANGED, 10,   true};
} // namespace

// Registered for exactly as long as the object lives; the destructor undoes it so that
// CGVLPaneLinks is not left with a dangling pointer.
CGVLInputWnd::CGVLInputWnd() : CGVLToolPaneWnd(kTraits) { CGVLPaneLinks::Register(this); }
CGVLInputWnd::~CGVLInputWnd() { CGVLPaneLinks::Unregister(this); }

CGEToolManager& CGVLInputWnd::GetToolManager() const { return GetGEInputToolManager(); }

void CGVLInputWnd::SelectTool(UINT commandId)
{
    const CGETool* tool = BeginSelect(commandId);
    if (!tool)
        return;
    const CLQGUID id = tool->GetToolID();
    // The selecter is no shape to draw: the parent is told to change mode, and neither the stored
    // tool nor the armed input is touched.
    if (CGEHelper::IsSelecterInputTool(id)) {
        if (CWnd* owner = GetParent())
            owner->SendMessage(WM_COMMAND, kAnnotationModeCommand, 0);
        return;
    }
    // The cross-hair point is the one cross-hair tool that leaves the diagram as it is.
    const bool repaintDiagram = CGEHelper::IsCrossHairTool(id) && id != GEID_INPUT_CROSSHAIR_POINT;
    // Stored before the shape starts, so the setting already names the new tool while the calls
    // below run.
    CGVLConfig::ToolStateProperty.SetInputToolID(id);
    CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd();
    if (live)
        live->StartInputShape(id);
    // A live window that shows no video yet has no input manager of its own: the tool is armed all the
    // same, on the engine's manager that the window takes over when its video starts.
    if (!live || !live->GetInputManager())
        CGVLImageWnd::CreateInputShape(id, &GetGEInputObjectManager());
    // Announced once the shape has been started on one manager or the other.
    CGVLPaneLinks::InputToolArmed(id);
    if (repaintDiagram)
        CGVLPaneLinks::RepaintDiagram();
}

// Picks the pages by the first group that fits: normal, range edge, then line edge or multi-point.
// The order of the ids is the order in the dialog, and the first page is the one opened. A kind in
// none of the groups gets an empty list, for which ShowToolProperty opens no dialog.
std::vector<UINT> CGVLInputWnd::GetPropertyPageIds(const CLQGUID& kind)
{
    // Kept apart because a multi-point tool takes the profile branch even if it does not count as
    // a line edge tool. A multi-point circle tool, for instance, gets the profile, multi-point,
    // measure, best fit, execution and line pages.
    const bool multiPoint = CGEHelper::IsProfileMultiPointTool(kind);
    std::vector<UINT> pages;
    if (CGEHelper::IsNormalTool(kind)) {
        if (CGEHelper::IsStageResponseTool(kind))
            pages.push_back(kCrossHairPage);
        pages.insert(pages.end(), {kRealtimePage, kLinePage});
        if (kind == GEID_INPUT_CROSSHAIR_LINE_POINT || kind == GEID_INPUT_CROSSHAIR_CIRCLE_POINT ||
            kind == GEID_INPUT_CROSSHAIR_INTERSECT_POINT || kind == GEID_INPUT_CROSSHAIR_RECTANGLE_POINT)
            pages.push_back(kFontPage);
    } else if (CGEHelper::IsRangeEdgeTool(kind)) {
        if (kind == GEID_INPUT_CROSSHAIR_EDGE_POINT)
            pages.push_back(kCrossHairPage);
        pages.insert(pages.end(), {kRangePage, kLinePage});
    } else if (CGEHelper::IsLineEdgeTool(kind) || multiPoint) {
        pages.push_back(kProfilePage);
        if (multiPoint || CGEHelper::IsProfileBoxPointTool(kind))
            pages.push_back(kMultiPointPage);
        if (multiPoint)
            pages.push_back(kMeasurePage);
        if (CGEHelper::IsProfileBoxTool(kind) || CGEHelper::IsProfileCircleTool(kind) ||
            CGEHelper::IsProfileArcTool(kind))
            pages.push_back(kBestFitPage);
        if (kind != GEID_INPUT_BOX_EDGE_POINT)
            pages.push_back(kExecutionPage);
        pages.push_back(kLinePage);
    }
    return pages;
}

void CGVLInputWnd::ShowToolProperty(UINT commandId)
{
    // Command 0 stands for the tool that is current in the pane.
    if (commandId == 0)
        commandId = m_nCurrentCommand;
    const CGETool* tool = GetGEInputToolManager().FindTool(commandId);
    if (!tool)
        return;
    const CLQGUID kind = tool->GetToolID();
    const std::vector<UINT> pageIds = GetPropertyPageIds(kind);
    // The stored defaults of the kind are what the pages edit in any case; without them there is
    // nothing to show.
    CGEInputObjectBaseProperty* defaults = GetGEInputObjectPropertyManager().GetDefaultProperty(kind);
    if (pageIds.empty() || !defaults)
        return;
    // The live input's own record only for the current tool.
    CGEInputObjectBaseProperty* live = nullptr;
    if (commandId == m_nCurrentCommand)
        if (CGEInputBase* input = GetGEInputManager().GetActiveInput())
            if (CLQGraphicObjectBase* shape = input->GetGraphicObject())
                live = dynamic_cast<CGEInputObjectBaseProperty*>(shape->GetObjectProperty());

    const CGVLImageWnd* view = CGVLImageWnd::GetVideoWnd();
    const LQSize canvas = view ? view->GetCanvasSize() : LQSize();
    const CString title = tool->GetName() + loadString(kPropertyTitleString);
    CLQPreferenceDialog dialog(nullptr, title);
    dialog.SetSection(title);
    for (UINT id : pageIds) {
        CLQPreferencePage* page = MakePropertyPage(id, kind, defaults, live, canvas);
        // MakePropertyPage returns null when the defaults lack the part a page needs; the dialog
        // then opens with the remaining pages.
        if (!page)
            continue;
        // Makes the page report its changes to this pane, where WindowProc applies them to the
        // active input while the dialog is still open.
        page->SetMessageWnd(this);
        page->SetPage(TRUE);
        page->Create(nullptr);
        dialog.AddPage(id, page);
    }
    if (dialog.GetPageCount() == 0)
        return;
    dialog.SetInitialPage(0);
    // The pages change the properties themselves; the result tells nothing more.
    dialog.DoModal();
}

CLQPreferencePage* CGVLInputWnd::MakePropertyPage(UINT id, const CLQGUID& kind,
                                                  CGEInputObjectBaseProperty* defaults,
                                                  CGEInputObjectBaseProperty* live, const LQSize& canvas)
{
    const bool multiPoint = CGEHelper::IsProfileMultiPointTool(kind);
    // Kinds without profile settings give null here, and the pages that need them are then not
    // made. A null live record passes through the casts as null.
    auto* profile = dynamic_cast<CGEInputObjectProfileBaseProperty*>(defaults);
    auto* liveProfile = dynamic_cast<CGEInputObjectProfileBaseProperty*>(live);
    CLQProfileManagerInfo* profileInfo = profile ? &profile->GetProfileManagerInfo() : nullptr;
    CLQProfileManagerInfo* liveProfileInfo = liveProfile ? &liveProfile->GetProfileManagerInfo() : nullptr;
    switch (id) {
    case kCrossHairPage: {
        auto* page = new CLQCrossHairPropertyWnd;
        page->SetProperty(LQSizeF(static_cast<float>(canvas.Width), static_cast<float>(canvas.Height)),
                          &CGEConfig::CrossHairProperty);
        return page;
    }
    case kRealtimePage: {
        auto* page = new CGEInputSpotEdgePropertyWnd;
        page->SetProperty(dynamic_cast<CGEInputObjectSpotEdgeProperty*>(defaults),
                          dynamic_cast<CGEInputObjectSpotEdgeProperty*>(live));
        return page;
    }
    case kLinePage: {
        auto* page = new CGEInputLinePropertyWnd;
        page->SetProperty(multiPoint ? 1 : 0, defaults, live);
        return page;
    }
    case kFontPage: {
        auto* page = new CGEInputFontPropertyWnd;
        page->SetProperty(defaults, live);
        return page;
    }
    case kRangePage: {
        auto* range = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(defaults);
        auto* liveRange = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(live);
        if (!range)
            return nullptr;
        auto* page = new CLQIPRangeEdgePropertyWnd;
        // A window without an image still offers the smallest range.
        const int largest = std::max(1, std::min(canvas.Width, canvas.Height) / 2);
        page->SetProperty(largest, range->GetEdgeRangeManager(),
                          liveRange ? liveRange->GetEdgeRangeManager() : nullptr);
        return page;
    }
    case kProfilePage: {
        if (!profileInfo)
            return nullptr;
        auto* page = new CLQIPProfileGeneralPropertyWnd;
        page->SetProperty(profileInfo, liveProfileInfo);
        return page;
    }
    case kMultiPointPage: {
        if (!profileInfo)
            return nullptr;
        auto* page = new CLQIPProfileCustomPropertyWnd;
        page->SetProperty(multiPoint ? 1 : 0, profileInfo, liveProfileInfo);
        return page;
    }
    case kMeasurePage: {
        auto* page = new CGEInputMeasurePropertyWnd;
        page->SetProperty(defaults, live);
        return page;
    }
    case kBestFitPage: {
        if (!profileInfo)
            return nullptr;
        // Box tools fit a line; the circle and arc tools that also get this page fit a circle. The
        // cast gives both branches of the conditional a common type, without which it would not
        // compile.
        CLQOptimumPropertyPage* page =
            CGEHelper::IsProfileBoxTool(kind)
                ? static_cast<CLQOptimumPropertyPage*>(new CLQOptimumLinePropertyWnd)
                : new CLQOptimumCirclePropertyWnd;
        page->SetProperty(profileInfo, liveProfileInfo);
        return page;
    }
    case kExecutionPage: {
        auto* page = new CGEInputExecutionPropertyWnd;
        // The defaults are used unchecked because ShowToolProperty has already turned away a null
        // record; the live one may be missing.
        page->SetProperty(&defaults->GetExecutionProperty(), live ? &live->GetExecutionProperty() : nullptr);
        return page;
    }
    default:
        return nullptr;
    }
}

// Handles the change messages of the property pages and answers them with 1; others go to the base
// class. The message decides how much is prepared again after processing: the input path, the
// result path or neither.
LRESULT CGVLInputWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    enum class Path
    {
        None,
        Input,
        Result
    };
    Path path;
    switch (message) {
    case kCrossHairChanged:
        path = Path::Input;
        break;
    case kRealtimeChanged:
        path = Path::None;
        break;
    case kRangeChanged:
        // Tests one bit, so other flags may be set beside it: 3 leads to the input path, 1 to the
        // result path.
        path = (wParam & kRangeSizeChanged) ? Path::Input : Path::Result;
        break;
    case kProfileChanged:
    case kMultiPointChanged:
    case kOptimumCircleChanged:
    case kOptimumLineChanged:
        path = Path::Result;
        break;
    default:
        return CGVLToolPaneWnd::WindowProc(message, wParam, lParam);
    }
    // Without an active input there is nothing to recalculate, and the message still counts as
    // handled.
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (!input)
        return 1;
    // The cross-hair page concerns cross-hair inputs only.
    if (message == kCrossHairChanged && !CGEHelper::IsCrossHairTool(input->GetInputID()))
        return 1;
    // Comes first for all the messages handled here, so the path prepared next is based on the new
    // settings.
    input->Process();
    if (path == Path::Input)
        input->PrepareInputPath();
    else if (path == Path::Result)
        input->PrepareResultPath();
    // The input was changed outside the window, so the window has to be told to draw it again.
    if (CGVLImageWnd* live = CGVLImageWnd::GetVideoWnd())
        live->Invalidate(TRUE);
    return 1;
}
