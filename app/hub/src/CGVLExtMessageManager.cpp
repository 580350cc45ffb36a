#include <quendalhub/CGVLExtMessageManager.h>

#include <quendalhub/GVLMessages.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/GEMessages.h>

#include <lquimanager/LQUIManagerMessages.h>

#include <algorithm>
#include <iterator>

namespace {

// Registered while the program's statics are made, before any window exists.
const UINT g_storageQuit = RegisterWindowMessageA(kGVLStorageQuitMessageName);
const UINT g_sendToPartner = RegisterWindowMessageA(kGVLSendToPartnerMessageName);
const UINT g_propertyCheck = RegisterWindowMessageA(kGVLPropertyCheckMessageName);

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
static_assert(std::size(kHubMessages) == 35);

} // namespace

UINT GVLGetStorageQuitMessage() { return g_storageQuit; }
UINT GVLGetSendToPartnerMessage() { return g_sendToPartner; }
UINT GVLGetPropertyCheckMessage() { return g_propertyCheck; }

CGVLExtMessageManager::~CGVLExtMessageManager() = default;

bool CGVLExtMessageManager::Handles(UINT message)
{
    return std::find(std::begin(kHubMessages), std::end(kHubMessages), message) != std::end(kHubMessages);
}

LRESULT CGVLExtMessageManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CString here; // an empty path: each manager's own file
    switch (message) {
    case GEMSG_BUILTIN_MEASURE_DONE:
        return GetGEProgramLogicManager().GetCurrentMeasure() ? 1 : 0;
    case GEMSG_USER_MEASURE_DONE:
        return GetGEProgramLogicManager().GetActiveProgram() ? 1 : 0;
    case GEMSG_REPLAY_MEASURE_CREATED:
        return 0;
    case GEMSG_INPUT_TOOLS_CHANGED:
        GetGEInputToolManager().Write(here);
        return 1;
    case GEMSG_ALIGN_TOOLS_CHANGED:
        GetGEAlignToolManager().Write(here);
        return 1;
    case GEMSG_CONSTRUCT_TOOLS_CHANGED:
        GetGEConstructToolManager().Write(here);
        return 1;
    case GEMSG_RELATION_TOOLS_CHANGED:
        GetGERelationToolManager().Write(here);
        return 1;
    case GEMSG_PARTPROGRAM_TOOLS_CHANGED:
        GetGEPartProgramToolManager().Write(here);
        GetGEPartProgramManager().Save(here);
        return 1;
    case GEMSG_PARTPROGRAMS_CHANGED:
        GetGEPartProgramManager().Save(here);
        return 1;
    case GEMSG_MEASUREPROGRAM_TOOLS_CHANGED:
        GetGEMeasureProgramToolManager().Write(here);
        return 1;
    case GEMSG_MEASUREPROGRAMS_CHANGED:
        GetGEMeasureProgramManager().Save(here);
        return 1;
    case GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED:
        GetGETemplateProgramToolManager().Write(here);
        return 1;
    case GEMSG_TEMPLATEPROGRAMS_CHANGED:
        GetGETemplateProgramManager().Save(here);
        return 1;
    case LQMSG_CALIBRATION_UPDATE:
    case LQMSG_CALIBRATION_WND_CLOSED:
    case GVLMSG_TAKE_POINT:
        return 0;
    case GVLMSG_REFRESH_DIAGRAM:
        // No diagram pane yet: nothing is posted.
        return 0;
    default:
        break;
    }
    if (Handles(message))
        return 1;
    return CLQMessageOnlyWnd::WindowProc(message, wParam, lParam);
}

CGVLExtMessageManager& GetGVLExtMessageManager()
{
    // A window cannot outlive the Qt application, so the hub is never destroyed (its window goes with
    // the application).
    static CGVLExtMessageManager* hub = new CGVLExtMessageManager;
    return *hub;
}
