/*
 * Owns the open programs and decides which one is active and receives the points and modes of the
 * input. Measure, template and empty programs live in m_programs, mirrored by the set m_open; a
 * part program lives apart in m_held and can be suspended while another program runs.
 * CreateAndActiveProgram makes a program, SetActiveProgram swaps it in and executes it, and
 * Complete resumes the held one or starts afresh once the active one has finished. Messages tell
 * the receiver window of changes. Pointers are taken out of the manager before their programs are
 * freed, since freeing can call back into it.
 */
#include <gaugeengine/CGEProgramLogicManager.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGETool.h>

#include "GEProgramSupport.h"

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/LQPoint3DArray.h>

#include <win32/Message.h>

#include <algorithm>
#include <unordered_map>

namespace {

constexpr UINT kNoMeasureFunction = 18873;

// False once the process-wide manager is gone, for measures destroyed later at exit.
bool g_alive = false;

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
    if (!measure)
        return;
    const bool box = kind == GEID_INPUT_BOX_PROFILE && CGEHelper::IsLineObject(measure);
    const bool round = (kind == GEID_INPUT_CIRCLE_PROFILE || kind == GEID_INPUT_ARC_PROFILE) &&
                       (CGEHelper::IsCircleObject(measure) || CGEHelper::IsArcObject(measure));
    if (!box && !round)
        return;
    CLQGraphicObjectBase* shape = input->GetGraphicObject();
    // The cast gives null for an input without a shape or with another kind of record, and the
    // measure then keeps its method.
    if (auto* record =
            dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape ? shape->GetObjectProperty() : nullptr))
        measure->SetCalcMethod(record->GetProfileManagerInfo().GetOptimumMethod());
}

bool isPart(const CGEProgramBase* program)
{
    return program && program->GetToolType() == GETOOL_PART_PROGRAM;
}

void freeProgram(CGEProgramBase* program)
{
    if (!program)
        return;
    program->RemoveAll();
    delete program;
}

// Gives null for a null input, a missing shape or a record of another type, so callers need to
// test only the result.
CGEInputObjectBaseProperty* inputRecord(CGEInputBase* input)
{
    CLQGraphicObjectBase* shape = input ? input->GetGraphicObject() : nullptr;
    return dynamic_cast<CGEInputObjectBaseProperty*>(shape ? shape->GetObjectProperty() : nullptr);
}

} // namespace

CGEProgramLogicManager::CGEProgramLogicManager()
{
    // Made first, so they outlive this manager at exit: its programs leave them when it goes.
    GetGEMeasureObjectManager();
    GetGEAlignManager();
    GetGEMeasureProgramManager();
    GetGEPartProgramManager();
    GetGETemplateProgramManager();
    g_alive = true;
}

CGEProgramLogicManager::~CGEProgramLogicManager()
{
    // Runs while g_alive is still true, so ProgramDeleted can still update this manager. Once the
    // flag is false, programs destroyed later no longer touch it.
    DeleteAllProgram();
    g_alive = false;
}

void CGEProgramLogicManager::Send(UINT message)
{
    // SendMessage returns only after the receiver has handled the message, and the handler may
    // call back into this manager. Anything read from the members before a Send may have changed
    // after it.
    if (m_receiver)
        ::SendMessage(m_receiver, message, 0, 0);
}

bool CGEProgramLogicManager::IsOpen(const CGEProgramBase* program) const { return m_open.count(program) > 0; }

int CGEProgramLogicManager::openIndex(const CGEProgramBase* program) const
{
    if (!IsOpen(program))
        return -1;
    // Finished programs stay open; the one replaced or deleted is nearly always among the last.
    const auto found = std::find(m_programs.rbegin(), m_programs.rend(), program);
    // Turns the reverse position into a normal index: of five programs the last gives 5 - 0 - 1 =
    // 4 and the first 5 - 4 - 1 = 0.
    return static_cast<int>(m_programs.rend() - found) - 1;
}

void CGEProgramLogicManager::FreeOpenPrograms()
{
    // Taken out first: freeing a program destroys measures that look the list up.
    std::vector<CGEProgramBase*> programs;
    programs.swap(m_programs);
    m_open.clear();
    for (CGEProgramBase* program : programs) {
        if (program == m_active)
            m_active = nullptr;
        freeProgram(program);
    }
}

void CGEProgramLogicManager::RemoveHeld()
{
    CGEProgramBase* held = m_held;
    // Cleared before the program is freed, so that calls made during its destruction do not find
    // it here.
    m_held = nullptr;
    if (m_active == held)
        m_active = nullptr;
    freeProgram(held);
}

void CGEProgramLogicManager::RemoveAll()
{
    // Stop needs a live program, so it comes before the deletion.
    if (m_active)
        m_active->Stop();
    DeleteAllProgram();
}

void CGEProgramLogicManager::DeleteAllProgram()
{
    FreeOpenPrograms();
    // The active program may be in neither place, for example when set through the overload that
    // takes a measure. It is then forgotten here but not freed.
    m_active = nullptr;
    RemoveHeld();
}

void CGEProgramLogicManager::AddProgram(CGEProgramBase* program)
{
    // A program has one owner, either the list or m_held. Adding the held one, or the same one
    // twice, would lead to its being freed twice.
    if (program && program != m_held && !IsOpen(program)) {
        m_programs.push_back(program);
        m_open.insert(program);
    }
}

void CGEProgramLogicManager::DeleteProgram(int index)
{
    if (index < 0 || index >= GetProgramCount())
        return;
    CGEProgramBase* program = m_programs[static_cast<size_t>(index)];
    // The list and the set must change together, since openIndex trusts the set. Programs after
    // this one move down by one index.
    m_programs.erase(m_programs.begin() + index);
    m_open.erase(program);
    if (program == m_active)
        m_active = nullptr;
    freeProgram(program);
}

void CGEProgramLogicManager::DeleteProgram(CGEProgramBase* program)
{
    if (const int index = openIndex(program); index >= 0)
        DeleteProgram(index);
}

// An unknown id gives a null program, which is never in the set, so nothing happens.
void CGEProgramLogicManager::DeleteProgram(const CLQGUID& id) { DeleteProgram(GetProgram(id)); }

CGEProgramBase* CGEProgramLogicManager::GetProgram(int index) const
{
    return index >= 0 && index < GetProgramCount() ? m_programs[static_cast<size_t>(index)] : nullptr;
}

CGEProgramBase* CGEProgramLogicManager::GetProgram(CLQGUID id) const
{
    // Compares GetID, not the GetProgramID that CreateAndActiveProgram starts from; the first
    // match wins.
    for (CGEProgramBase* program : m_programs)
        if (program->GetID() == id)
            return program;
    return nullptr;
}

CGEMeasureBase* CGEProgramLogicManager::GetCurrentMeasure() const
{
    return m_active ? m_active->GetCurrentMeasure() : nullptr;
}

// Tries the measure, part and template managers in turn, then the built-in measure tools, and ends
// with an empty program of type GETOOL_NONE. The caller takes over the result.
CGEProgramBase* CGEProgramLogicManager::CreateProgram(CLQGUID programId)
{
    if (CGEProgramBase* program = GetGEMeasureProgramManager().CreateProgram(programId))
        return program;
    if (CGEProgramBase* program = GetGEPartProgramManager().CreateProgram(programId))
        return program;
    if (CGEProgramBase* program = GetGETemplateProgramManager().CreateProgram(programId))
        return program;
    // A built-in measure tool works before (or without) its program file.
    if (CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(programId)) {
        auto* program = new CGEProgramBase(GETOOL_MEASURE_PROGRAM);
        program->CreateDefaultProgram(programId);
        program->SetModified(0);
        return program;
    }
    return new CGEProgramBase(GETOOL_NONE);
}

namespace {

// A program tool of a palette whose program could not be loaded (its file is missing or damaged): running
// it would run an empty program.
const CGETool* toolWithoutProgram(const CLQGUID& id)
{
    // Built-in measure tools are left out because CreateProgram can build them without a file.
    if (CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(id))
        return nullptr;
    const std::pair<CGEToolManager*, CGEProgramManager*> palettes[] = {
        {&GetGEMeasureProgramToolManager(), &GetGEMeasureProgramManager()},
        {&GetGEPartProgramToolManager(), &GetGEPartProgramManager()},
        {&GetGETemplateProgramToolManager(), &GetGETemplateProgramManager()}};
    for (const auto& [tools, programs] : palettes)
        if (const CGETool* tool = tools->FindTool(id))
            return programs->GetDefaultProgram(id) ? nullptr : tool;
    return nullptr;
}

} // namespace

// Returns 0 and leaves the active program as it was when the tool has no program. The id is taken
// by value because callers pass that of the active program, which may be freed during the switch.
int CGEProgramLogicManager::CreateAndActiveProgram(CLQGUID programId)
{
    if (const CGETool* tool = toolWithoutProgram(programId)) {
        geprogram::ShowText(CString("The program of the tool \"") + tool->GetName() +
                            "\" has no readable program file and cannot run.");
        return 0;
    }
    CGEProgramBase* program = CreateProgram(programId);
    if (!program)
        return 0;
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    if (CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(programId) && input &&
        CGEHelper::IsProfileMultiPointTool(input->GetInputID()))
        if (CGEInputObjectBaseProperty* record = inputRecord(input);
            record && !record->GetMeasureID().IsEmpty())
            if (CGEMeasureBase* first = program->GetMeasure(0))
                first->SetMultiModes(1);
    program->SetMSGReceiveHWND(m_receiver);
    SetActiveProgram(program, 0);
    return 1;
}

// Swaps the program in according to what is active now, then executes it. With suspendHeld set, a
// held part program waits while the new one runs; with 0 it is freed when a program of another
// type takes over from an active one. Example: part program P is active and calls measure program
// M with 1: P is suspended and stays in m_held, M becomes active, and P resumes once M has
// finished.
void CGEProgramLogicManager::SetActiveProgram(CGEProgramBase* program, int suspendHeld)
{
    if (!program)
        return;
    // Programs take the receiver of the manager that holds them.
    if (!program->GetMSGReceiveHWND())
        program->SetMSGReceiveHWND(m_receiver);
    CGEProgramBase* active = m_active;
    const bool part = isPart(program);
    if (!active) {
        m_active = program;
        if (part) {
            if (m_held != program)
                RemoveHeld();
            m_active = m_held = program;
            Send(GEMSG_PART_PROGRAM_SET);
        }
    } else if (isPart(active)) {
        if (part) {
            // The message goes out while the finished part program still exists, so its receiver
            // can still reach it; RemoveHeld frees it next.
            if (m_held && m_held != program && m_held->IsFinished())
                Send(GEMSG_PART_PROGRAM_FINISHED);
            if (m_held != program)
                RemoveHeld();
            // Assigned after RemoveHeld, which clears m_active when the old held program was the
            // active one.
            m_active = m_held = program;
            Send(GEMSG_PART_PROGRAM_SET);
        } else {
            if (suspendHeld && m_held)
                m_held->Suspend();
            else if (m_held)
                RemoveHeld();
            m_active = program;
        }
    } else {
        // Measure, template and empty programs are all replaced alike.
        active->Stop();
        m_active = program;
        // A finished program stays in the list with its results, while an unfinished one is
        // dropped. The test against program keeps a program that is activated again from being
        // deleted.
        if (active != program && !active->IsFinished())
            DeleteProgram(active);
        if (!suspendHeld || part)
            if (m_held != program)
                RemoveHeld();
        m_active = program;
        if (part) {
            m_held = program;
            Send(GEMSG_PART_PROGRAM_SET);
        }
    }
    // Part programs are owned through m_held and stay out of the list. The others enter it before
    // Execute, so they have an owner while they run.
    if (!part)
        AddProgram(program);
    program->Execute();
    Send(GEMSG_ACTIVE_PROGRAM_CHANGED);
    // A called program with nothing to wait for: the part program goes on at once.
    if (m_active == program && !part && m_held && m_held->IsSuspended() && program->IsFinished()) {
        m_active = m_held;
        m_held->Resume();
    }
}

// Only moves the pointers: nothing is stopped, executed, added to the list or announced. A null
// program leaves none active.
void CGEProgramLogicManager::SetActiveProgram(CGEProgramBase* program, CGEMeasureBase* measure)
{
    if (program)
        program->SetCurrentMeasure(measure);
    m_active = program;
}

void CGEProgramLogicManager::UpdateDefaultProgramInfo(CGEProgramBase* program)
{
    // Stops at the first manager that accepts the program, and the template manager is asked last.
    if (!GetGEMeasureProgramManager().UpdateDefaultProgramInfo(program) &&
        !GetGEPartProgramManager().UpdateDefaultProgramInfo(program))
        GetGETemplateProgramManager().UpdateDefaultProgramInfo(program);
}

// Tells the user when no program is active, so callers only need to return.
int CGEProgramLogicManager::CheckActive()
{
    if (m_active)
        return 1;
    geprogram::ShowBox(kNoMeasureFunction);
    return 0;
}

// Called when the active program has finished. A suspended held program becomes active again and
// resumes. Otherwise a new program with the same id starts, so the tool can measure again, while
// the finished one stays in the list.
void CGEProgramLogicManager::Complete()
{
    if (m_held && m_held != m_active && m_held->IsSuspended()) {
        m_active = m_held;
        m_held->Resume();
        // Resume can finish, replace or free the held program, so the members are read again. Only
        // if it is still active and now finished does the code go on and start it anew.
        if (!m_held || !m_held->IsFinished() || m_active != m_held)
            return;
    }
    if (m_active)
        CreateAndActiveProgram(m_active->GetProgramID());
}

GEMeasureRet CGEProgramLogicManager::AddDevicePoints(CGEInputBase* input)
{
    if (!input)
        return GEMEASURE_RET_NO_INPUT;
    if (!CheckActive())
        return GEMEASURE_RET_NO_PROGRAM;
    const CLQGUID kind = KindOf(input);
    // Must come before the points are added, so that the measure already has the fitting method
    // when it gets them.
    PassFittingMethod(input, kind, m_active->GetCurrentMeasure());
    // While AddResultStack returns 0 the input is still collecting: the program gets no points yet
    // and only the display is told.
    if (CGEHelper::IsCrossHairTool(kind) && !input->AddResultStack(GetGEInputManager().GetDevicePosition())) {
        Send(GEMSG_DEVICE_POINTS_CHANGED);
        return GEMEASURE_RET_STACKING;
    }
    LQPoint3DArray points;
    input->GetResultPointArray().GetDevicePointArray(points, 1);
    const GEMeasureRet result = m_active->AddDevicePoints(points);
    // m_active is tested again because adding points can run code that clears it.
    if (result == GEMEASURE_RET_ADDED && m_active && m_active->IsFinished())
        Complete();
    return result;
}

GEMeasureRet CGEProgramLogicManager::AddDevicePoint(LQPoint3D& point)
{
    if (!CheckActive())
        return GEMEASURE_RET_NO_PROGRAM;
    const GEMeasureRet result = m_active->AddDevicePoint(point);
    if (result == GEMEASURE_RET_ADDED && m_active && m_active->IsFinished())
        Complete();
    return result;
}

void CGEProgramLogicManager::SetMultiMode(int mode)
{
    if (!CheckActive())
        return;
    CGEMeasureBase* measure = m_active->GetCurrentMeasure();
    if (!measure)
        return;
    measure->SetMultiMode(mode, -1);
    CLQGraphicObjectBase* shape = measure->GetGraphicObject();
    // Goes by the shape of the current measure, since changing the mode alone may complete it
    // without a new point.
    if (shape && shape->IsFinished())
        Complete();
    else
        Send(GEMSG_DEVICE_POINTS_CHANGED);
}

GEMeasureRet CGEProgramLogicManager::FinishMultiMode()
{
    if (!CheckActive())
        return GEMEASURE_RET_NO_PROGRAM;
    const GEMeasureRet result = m_active->FinishMultiMode();
    if (result != GEMEASURE_RET_ADDED || !m_active || !m_active->IsFinished())
        return result;
    CGEInputBase* input = GetGEInputManager().GetActiveInput();
    // A record also proves that input is not null, as inputRecord gives null for a null input;
    // that is why input is used below without a test.
    if (CGEInputObjectBaseProperty* record = inputRecord(input);
        record && record->GetExecutionProperty().IsAutoExecution()) {
        input->SetActiveMenu(0);
        GetGEInputObjectManager().RepaintCanvas();
    }
    CreateAndActiveProgram(m_active->GetProgramID());
    return GEMEASURE_RET_ADDED;
}

void CGEProgramLogicManager::DeletePoint(int index)
{
    if (!CheckActive())
        return;
    m_active->DeletePoint(index);
    Send(GEMSG_DEVICE_POINTS_CHANGED);
}

namespace {

// For each measure, the programs whose current measure it is. Never freed: programs may outlive the
// program logic at exit.
using CurrentHolders = std::unordered_map<const CGEMeasureBase*, std::vector<CGEProgramBase*>>;
CurrentHolders& currentHolders()
{
    static auto* holders = new CurrentHolders;
    return *holders;
}

} // namespace

// Keeps the holder lists in step when a program moves from one measure to another. The pointers
// serve only as keys and are not followed.
void CGEProgramLogicManager::CurrentMeasureChanged(CGEProgramBase* program, CGEMeasureBase* before,
                                                   CGEMeasureBase* after)
{
    if (!program || before == after)
        return;
    CurrentHolders& holders = currentHolders();
    if (before)
        if (auto it = holders.find(before); it != holders.end()) {
            std::erase(it->second, program);
            // Empty lists are removed, so that a later measure created at the same address does
            // not meet an old entry.
            if (it->second.empty())
                holders.erase(it);
        }
    if (after)
        holders[after].push_back(program);
}

// Clears the measure from every program that has it as current, so none keeps a dangling pointer.
// It needs no g_alive test because the holder map outlives the manager.
void CGEProgramLogicManager::MeasureDeleted(CGEMeasureBase* measure)
{
    if (!measure)
        return;
    CurrentHolders& holders = currentHolders();
    const auto it = holders.find(measure);
    if (it == holders.end())
        return;
    // A copy: clearing a program's current measure edits the list.
    const std::vector<CGEProgramBase*> programs = it->second;
    for (CGEProgramBase* program : programs)
        program->SetCurrentMeasure(nullptr);
}

// Forgets a program that is being destroyed, without freeing it. When the manager frees a program
// itself, the pointers are already gone and nothing is found here.
void CGEProgramLogicManager::ProgramDeleted(CGEProgramBase* program)
{
    // Must come before the manager is fetched: at exit it may already be destroyed, and before its
    // first use the call would create it.
    if (!g_alive || !program)
        return;
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    if (logic.m_active == program)
        logic.m_active = nullptr;
    if (logic.m_held == program)
        logic.m_held = nullptr;
    if (const int index = logic.openIndex(program); index >= 0) {
        logic.m_programs.erase(logic.m_programs.begin() + index);
        logic.m_open.erase(program);
    }
}

CGEProgramLogicManager& GetGEProgramLogicManager()
{
    // Made on the first call. Its constructor fetches the managers it depends on, which are
    // therefore complete before it and destroyed after it.
    static CGEProgramLogicManager manager;
    return manager;
}
