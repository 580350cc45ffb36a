/*
 * Turns messages from the measuring engine, the panes and the stage and calibration windows into
 * effects on the panes and services of the main frame. WindowProc is the switch: short cases act
 * in place, longer ones go to a handler method, and a number it does not know goes to the base
 * class. Handlers mostly fetch the active program, measure or input from the engine's managers
 * while the message is being handled, so the sender must have them in place first. State kept
 * between messages is the links, the output unit, the writes that failed and the result folders
 * the user has confirmed.
 */
#include <quendalhub/CGVLExtMessageManager.h>

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLRunningNames.h>
#include <quendalhub/GVLMessages.h>

#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramBaseAssignCommandAll.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/GEMessages.h>

#include <quendalsettings/CGVLConfig.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQMSGReceiver.h>
#include <lqbase/CLQRegistry.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQStringArray.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <mfcwnd/MessageBox.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Registered while the program's statics are made, before any window exists.
const UINT g_storageQuit = RegisterWindowMessageA(kGVLStorageQuitMessageName);
// Windows gives one number to every program that registers the same text in a session, but the
// number is known only at run time. That is why these cannot be case labels or entries of the
// constexpr list below.
const UINT g_sendToPartner = RegisterWindowMessageA(kGVLSendToPartnerMessageName);
const UINT g_propertyCheck = RegisterWindowMessageA(kGVLPropertyCheckMessageName);

// The unit last applied to the measures. OnStageSetupChanged compares the stage's setting with it
// and converts from it, so it has to match the unit the measures are really in.
LQCalibrationUnit g_outputUnit = LQCU_MM;

// The senders' numbers are the contract, whatever the names.
static_assert(GEMSG_INPUT_ACTION == 2135);
static_assert(GEMSG_BUILTIN_MEASURE_DONE == 2136);
static_assert(GEMSG_CALCULATE_FAILED == 2137);
static_assert(GEMSG_MEASURE_ACTION == 2138);
static_assert(GEMSG_ACTIVE_PROGRAM_CHANGED == 2139);
static_assert(GEMSG_USER_MEASURE_DONE == 2140);
static_assert(GEMSG_MEASURE_STEP_DONE == 2141);
static_assert(GEMSG_DEVICE_POINTS_CHANGED == 2142);
static_assert(GEMSG_ANGLE_PROPERTY_CHANGED == 2144);
static_assert(GVLMSG_USER_CONSTRUCTS_CREATED == 2145);
static_assert(GVLMSG_USER_RELATIONS_CREATED == 2146);
static_assert(GVLMSG_USER_ALIGN_CREATED == 2147);
static_assert(GEMSG_PART_PROGRAM_SET == 2148);
static_assert(GEMSG_PART_PROGRAM_FINISHED == 2149);
static_assert(GEMSG_REPLAY_MEASURE_CREATED == 2150);
static_assert(GEMSG_ALIGN_CREATED == 2151);
static_assert(GEMSG_INPUT_TOOLS_CHANGED == 2155);
static_assert(GEMSG_ALIGN_TOOLS_CHANGED == 2156);
static_assert(GEMSG_CONSTRUCT_TOOLS_CHANGED == 2157);
static_assert(GEMSG_RELATION_TOOLS_CHANGED == 2158);
static_assert(GEMSG_PARTPROGRAM_TOOLS_CHANGED == 2159);
static_assert(GEMSG_PARTPROGRAMS_CHANGED == 2160);
static_assert(GEMSG_MEASUREPROGRAM_TOOLS_CHANGED == 2161);
static_assert(GEMSG_MEASUREPROGRAMS_CHANGED == 2162);
static_assert(GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED == 2163);
static_assert(GEMSG_TEMPLATEPROGRAMS_CHANGED == 2164);
static_assert(GEMSG_DELETE_OBJECTS == 2174);
static_assert(GVLMSG_RESULTS_DELETED == 2175);
static_assert(GEMSG_HOST_ACTION == 4025);
static_assert(LQMSG_STAGE_SETUP_CHANGED == 16026);
static_assert(LQMSG_CALIBRATION_UPDATE == 23065);
static_assert(LQMSG_CALIBRATION_WND_CLOSED == 23066);
static_assert(GVLMSG_REFRESH_DIAGRAM == 25029);
static_assert(GVLMSG_REFRESH_DRO == 25030);
static_assert(GVLMSG_TAKE_POINT == 25033);

// Handles answers from this list while WindowProc acts through its switch, and nothing ties the
// two together. A new message needs an entry here and a case there; without the entry, Handles
// denies a message the switch could deal with.
constexpr UINT kHubMessages[] = {
    GEMSG_INPUT_ACTION,
    GEMSG_BUILTIN_MEASURE_DONE,
    GEMSG_CALCULATE_FAILED,
    GEMSG_MEASURE_ACTION,
    GEMSG_ACTIVE_PROGRAM_CHANGED,
    GEMSG_USER_MEASURE_DONE,
    GEMSG_MEASURE_STEP_DONE,
    GEMSG_DEVICE_POINTS_CHANGED,
    GEMSG_ANGLE_PROPERTY_CHANGED,
    GVLMSG_USER_CONSTRUCTS_CREATED,
    GVLMSG_USER_RELATIONS_CREATED,
    GVLMSG_USER_ALIGN_CREATED,
    GEMSG_PART_PROGRAM_SET,
    GEMSG_PART_PROGRAM_FINISHED,
    GEMSG_REPLAY_MEASURE_CREATED,
    GEMSG_ALIGN_CREATED,
    GEMSG_INPUT_TOOLS_CHANGED,
    GEMSG_ALIGN_TOOLS_CHANGED,
    GEMSG_CONSTRUCT_TOOLS_CHANGED,
    GEMSG_RELATION_TOOLS_CHANGED,
    GEMSG_PARTPROGRAM_TOOLS_CHANGED,
    GEMSG_PARTPROGRAMS_CHANGED,
    GEMSG_MEASUREPROGRAM_TOOLS_CHANGED,
    GEMSG_MEASUREPROGRAMS_CHANGED,
    GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED,
    GEMSG_TEMPLATEPROGRAMS_CHANGED,
    GEMSG_DELETE_OBJECTS,
    GVLMSG_RESULTS_DELETED,
    GEMSG_HOST_ACTION,
    LQMSG_STAGE_SETUP_CHANGED,
    LQMSG_CALIBRATION_UPDATE,
    LQMSG_CALIBRATION_WND_CLOSED,
    GVLMSG_REFRESH_DIAGRAM,
    GVLMSG_REFRESH_DRO,
    GVLMSG_TAKE_POINT,
};
// An added or dropped entry stops the build until this count follows. One entry exchanged for
// another goes unnoticed.
static_assert(std::size(kHubMessages) == 35);

// Stage-setup change flags.
constexpr WPARAM kOutputUnitChanged = 0x01;
constexpr WPARAM kDecimalsChanged = 0x10;

// "Report setting id is invalid"
constexpr UINT kGVLInvalidReportSettingString = 537;
// "The part program names no file for its results; they were not saved."
constexpr UINT kGVLNoResultFileString = 24720;
// "The results could not be saved to "%s"."
constexpr UINT kGVLResultsNotWrittenString = 24721;
// Asks before results go to a folder outside the document and report folders.
constexpr UINT kGVLConfirmResultFolderString = 24722;
// "The file "%s" could not be written; the previous file is kept."
constexpr UINT kGVLFileNotWrittenString = 24723;
// "The results were not saved to "%s"."
constexpr UINT kGVLResultsNotSavedString = 24724;

// The basic result window, the one a saved result file reads.
constexpr int kBasicResultWindow = 138;

// A text without a placeholder is shown as loaded, so the second argument can be left out for it.
void showString(UINT id, const CString& inserted = CString())
{
    CString text;
    text.LoadString(id);
    // Put in as text: a path with "%" in it formats nothing.
    text.Replace("%s", inserted.GetString());
    AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

// Inside the folder (both made absolute and normal); an empty folder holds nothing.
bool isInside(const fs::path& file, const CString& folder)
{
    if (folder.IsEmpty())
        return false;
    std::error_code error;
    // The existing part of the path is resolved and the rest only normalised, so a folder that has
    // not been created yet still gives a usable base.
    fs::path base = fs::weakly_canonical(fs::absolute(folder.GetString(), error), error);
    if (error || base.empty())
        return false;
    // Compared element by element, not as text. With the base C:\Data, C:\Data\Run\a.csv gives
    // Run\a.csv and is inside; C:\DataOld\a.csv gives ..\DataOld\a.csv and is outside because it
    // starts with "..". A file on another drive gives an empty path and is outside too.
    const fs::path relative = file.lexically_relative(base);
    return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

} // namespace

UINT GVLGetStorageQuitMessage() { return g_storageQuit; }
UINT GVLGetSendToPartnerMessage() { return g_sendToPartner; }
UINT GVLGetPropertyCheckMessage() { return g_propertyCheck; }

int GVLIsObjectSyncLive()
{
    // A missing value, or one of another type, reads as on.
    int value = 1;
    // Read anew at each call, so a changed setting counts from the next synchronisation without a
    // restart. If the key cannot be opened, the 1 above stands as well.
    CLQRegistry registry;
    if (registry.OpenKey(CLQRegistry::HKeyCurrentUser,
                         LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()))
        registry.GetValue("ObjectSyncLive", value);
    return value;
}

CGVLExtMessageManager::~CGVLExtMessageManager() = default;

bool CGVLExtMessageManager::Handles(UINT message)
{
    return std::find(std::begin(kHubMessages), std::end(kHubMessages), message) != std::end(kHubMessages);
}

// Only the pointers are copied; the panes stay the caller's. The step list keeps its own pointer
// to the history pane, so it is renewed here too, and handing in a default GVLHubLinks clears both
// places at once. That must happen before the panes are destroyed.
void CGVLExtMessageManager::SetLinks(const GVLHubLinks& links)
{
    m_links = links;
    GetGVLActionManager().SetHistoryPane(links.history);
}

LQCalibrationUnit CGVLExtMessageManager::GetCurrentOutputUnit() { return g_outputUnit; }
void CGVLExtMessageManager::SetCurrentOutputUnit(LQCalibrationUnit unit) { g_outputUnit = unit; }

// A missing pane gives the same 0 as a pane without a window, so the two cannot be told apart. The
// callers in this class ignore the result.
LRESULT CGVLExtMessageManager::SendTo(IGVLHubPane* pane, UINT message, WPARAM wParam)
{
    return pane ? pane->Send(message, wParam) : 0;
}

void CGVLExtMessageManager::MarkDiagram()
{
    if (m_links.diagram)
        m_links.diagram->SetModified(TRUE);
}

void CGVLExtMessageManager::RecomputeDiagram()
{
    if (m_links.diagram)
        m_links.diagram->FitDiagram(TRUE);
}

// The link is tested first, so the registry is read only when there is a frame to act on.
void CGVLExtMessageManager::SyncLiveCopies()
{
    if (m_links.frame && GVLIsObjectSyncLive() != 0)
        m_links.frame->SyncLiveCopies();
}

// Reports a failed write once per run of failures, with the message number as the key. If the
// input tools fail to save twice, the first failure shows a box and records 2155, and the second
// is silent. A later success removes 2155, so the next failure is shown again.
void CGVLExtMessageManager::Written(UINT message, int result, const CString& what)
{
    auto failed = std::find(m_failedWrites.begin(), m_failedWrites.end(), message);
    if (result) {
        if (failed != m_failedWrites.end())
            m_failedWrites.erase(failed);
        return;
    }
    if (failed != m_failedWrites.end())
        return;
    m_failedWrites.push_back(message);
    // The file is replaced atomically, so the previous one is still whole.
    CString text;
    text.LoadString(kGVLFileNotWrittenString);
    text.Replace("%s", what.GetString());
    // The pointer leads into the local text, so the receiver may use it only until this method
    // returns.
    LQF_GetMSGReceiver().SendMessage(LQLIB_MESSAGEBOX, LQMSG_SHOW_MESSAGEBOX,
                                     reinterpret_cast<WPARAM>(text.GetString()), MB_OK | MB_ICONEXCLAMATION);
}

void CGVLExtMessageManager::WrittenPrograms(UINT message, CGEProgramManager& programs)
{
    // The save comes before the list of unsaved files is read, so that the list tells of this
    // attempt and not of an earlier one.
    const int saved = programs.Save(CString());
    // Named by the files that could not be written, else by the programs' folder.
    const CLQStringArray& unsaved = programs.GetUnsavedFiles();
    CString what = unsaved.GetCount() > 0 ? unsaved.GetAt(0) : programs.GetFolder();
    for (int i = 1; i < unsaved.GetCount(); ++i)
        what += ", " + unsaved.GetAt(i);
    // Both conditions count: a save that reports success but leaves even one file on the list is
    // still a failure. Two such files, a and b, appear in the message as "a, b".
    Written(message, saved && unsaved.GetCount() == 0, what);
}

// The message number alone decides what wParam and lParam point to. The casts can be tested for
// null but not for type, so a sender must pass exactly the type that belongs to its message.
LRESULT CGVLExtMessageManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CString here; // an empty path: each manager's own file
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    switch (message) {
    case GEMSG_INPUT_ACTION:
        return OnInputAction(reinterpret_cast<CGEActionInput*>(wParam));
    case GEMSG_BUILTIN_MEASURE_DONE:
        return OnBuiltInMeasureDone();
    case GEMSG_CALCULATE_FAILED:
        // The observer shows the reset measure waiting for points again.
        SendTo(m_links.observer, GEMSG_MEASURE_ACTION, 0);
        SendTo(m_links.diagram, GVLMSG_REFRESH_DIAGRAM, 0);
        return 1;
    case GEMSG_MEASURE_ACTION:
    case GEMSG_ACTIVE_PROGRAM_CHANGED:
        // Both messages go on to the observer under their own number. The status pane follows only
        // while a part program runs, since only then is there a current step to show.
        SendTo(m_links.observer, message, 0);
        if (logic.IsPartProgramExecuting() && m_links.status)
            m_links.status->ShowCurrentStep();
        return 1;
    case GEMSG_USER_MEASURE_DONE:
        return OnUserMeasureDone();
    case GEMSG_MEASURE_STEP_DONE:
        SendTo(m_links.diagram, GVLMSG_REFRESH_DIAGRAM, 0);
        RecomputeDiagram();
        return 1;
    case GEMSG_DEVICE_POINTS_CHANGED:
        SendTo(m_links.observer, message, 0);
        SendTo(m_links.diagram, GVLMSG_REFRESH_DIAGRAM, 1);
        return 1;
    case GEMSG_ANGLE_PROPERTY_CHANGED:
        if (m_links.results)
            m_links.results->RefreshResults();
        return 1;
    case GVLMSG_USER_CONSTRUCTS_CREATED:
    case GVLMSG_USER_RELATIONS_CREATED:
        return OnDiagramMeasures(message, wParam, lParam);
    case GVLMSG_USER_ALIGN_CREATED:
        // A coordinate system made by hand becomes a step in the list. While a part program runs
        // nothing is recorded, or the replay would add its own steps to the list again.
        if (auto* ids = reinterpret_cast<CLQGUIDArray*>(wParam); ids && !logic.IsPartProgramExecuting())
            GetGVLActionManager().AddAlignAction(*ids);
        // From here a coordinate system made in the diagram needs the same refresh as one the
        // engine made. The list is refilled before the diagram is recomputed.
        [[fallthrough]];
    case GEMSG_ALIGN_CREATED:
        if (m_links.dro)
            m_links.dro->FillPCSList();
        MarkDiagram();
        RecomputeDiagram();
        return 1;
    case GEMSG_PART_PROGRAM_SET:
        if (m_links.status)
            m_links.status->ShowProgramSteps(logic.GetActiveProgram());
        return 1;
    case GEMSG_PART_PROGRAM_FINISHED:
        return OnPartProgramFinished();
    case GEMSG_REPLAY_MEASURE_CREATED:
        if (auto* measure = reinterpret_cast<CGEMeasureBase*>(wParam); measure && m_links.results)
            m_links.results->AddMeasureResults(measure);
        return 0;
    case GEMSG_INPUT_TOOLS_CHANGED:
        SendTo(m_links.inputTools, message, 0);
        // The file name serves only the failure message. The manager chooses the file itself
        // because the path it gets is empty, so a changed file name has to be changed here as
        // well.
        Written(message, GetGEInputToolManager().Write(here), "InputTool.cfg");
        return 1;
    case GEMSG_ALIGN_TOOLS_CHANGED:
    case GEMSG_CONSTRUCT_TOOLS_CHANGED:
    case GEMSG_RELATION_TOOLS_CHANGED: {
        SendTo(m_links.diagram, message, 0);
        // The casts give the three managers one common pointer type, which the conditional
        // operator needs; the single Write below then serves whichever was chosen.
        CGEToolManager* tools = message == GEMSG_ALIGN_TOOLS_CHANGED
                                    ? static_cast<CGEToolManager*>(&GetGEAlignToolManager())
                                : message == GEMSG_CONSTRUCT_TOOLS_CHANGED
                                    ? static_cast<CGEToolManager*>(&GetGEConstructToolManager())
                                    : static_cast<CGEToolManager*>(&GetGERelationToolManager());
        Written(message, tools->Write(here),
                message == GEMSG_ALIGN_TOOLS_CHANGED       ? "AlignTool.cfg"
                : message == GEMSG_CONSTRUCT_TOOLS_CHANGED ? "ConstructTool.cfg"
                                                           : "RelationTool.cfg");
        return 1;
    }
    case GEMSG_PARTPROGRAM_TOOLS_CHANGED:
        SendTo(m_links.partProgramTools, message, 0);
        Written(message, GetGEPartProgramToolManager().Write(here), "PartProgramTool.cfg");
        // Kept under the programs' message, not under the tools' one. The tool file and the
        // program files can fail separately, and with a shared key a good write of one would wipe
        // out the recorded failure of the other. It also means that the next case does not report
        // the same program failure a second time.
        WrittenPrograms(GEMSG_PARTPROGRAMS_CHANGED, GetGEPartProgramManager());
        return 1;
    case GEMSG_PARTPROGRAMS_CHANGED:
        WrittenPrograms(message, GetGEPartProgramManager());
        return 1;
    case GEMSG_MEASUREPROGRAM_TOOLS_CHANGED:
        SendTo(m_links.measureTools, message, 0);
        Written(message, GetGEMeasureProgramToolManager().Write(here), "MeasureProgramTool.cfg");
        return 1;
    case GEMSG_MEASUREPROGRAMS_CHANGED:
        WrittenPrograms(message, GetGEMeasureProgramManager());
        return 1;
    case GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED:
        Written(message, GetGETemplateProgramToolManager().Write(here), "TemplateProgramTool.cfg");
        return 1;
    case GEMSG_TEMPLATEPROGRAMS_CHANGED:
        WrittenPrograms(message, GetGETemplateProgramManager());
        return 1;
    case GEMSG_DELETE_OBJECTS:
        // The export deletes whatever is selected, so the ids have to be selected first. FALSE
        // leaves out the question to the user, because the objects are already being deleted
        // elsewhere.
        if (auto* ids = reinterpret_cast<CLQGUIDArray*>(wParam); ids && m_links.results) {
            m_links.results->SelectMeasures(ids);
            m_links.results->DeleteSelectedResults(FALSE);
        }
        MarkDiagram();
        return 1;
    case GVLMSG_RESULTS_DELETED:
        // A null array is passed on as it is, since it stands for all results cleared; no test
        // belongs here.
        return GetGVLRunningNames().RenumberElements(reinterpret_cast<const CLQGUIDArray*>(wParam));
    case GEMSG_HOST_ACTION:
        return 1;
    case LQMSG_STAGE_SETUP_CHANGED:
        return OnStageSetupChanged(wParam);
    case LQMSG_CALIBRATION_UPDATE:
        if (m_links.frame) {
            m_links.frame->CalibrationChanged();
            m_links.frame->RefreshLiveCalibration();
        }
        return 0;
    case LQMSG_CALIBRATION_WND_CLOSED:
        if (m_links.frame)
            m_links.frame->CalibrationWindowClosed();
        return 0;
    case GVLMSG_REFRESH_DIAGRAM:
        return OnRefreshDiagram(wParam);
    case GVLMSG_REFRESH_DRO:
        if (m_links.stageMonitor)
            m_links.stageMonitor->RefreshDRO();
        return 1;
    case GVLMSG_TAKE_POINT: {
        // Only an input placed on the image (a shape with its style) has a point to take.
        CGEInputBase* input = GetGEInputManager().GetActiveInput();
        CLQGraphicObjectBase* shape = input ? input->GetGraphicObject() : nullptr;
        // An input without a shape, or a shape without a style, is quietly ignored, so pressing
        // the pedal too early does nothing.
        if (m_links.observer && shape && shape->GetObjectProperty())
            m_links.observer->TakePoint();
        return 0;
    }
    default:
        break;
    }
    return CLQMessageOnlyWnd::WindowProc(message, wParam, lParam);
}

// Replays one recorded input: selects its tool, copies the recorded shape into the object being
// created, then makes that object the active input. Anything that does not fit, such as a null
// action or another kind of shape, ends the replay early with 1.
LRESULT CGVLExtMessageManager::OnInputAction(CGEActionInput* action)
{
    if (!action)
        return 1;
    // Has to come before the object being created is fetched below, because selecting the tool is
    // what starts that object.
    if (m_links.inputTools)
        m_links.inputTools->SelectToolByID(action->GetInputID());
    // The recorded shape completes the one the selected tool started, in a part program only.
    CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    CLQGraphicObjectBase* creating = inputs.GetCreatingGraphicObject();
    CLQGraphicObjectBase* recorded = action->GetInputObject();
    // The copy below goes through the base type, so both objects must be of the same shape
    // beforehand.
    if (!program || program->GetProgramTool().GetToolType() != GETOOL_PART_PROGRAM || !creating ||
        !recorded || creating->GetShape() != recorded->GetShape())
        return 1;
    *creating = *recorded;
    // Set after the copy, so that the object belongs to this manager whatever the recorded one
    // brought along.
    creating->SetGraphicManager(&inputs);
    // A click shape is left unfinished but visible and becomes the active input as it stands. It
    // returns here, so neither the finish nor the arming of the live window below applies to it.
    if (CGEHelper::IsClickTool(creating->GetShape())) {
        creating->SetFinished(0);
        if (CLQGraphicObjectBaseProperty* style = creating->GetObjectProperty())
            style->SetShow(1);
        GetGEInputManager().SetActiveInput(inputs.GetInput(creating));
        inputs.PrepareDrawPath();
        return 1;
    }
    inputs.FinishCreatingObject(creating);
    // A shape its manager refuses is destroyed by the finish: only a kept one becomes the input.
    bool kept = false;
    // Only addresses are compared, as the object may already be gone and must not be read. It is
    // used again only if the manager still lists it.
    for (int i = 0; i < inputs.GetObjectCount(1) && !kept; ++i)
        kept = inputs.GetObject(i) == creating;
    GetGEInputManager().SetActiveInput(kept ? inputs.GetInput(creating) : nullptr);
    inputs.PrepareDrawPath();
    if (kept && m_links.frame)
        m_links.frame->ArmLiveInput();
    return 1;
}

LRESULT CGVLExtMessageManager::OnBuiltInMeasureDone()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEMeasureBase* measure = logic.GetCurrentMeasure();
    if (!measure)
        return 0;
    // Only a measure made by hand is named and recorded. The name comes first, so that the step
    // and the result row are both made from a measure that already has it.
    if (!logic.IsPartProgramExecuting()) {
        CGVLRunningNames::GiveName(measure->GetProgramBase(),
                                   GetGVLRunningNames().NextNumber(measure->GetMeasureID()));
        CGVLActionManager& steps = GetGVLActionManager();
        // The input step goes in ahead of the measure step, so the list holds the shape before the
        // measure that uses it. Without an active input the measure is recorded alone.
        if (CGEInputBase* input = GetGEInputManager().GetActiveInput())
            steps.AddInputAction(input, measure->IsMultiModes());
        steps.AddMeasureAction(measure);
    }
    // Ties the measure to the coordinate system active at this moment, so one must exist. It is
    // set before the recompute, and the result row is added after it, so that the row shows values
    // worked out in that system.
    measure->SetAlignID(GetGEAlignManager().GetActiveAlign()->GetID());
    RecomputeDiagram();
    if (m_links.results)
        m_links.results->AddMeasureResults(measure);
    SyncLiveCopies();
    MarkDiagram();
    return 1;
}

LRESULT CGVLExtMessageManager::OnUserMeasureDone()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEProgramBase* program = logic.GetActiveProgram();
    if (!program)
        return 0;
    if (!logic.IsPartProgramExecuting()) {
        CGVLRunningNames::GiveName(program, GetGVLRunningNames().NextNumber(program->GetProgramID()));
        CGEInputBase* input = GetGEInputManager().GetActiveInput();
        // Only a built-in program with an active input gets an input step in front. Other programs
        // are recorded by the program step alone.
        if (CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program->GetProgramID()) && input) {
            CGEMeasureBase* measure = logic.GetCurrentMeasure();
            if (!measure)
                return 1;
            GetGVLActionManager().AddInputAction(input, measure->IsMultiModes());
        }
        GetGVLActionManager().AddProgramAction(program);
    }
    // Recomputed before the results are added, so that the rows take the new values.
    RecomputeDiagram();
    if (m_links.results)
        m_links.results->AddProgramResults(program);
    MarkDiagram();
    return 1;
}

LRESULT CGVLExtMessageManager::OnDiagramMeasures(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* ids = reinterpret_cast<CLQGUIDArray*>(wParam);
    auto* measures = reinterpret_cast<CGEMeasurePtrArray*>(lParam);
    // Measures that a running part program makes are neither named nor recorded, but the diagram
    // and the live copies below are still brought up to date.
    if (measures && !GetGEProgramLogicManager().IsPartProgramExecuting()) {
        CGVLRunningNames& names = GetGVLRunningNames();
        for (int i = 0; i < measures->GetCount(); ++i)
            if (CGEMeasureBase* measure = measures->GetAt(i))
                CGVLRunningNames::GiveName(measure->GetProgramBase(),
                                           names.NextNumber(measure->GetMeasureID()));
        // Without the ids no step can be recorded, yet the measures have already been given their
        // names.
        if (ids) {
            if (message == GVLMSG_USER_CONSTRUCTS_CREATED)
                GetGVLActionManager().AddConstructAction(*ids, *measures);
            else
                GetGVLActionManager().AddRelationAction(*ids, *measures);
        }
    }
    MarkDiagram();
    RecomputeDiagram();
    // Dimension objects are added for constructions only, not for relations, and after the
    // recompute so that they are built on current geometry. The live copies are synchronised last
    // and so take them in.
    if (measures && message == GVLMSG_USER_CONSTRUCTS_CREATED)
        for (int i = 0; i < measures->GetCount(); ++i)
            if (CGEMeasureBase* construct = measures->GetAt(i))
                construct->AddDIMObjects(nullptr);
    SyncLiveCopies();
    return 1;
}

LRESULT CGVLExtMessageManager::OnPartProgramFinished()
{
    // Closed before the program is tested, so the pane goes away even when no program is active.
    if (m_links.status)
        m_links.status->CloseStatus();
    // Still the finished part program: the engine replaces it after this message.
    CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    if (!program)
        return 1;
    CGEProgramBaseAssignCommandAll& commands = program->GetAssignCommand();
    CGEProgramBaseAssignCommandExcel& excel = commands.GetAssignCommandExcel();
    if (excel.IsUse()) {
        // The program stores only the form's id, and the setting behind it may not exist here. The
        // user is then told, and the commands that follow still run.
        CLQReportSettingProperty* setting = LQF_GetReportPropertyManager().GetReportProperty(excel.GetForm());
        if (!setting)
            showString(kGVLInvalidReportSettingString);
        else if (m_links.results)
            m_links.results->SendToExcel(setting);
    }
    if (commands.GetAssignCommandSaveAsFile().IsUse())
        SaveResultsAsFile(commands.GetAssignCommandSaveAsFile());
    if (commands.IsPrint() && m_links.frame)
        m_links.frame->PrintImages();
    // Has to stay last: the exports above take their data from the result rows that this removes.
    if (commands.IsDeleteDataInReport() && m_links.results)
        m_links.results->ClearResults();
    return 1;
}

// Decides whether a path stored with a program may be written to. Files inside the document or
// report folder pass at once, and any other folder needs the user's consent.
bool CGVLExtMessageManager::AllowResultPath(const CString& path)
{
    if (path.IsEmpty())
        return false;
    std::error_code error;
    const fs::path given(path.GetString());
    // A relative path is refused because its meaning would change with the current directory.
    if (!given.is_absolute() || !given.has_filename())
        return false;
    // Normalised before the folders are compared, so that C:\Docs\..\Other\a.csv is judged as
    // C:\Other\a.csv and not as a file in Docs. The file itself need not exist yet.
    const fs::path file = fs::weakly_canonical(given, error);
    if (error || file.empty() || !file.has_filename())
        return false;
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    if (isInside(file, info.GetDocumentPath()) || isInside(file, info.GetReportPath(1)))
        return true;
    const std::string folder = file.parent_path().string();
    if (std::find(m_confirmed.begin(), m_confirmed.end(), folder) != m_confirmed.end())
        return true;
    CString text;
    text.LoadString(kGVLConfirmResultFolderString);
    text.Replace("%s", folder.c_str());
    if (AfxMessageBox(text.GetString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Consent holds for exactly this folder as long as the hub lives, so later results there are
    // saved without a question, while a subfolder asks again. A refusal is not kept, and the next
    // save asks anew.
    m_confirmed.push_back(folder);
    return true;
}

void CGVLExtMessageManager::SaveResultsAsFile(CGEProgramBaseAssignCommandSaveAsFile& command)
{
    CString path;
    switch (command.GetFileType()) {
    case GEFILETYPE_GENERATE_NEW_NAME:
        // The engine checks its own folder and asks before one outside the documents.
        path = command.GenerateNewName();
        break;
    case GEFILETYPE_SELECTED_FILE:
        // Stored with the program, which may come from another machine.
        path = command.GetFilePathName();
        if (!AllowResultPath(path)) {
            showString(kGVLResultsNotSavedString, path);
            return;
        }
        // The export gets the same normalised form that AllowResultPath judged, so the path that
        // was checked is the path that is written.
        path = fs::weakly_canonical(fs::path(path.GetString())).string().c_str();
        break;
    // Any other file type leaves the path empty, which the test below reports as a program that
    // names no file.
    default:
        break;
    }
    if (path.IsEmpty()) {
        showString(kGVLNoResultFileString);
        return;
    }
    // Built here instead of being taken from the report manager, so no stored report setting
    // changes what the file holds. The 0 asks for all rows, not just the selected ones.
    CLQReportSettingProperty setting;
    setting.SetResultWindowID(kBasicResultWindow);
    setting.SetSendSelectOnly(0);
    // The export replaces the file only once the new one is whole, so a failed write keeps an earlier
    // file; the viewer opens the file under its own name.
    if (m_links.results && m_links.results->SaveAsCSV(path, &setting))
        return;
    // A generated name was held by an empty file made for this save: it goes with the failed save.
    std::error_code error;
    // Three things must hold before anything is removed: the name was generated, it is a regular
    // file, and its size is 0. A generated file that already holds 120 bytes stays, and a file
    // chosen in the program is never touched here.
    if (command.GetFileType() == GEFILETYPE_GENERATE_NEW_NAME &&
        fs::is_regular_file(path.GetString(), error) && fs::file_size(path.GetString(), error) == 0 && !error)
        fs::remove(path.GetString(), error);
    showString(kGVLResultsNotWrittenString, path);
}

LRESULT CGVLExtMessageManager::OnStageSetupChanged(WPARAM flags)
{
    if (!flags)
        return 1;
    CLQStageBase* stage = LQF_GetStageManager().GetActiveStage();
    CLQStageConfig* config = stage ? stage->GetActiveConfig() : nullptr;
    if (!config)
        return 1;
    if (flags & kOutputUnitChanged) {
        const LQCalibrationUnit unit = config->GetOutputFormat();
        // Equal units mean there is nothing to convert, so a repeated message does not convert the
        // measures twice. With millimetres stored and another unit set, the measures go from
        // millimetres to that unit once.
        if (unit != g_outputUnit) {
            GetGEMeasureObjectManager().UpdateUnit(g_outputUnit, unit);
            CGVLConfig::DiagramProperty.SetUnit(unit);
            OnRefreshDiagram(1);
            // Stored only after the conversion, which needs the old value as its starting unit.
            g_outputUnit = unit;
            if (m_links.dro)
                m_links.dro->UpdateUnitCaption();
        }
    } else if (flags & kDecimalsChanged) {
        const int decimals = config->GetOutputDecimalSize();
        // The results' decimals; the stage monitor sets the read-out's.
        CGEConfig::ResultProperty.SetDecimalSize(decimals, 3);
        if (m_links.results)
            m_links.results->RefreshResults();
        if (m_links.stageMonitor)
            m_links.stageMonitor->SetDecimals(decimals, 3);
        if (m_links.focus)
            m_links.focus->RefreshFocusText(FALSE);
    }
    // Runs for any nonzero flags once the stage has a configuration, so a change that neither
    // constant covers still refreshes the observer and the results.
    SendTo(m_links.observer, GEMSG_DEVICE_POINTS_CHANGED, 0);
    if (m_links.results)
        m_links.results->RefreshResults();
    return 1;
}

LRESULT CGVLExtMessageManager::OnRefreshDiagram(WPARAM wParam)
{
    // Both windows must exist, otherwise nothing at all is done, not even the live input.
    if (!m_links.frame || !m_links.frame->HasWindow() || !m_links.diagram || !m_links.diagram->HasWindow())
        return 0;
    m_links.frame->ReevaluateLiveInput();
    // Posted, so the caller goes on before the pane redraws, and the live input has been evaluated
    // by then. The cases that send this number straight to the pane redraw at once and leave the
    // live input alone.
    m_links.diagram->Post(GVLMSG_REFRESH_DIAGRAM, wParam);
    return 1;
}

// Made at the first call. As no destructor runs at exit, the links are not dropped by themselves
// and have to be taken back through SetLinks.
CGVLExtMessageManager& GetGVLExtMessageManager()
{
    // A window cannot outlive the Qt application, so the hub is never destroyed (its window goes with
    // the application).
    static CGVLExtMessageManager* hub = new CGVLExtMessageManager;
    return *hub;
}
