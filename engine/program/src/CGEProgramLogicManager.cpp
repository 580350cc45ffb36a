#include <gaugeengine/CGEProgramLogicManager.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/LQPoint3DArray.h>

#include <mfcwnd/MessageBox.h>
#include <win32/Message.h>

namespace {

constexpr UINT kFailedToCalculate = 18874;

// The input's kind: its shape id, or its tool's id without a shape.
CLQGUID KindOf(CGEInputBase* input)
{
    if (CLQGraphicObjectBase* shape = input->GetGraphicObject())
        return shape->GetShape();
    return input->GetInputID();
}

// A box profile feeds a line measure, a circle or arc profile a circle or arc measure, with the fitting
// method of its scan settings.
void PassFittingMethod(CGEInputBase* input, const CLQGUID& kind, CGEMeasureBase* measure)
{
    const bool box = kind == GEID_INPUT_BOX_PROFILE && CGEHelper::IsLineObject(measure);
    const bool round = (kind == GEID_INPUT_CIRCLE_PROFILE || kind == GEID_INPUT_ARC_PROFILE) &&
                       (CGEHelper::IsCircleObject(measure) || CGEHelper::IsArcObject(measure));
    if (!box && !round)
        return;
    CLQGraphicObjectBase* shape = input->GetGraphicObject();
    if (auto* record =
            dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape ? shape->GetObjectProperty() : nullptr))
        measure->SetCalcMethod(record->GetProfileManagerInfo().GetOptimumMethod());
}

} // namespace

CGEProgramLogicManager::~CGEProgramLogicManager() = default;

void CGEProgramLogicManager::SetActiveProgram(CGEProgramBase* program, CGEMeasureBase* measure)
{
    if (m_ownProgram && m_ownProgram.get() != program)
        m_ownProgram.reset();
    m_program = program;
    m_measure = measure;
}

GEMeasureRet CGEProgramLogicManager::AddDevicePoints(CGEInputBase* input)
{
    if (!input)
        return GEMEASURE_RET_NO_INPUT;
    const CLQGUID kind = KindOf(input);
    if (CGEHelper::IsCrossHairTool(kind) && !input->AddResultStack(GetGEInputManager().GetDevicePosition())) {
        if (m_receiver)
            ::SendMessage(m_receiver, GEMSG_DEVICE_POINTS_CHANGED, 0, 0);
        return GEMEASURE_RET_STACKING;
    }
    if (!m_program || !m_measure)
        return GEMEASURE_RET_NO_PROGRAM;
    PassFittingMethod(input, kind, m_measure);
    LQPoint3DArray points;
    input->GetResultPointArray().GetDevicePointArray(points, 1);
    if (points.GetSize() > 0)
        m_measure->AddDevicePoints(points, -1);
    return GEMEASURE_RET_ADDED;
}

int CGEProgramLogicManager::FinishMultiMode()
{
    CGEMeasureBase* measure = m_measure;
    if (!measure || !measure->IsMultiMode(measure->GetCurrentStep()) || !measure->CanFinishMultiMode())
        return 0;
    measure->FinishMultiMode();
    if (m_program)
        m_program->SetModified(1);
    if (measure->IsCalcFailed())
        CLQMessageBoxEx::Show(GELoadString(kFailedToCalculate), nullptr, MB_OK | MB_ICONWARNING);
    return 1;
}

int CGEProgramLogicManager::CreateAndActiveProgram(CLQGUID tool)
{
    CGEMeasureBase* measure = GetGEMeasureObjectManager().CreateMeasure(tool);
    if (!measure)
        return 0;
    if (CGETool* found = GetGEMeasureProgramToolManager().FindTool(tool))
        measure->SetMeasureTool(found);
    GetGEMeasureObjectManager().AddObject(measure->GetGraphicObject());
    auto program = std::make_unique<CGEProgramBase>(GETOOL_MEASURE_PROGRAM);
    measure->SetProgramBase(program.get());
    m_ownProgram = std::move(program);
    m_program = m_ownProgram.get();
    m_measure = measure;
    return 1;
}

CGEProgramLogicManager& GetGEProgramLogicManager()
{
    static CGEProgramLogicManager manager;
    return manager;
}
