/*
 * Plays a list of recorded actions as a program. Execute starts the list, ReceiveAction replays
 * the step it is given, and most kinds ask for the next step at once. A measure step instead
 * becomes current and waits: device points go through Feed, and completeStep moves on when its
 * shape is finished. m_measures only lists measures, which belong to the actions or, once passed
 * to TakeMeasure, to m_owned. Whatever replaces the actions must therefore collect the list again.
 */
#include <gaugeengine/CGEProgramBase.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>
#include <gaugeengine/GEActionKinds.h>
#include <gaugeengine/GEMessages.h>

#include "GEProgramSupport.h"

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEAlignPtrArray.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEConstructManager.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGERelationManager.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

#include <gaugeengine/CGEProgramLogicManager.h>
#include <lqdata/CLQArchiveManager.h>

#include <mfc/CImageList.h>
#include <win32/Message.h>

namespace {

constexpr UINT kFailedToCalculate = 18874;
constexpr UINT kModifyOption = 18892;
constexpr UINT kNoReference = 18876;
constexpr int kCollectReset = 0x2F;

} // namespace

CGEProgramBase::CGEProgramBase(GEToolType type) : m_id(1)
{
    m_tool.SetToolType(type);
    // The list calls back into this object, so the client is set again wherever the actions are
    // read, copied or played.
    m_actions.SetActionClient(this);
}

CGEProgramBase::~CGEProgramBase()
{
    // The logic manager is told while the program still has its contents.
    CGEProgramLogicManager::ProgramDeleted(this);
    CGEProgramBase::RemoveAll();
}

// Clears steps, measures and id pairs but keeps tool, id and receiver window. It also runs before
// a read or an assignment.
void CGEProgramBase::RemoveAll()
{
    CGEMeasureObjectManager& manager = GetGEMeasureObjectManager();
    // A shape is taken off only when the manager still holds this very object under its id;
    // another shape with the same id stays.
    if (m_deleteShapes)
        for (INT_PTR i = 0; i < m_measures.GetSize(); ++i)
            if (CLQGraphicObjectBase* shape = m_measures[i] ? m_measures[i]->GetGraphicObject() : nullptr;
                shape && manager.FindObject(shape->GetID()) == shape) {
                // Taken off the display; the owner of the measure frees it.
                shape->SetExternalDelete(1);
                manager.DeleteObject(shape->GetID());
            }
    // The plain pointers go first, in the list and then as the current measure. Freeing the owned
    // measures or the actions earlier would leave both pointing at dead objects.
    m_measures.RemoveAll();
    SetCurrentMeasure(nullptr);
    // Stands for no measure reached yet; a measure step adds one, so the first has index 0.
    m_currentIndex = -1;
    geprogram::FreeMeasures(m_owned);
    m_actions.RemoveAll();
    m_idMap.clear();
}

int CGEProgramBase::GetImageList(int large, CImageList& list) { return m_tool.GetImageList(list, large); }

int CGEProgramBase::GetMeasureCount() { return static_cast<int>(m_measures.GetSize()); }

CGEMeasureBase* CGEProgramBase::GetMeasure(int index)
{
    return index >= 0 && index < m_measures.GetSize() ? m_measures[index] : nullptr;
}

int CGEProgramBase::GetCurrentMeasureIndex() { return m_currentIndex; }

CGEMeasureBase* CGEProgramBase::GetCurrentMeasure() { return m_current; }

void CGEProgramBase::SetCurrentMeasure(CGEMeasureBase* measure)
{
    if (measure == m_current)
        return;
    // Called before the change, with both the old and the new measure. Setting the same measure
    // again is not reported.
    CGEProgramLogicManager::CurrentMeasureChanged(this, m_current, measure);
    m_current = measure;
}

// Waits until the receiver has handled the message, so pointers passed in wParam need to live no
// longer than the call. Without a receiver nothing is sent.
void CGEProgramBase::Send(UINT message, WPARAM wParam)
{
    if (m_receiver)
        ::SendMessage(m_receiver, message, wParam, 0);
}

// Gives the input to the current measure and tells how far it got: NO_PROGRAM without a measure,
// STACKING while more points are needed, NO_INPUT after a failed calculation, ADDED when it is
// done. Only the pointer that matches how is read, so the other may be null.
GEMeasureRet CGEProgramBase::Feed(int how, LQPoint3DArray* points, LQPoint3D* point)
{
    CGEMeasureBase* measure = m_current;
    if (!measure)
        return GEMEASURE_RET_NO_PROGRAM;
    if (how == FEED_POINTS) {
        measure->AddDevicePoints(*points, -1);
        Send(GEMSG_DEVICE_POINTS_CHANGED);
    } else if (how == FEED_POINT) {
        measure->AddDevicePoint(*point, -1);
        Send(GEMSG_DEVICE_POINTS_CHANGED);
    } else if (measure->IsMultiMode(measure->GetCurrentStep()) && measure->CanFinishMultiMode()) {
        // Reached for FEED_FINISH_MULTI when the step is in multi mode and may end it. Otherwise
        // nothing is fed, and the code below just looks at the present state.
        measure->FinishMultiMode();
        Send(GEMSG_DEVICE_POINTS_CHANGED);
    }
    CLQGraphicObjectBase* shape = measure->GetGraphicObject();
    if (!shape || !shape->IsFinished())
        return GEMEASURE_RET_STACKING;
    // A finished shape can still have failed to calculate. The measure is then reset, and since
    // the result is not ADDED the same step is measured again.
    if (measure->IsCalcFailed()) {
        geprogram::ShowBox(kFailedToCalculate);
        measure->Reset(GEMR_ALL);
        Send(GEMSG_CALCULATE_FAILED);
        return GEMEASURE_RET_NO_INPUT;
    }
    measure->AddDIMObjects(nullptr);
    return GEMEASURE_RET_ADDED;
}

namespace {

// Step 5 of a measure or template program.
GEMeasureRet completeStep(CGEProgramBase& program, GEMeasureRet fed)
{
    if (fed != GEMEASURE_RET_ADDED)
        return fed;
    // Advances before asking IsFinished, which compares the command index with the number of
    // actions: a program of one step counts as done when the index has reached 1.
    program.GoNextAction();
    // Other program types advance without a message here. A measure program reports either its
    // end, built in or user-made, or one finished step.
    if (program.GetToolType() == GETOOL_MEASURE_PROGRAM && program.GetMSGReceiveHWND()) {
        if (program.IsFinished())
            ::SendMessage(program.GetMSGReceiveHWND(),
                          CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program.GetProgramID())
                              ? GEMSG_BUILTIN_MEASURE_DONE
                              : GEMSG_USER_MEASURE_DONE,
                          1, 0);
        else
            ::SendMessage(program.GetMSGReceiveHWND(), GEMSG_MEASURE_STEP_DONE, 1, 0);
    }
    return GEMEASURE_RET_ADDED;
}

} // namespace

GEMeasureRet CGEProgramBase::AddDevicePoints(LQPoint3DArray& points)
{
    return completeStep(*this, Feed(FEED_POINTS, &points, nullptr));
}

GEMeasureRet CGEProgramBase::AddDevicePoint(LQPoint3D& point)
{
    return completeStep(*this, Feed(FEED_POINT, nullptr, &point));
}

GEMeasureRet CGEProgramBase::FinishMultiMode()
{
    return completeStep(*this, Feed(FEED_FINISH_MULTI, nullptr, nullptr));
}

// Looks up the new id paired with an old one. An unknown id gives an empty id, or with add set a
// new pair that is kept, so later references to the same old id get the same answer.
CLQGUID CGEProgramBase::FindNewID(const CLQGUID& old, int add)
{
    for (const auto& pair : m_idMap)
        if (pair.first == old)
            return pair.second;
    if (!add)
        return CLQGUID();
    m_idMap.emplace_back(old, CLQGUID(1));
    return m_idMap.back().second;
}

// Gives the measures in the steps new ids and changes the references to match. The map goes in and
// out: pairs made earlier are used, and pairs added here are handed back.
void CGEProgramBase::UpdateObjectsID(COldNewIDMapArray& map)
{
    m_idMap = map;
    auto renew = [this](CGEMeasureBase* measure) {
        if (measure)
            measure->SetID(FindNewID(measure->GetID(), 1));
    };
    auto renewAll = [&](CGEMeasurePtrArray& measures) {
        for (INT_PTR i = 0; i < measures.GetSize(); ++i)
            renew(measures[i]);
    };
    // References use the same map as the measures, so a construct that refers to a renewed measure
    // still finds it, whichever of the two is met first.
    auto renewRefs = [this](CLQGUIDArray& ids) {
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            ids[i] = FindNewID(ids[i], 1);
    };
    for (int i = 0; i < m_actions.GetActionCount(); ++i) {
        CLQAction* action = m_actions.GetAction(i);
        if (auto* measure = dynamic_cast<CGEActionMeasure*>(action)) {
            // A measure the action is merely attached to keeps its id.
            if (!measure->IsAttached())
                renew(measure->GetMeasure());
        } else if (auto* call = dynamic_cast<CGEActionProgram*>(action)) {
            // The called program works on the same map, so ids stay matched across both. A program
            // that calls itself is left out, which would otherwise recurse without end.
            if (call->GetProgram() && call->GetProgram() != this)
                call->GetProgram()->UpdateObjectsID(m_idMap);
        } else if (auto* deletion = dynamic_cast<CGEActionDelete*>(action)) {
            renewAll(deletion->GetDeleteMeasures());
        } else if (auto* align = dynamic_cast<CGEActionAlign*>(action)) {
            renewRefs(align->GetRefObjectIDs());
        } else if (auto* construct = dynamic_cast<CGEActionConstruct*>(action)) {
            renewRefs(construct->GetRefObjectIDs());
            renewAll(construct->GetResultMeasures());
        }
    }
    map = m_idMap;
}

void CGEProgramBase::UpdateObjectsID()
{
    // The other overload overwrites m_idMap with its argument, so a copy is passed in.
    COldNewIDMapArray map = m_idMap;
    UpdateObjectsID(map);
}

int CGEProgramBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // The measures list always follows the steps read.
    RemoveAll();
    ReadArchiveChild(element, "Program Tool", m_tool);
    ReadArchiveAttribute(element, "ID", m_id);
    // Without this child the program simply has no steps, and the read still succeeds.
    if (CLQArchiveElement* child = element->GetChild("Action"))
        m_actions.Read(child);
    // Set again after the read, so that replay calls back into this program.
    m_actions.SetActionClient(this);
    ReadArchiveChild(element, "AssignCommand", m_assign);
    CollectMeasures();
    return 1;
}

// The path comes without its extension. The old contents go first, so a failed load leaves an
// empty program and not the earlier one.
int CGEProgramBase::Read(CString path)
{
    RemoveAll();
    CLQArchiveManager archive;
    // A cut-off program must not load as a shorter one that the next save makes permanent.
    if (!archive.ReadWhole(path + ".dat"))
        return 0;
    CLQArchiveElement* root = archive.GetRootElement("Root");
    if (!root || !Read(root)) {
        RemoveAll();
        return 0;
    }
    return 1;
}

int CGEProgramBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveChild(element, "Program Tool", m_tool);
    WriteArchiveAttribute(element, "ID", m_id);
    WriteArchiveChild(element, "Action", m_actions);
    WriteArchiveChild(element, "AssignCommand", m_assign);
    return 1;
}

// Returns 0 both for a failed write and for a program with no changes, so a caller cannot take 0
// as an error by itself.
int CGEProgramBase::Write(CString path)
{
    if (!m_modified)
        return 0;
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement("Root");
    if (!root || !Write(root) || !archive.Write(path + ".dat"))
        return 0;
    // Cleared only after the file is written, so a failed save can be tried again.
    m_modified = 0;
    return 1;
}

// Copies steps, tool, id and settings, but not the current measure or the owned measures, which
// stay with the other program.
CGEProgramBase& CGEProgramBase::operator=(CGEProgramBase& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_actions = other.m_actions;
    // Without this the copied steps could report to the program they came from.
    m_actions.SetActionClient(this);
    // Goes through the setter so that the action list learns the window as well.
    SetMSGReceiveHWND(other.m_receiver);
    m_tool = other.m_tool;
    m_id = other.m_id;
    m_modified = other.m_modified;
    m_assign = other.m_assign;
    // The list has to point at the measures in the copied steps, not at those of the other
    // program.
    CollectMeasures();
    return *this;
}

CGEProgramBase* CGEProgramBase::GetClone()
{
    auto* clone = new CGEProgramBase(GetToolType());
    *clone = *this;
    return clone;
}

void CGEProgramBase::SetProgramTool(const CGETool* tool)
{
    if (tool && tool != &m_tool)
        m_tool = *tool;
}

void CGEProgramBase::SetID(const CLQGUID& id)
{
    // Only a real change marks the program as modified, which is what lets Write skip an unchanged
    // one.
    if (id != m_id)
        m_modified = 1;
    m_id = id;
}

void CGEProgramBase::SetMSGReceiveHWND(HWND wnd)
{
    m_receiver = wnd;
    m_actions.SetMSGHWND(wnd);
}

CString CGEProgramBase::GetActionName(int index) const
{
    CLQAction* action = m_actions.GetAction(index);
    return action ? action->GetActionTitle() : CString();
}

void CGEProgramBase::Execute()
{
    // From now on shapes go on the display for this program, so RemoveAll has to take them off
    // again.
    m_deleteShapes = 1;
    m_actions.SetActionClient(this);
    m_actions.Play();
}

int CGEProgramBase::IsFinished() const
{
    // Needs both parts: with three steps the index must be 3, and the shape of the last current
    // measure must be finished too. No current measure counts as finished.
    if (m_actions.GetCurrentCommandIndex() != m_actions.GetActionCount())
        return 0;
    if (!m_current)
        return 1;
    CLQGraphicObjectBase* shape = m_current->GetGraphicObject();
    return shape && shape->IsFinished() ? 1 : 0;
}

CGEMeasureBase* CGEProgramBase::GetMeasure(const CLQGUID& id) { return m_measures.Find(id); }

namespace {
bool isMeasureOnly(CGEMeasureBase* measure)
{
    CLQGraphicObjectBase* shape = measure ? measure->GetGraphicObject() : nullptr;
    if (!shape || !CGEHelper::IsMeasureObject(shape->GetShape()))
        return false;
    // Constructs and relations are filtered out apart, because passing IsMeasureObject alone does
    // not rule them out.
    return !CGEHelper::IsConstructToolCommand(shape->GetShape()) &&
           !CGEHelper::IsRelationToolCommand(shape->GetShape());
}
} // namespace

int CGEProgramBase::GetMeasureOnlyCount()
{
    int count = 0;
    for (INT_PTR i = 0; i < m_measures.GetSize(); ++i)
        count += isMeasureOnly(m_measures[i]) ? 1 : 0;
    return count;
}

// Position of the current measure counted over taken measures only. For circle, construct, line
// with the line current, the circle adds 1, the construct 0, and the result is 1. Gives -1 without
// a current measure, and the full count when it is not in the list.
int CGEProgramBase::GetCurrentMeasureOnlyIndex()
{
    if (!m_current)
        return -1;
    int count = 0;
    for (INT_PTR i = 0; i < m_measures.GetSize(); ++i) {
        CGEMeasureBase* measure = m_measures[i];
        CLQGraphicObjectBase* shape = measure ? measure->GetGraphicObject() : nullptr;
        if (!shape || !CGEHelper::IsMeasureObject(shape->GetShape()))
            continue;
        if (measure->GetID() == m_current->GetID())
            return count;
        count += isMeasureOnly(measure) ? 1 : 0;
    }
    return count;
}

void CGEProgramBase::DeletePoint(int index)
{
    if (m_current)
        m_current->DeleteDevicePoint(index, -1);
    Send(GEMSG_DEVICE_POINTS_CHANGED);
}

// Takes the measure off the list without freeing it; its action or m_owned still holds it. The
// index drops by one and no measure is current afterwards, so a caller that puts a replacement in
// must raise the index again.
int CGEProgramBase::RemoveMeasure(const CLQGUID& id)
{
    for (INT_PTR i = 0; i < m_measures.GetSize(); ++i)
        if (m_measures[i] && m_measures[i]->GetID() == id) {
            m_measures.RemoveAt(i);
            --m_currentIndex;
            SetCurrentMeasure(nullptr);
            return 1;
        }
    return 0;
}

void CGEProgramBase::TakeMeasure(CGEMeasureBase* measure)
{
    // A measure added twice would be freed twice, so a known one is ignored.
    if (measure && !m_owned.Find(measure))
        m_owned.Add(measure);
}

// Rebuilds the list from the steps, in their order, and points each listed measure back at this
// program. Relation results are left out, although a relation is a kind of construct.
void CGEProgramBase::CollectMeasures()
{
    m_measures.RemoveAll();
    for (int i = 0; i < m_actions.GetActionCount(); ++i) {
        CLQAction* action = m_actions.GetAction(i);
        if (auto* recorded = dynamic_cast<CGEActionMeasure*>(action)) {
            if (CGEMeasureBase* measure = recorded->GetMeasure()) {
                measure->Reset(kCollectReset);
                measure->SetProgramBase(this);
                m_measures.Add(measure);
            }
        } else if (auto* construct = dynamic_cast<CGEActionConstruct*>(action);
                   construct && !dynamic_cast<CGEActionRelation*>(action)) {
            CGEMeasurePtrArray& results = construct->GetResultMeasures();
            for (INT_PTR k = 0; k < results.GetSize(); ++k) {
                results[k]->SetProgramBase(this);
                m_measures.Add(results[k]);
            }
        }
    }
}

// Wraps one measure in a new program that the caller owns. The measure is listed and current there
// but not owned, so a caller who wants it freed with the program adds TakeMeasure, as the part
// program does. A null measure gives a bare program.
CGEProgramBase* CGEProgramBase::CreateMeasureProgramBase(CGEMeasureBase* measure)
{
    auto* program = new CGEProgramBase;
    if (!measure)
        return program;
    const CLQGUID kind = measure->GetMeasureID();
    // A construct's tool is looked up by its kind; other measures bring their own.
    if (CGEHelper::IsConstructToolCommand(kind)) {
        if (CGETool* tool = GetGEConstructToolManager().FindTool(kind))
            program->SetProgramTool(tool);
    } else if (CGETool* tool = measure->GetMeasureTool()) {
        program->SetProgramTool(tool);
    }
    measure->SetProgramBase(program);
    program->m_measures.Add(measure);
    program->SetCurrentMeasure(measure);
    return program;
}

void CGEProgramBase::CreateDefaultProgram(const CLQGUID& programId)
{
    SetID(CLQGUID(1));
    CGEMeasureBase* measure = GetGEMeasureObjectManager().CreateMeasure(programId);
    // The managers are asked in this order and the first that knows the id wins, so an id known to
    // two of them gets the earlier one's tool.
    for (CGEToolManager* tools : std::initializer_list<CGEToolManager*>{
             &GetGEMeasureProgramToolManager(), &GetGEPartProgramToolManager(),
             &GetGETemplateProgramToolManager(), &GetGEConstructToolManager(), &GetGERelationToolManager()})
        if (CGETool* tool = tools->FindTool(programId)) {
            SetProgramTool(tool);
            // The measure keeps its tool, so the stored step names its kind.
            if (measure)
                measure->SetMeasureTool(tool);
            break;
        }
    // When no measure can be made for the id, the program is left without a new step.
    if (measure) {
        auto* action = new CGEActionMeasure;
        action->SetActionTitle(measure->GetMeasureName());
        action->SetMeasure(measure);
        m_actions.AddAction(action);
        // The local measure is done with once the step holds its data; CollectMeasures below lists
        // what the step holds.
        geprogram::FreeMeasure(measure);
    }
    m_modified = 1;
    CollectMeasures();
}

// Ties the measure to the alignment active at replay. The external-delete mark leaves freeing the
// shape to the owner of the measure when it goes off the display.
void CGEProgramBase::Stamp(CGEMeasureBase* measure)
{
    measure->SetAlignID(GetGEAlignManager().GetActiveAlign()->GetID());
    if (CLQGraphicObjectBase* shape = measure->GetGraphicObject())
        shape->SetExternalDelete(1);
}

void CGEProgramBase::AddShape(CGEMeasureBase* measure)
{
    CLQGraphicObjectBase* shape = measure->GetGraphicObject();
    CGEMeasureObjectManager& manager = GetGEMeasureObjectManager();
    // A program played again shows its measure once.
    if (shape && manager.FindObject(shape->GetID()) != shape)
        manager.AddObject(shape);
}

void CGEProgramBase::ReplayInput(CLQAction* action)
{
    Send(GEMSG_INPUT_ACTION, reinterpret_cast<WPARAM>(action));
    GoNextAction();
}

void CGEProgramBase::ReplayAlign(CLQAction* action)
{
    auto* align = static_cast<CGEActionAlign*>(action);
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    // CreateAlign gets no references as arguments; it works on the selection made here, which is
    // undone right after the call.
    measures.SelectObjects(align->GetRefObjectIDs());
    CGEAlignPtrArray made;
    CGEAlignManager& aligns = GetGEAlignManager();
    // CreateAlign shows "Failed to align." itself.
    const int created = aligns.CreateAlign(align->GetAlignID(), made);
    measures.UnSelectObjects();
    if (created && made.GetSize() > 0) {
        CGEAlignBase* first = made[0];
        // Only the first alignment is used, and the spare ones have no other owner.
        for (INT_PTR i = 1; i < made.GetSize(); ++i)
            delete made[i];
        if (CLQGraphicObjectBase* shape = first->GetGraphicObject()) {
            if (CLQGraphicObjectBaseProperty* property = shape->GetObjectProperty())
                property->SetShow(0);
            GetGEAlignObjectManager().AddObject(shape);
            shape->SetExternalDelete(1);
        }
        aligns.AddAlign(first);
        aligns.SetActiveAlign(first);
        // Must follow SetActiveAlign, so that the measures are worked out against the new
        // alignment.
        measures.UpdateAlign(GEMCALC_CHECK);
        Send(GEMSG_ALIGN_CREATED);
    }
    // Runs after a failed alignment too; the old one then stays active.
    GoNextAction();
}

// Makes the objects of a construct or relation step from its recorded references. The first try is
// guided by the recorded results; if it fails, the operator is told and a second try runs without
// them. Returns 1 with the objects in made, or 0 with made emptied.
int CGEProgramBase::ReplayMake(CGEActionConstruct* action, CGEMeasurePtrArray& made)
{
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    CLQGUIDArray& refs = action->GetRefObjectIDs();
    measures.SelectObjects(refs);
    // A smaller selection means a reference no longer exists: with two recorded ids and one found,
    // the step is given up before anything is made.
    if (measures.GetSelectedObjectCount() != refs.GetCount()) {
        measures.UnSelectObjects();
        geprogram::ShowBox(kNoReference);
        return 0;
    }
    const bool relation = dynamic_cast<CGEActionRelation*>(action) != nullptr;
    auto make = [&](CGEMeasurePtrArray* recorded) {
        return relation ? GetGERelationManager().CreateRelation(action->GetConstructID(), made, recorded)
                        : GetGEConstructManager().CreateConstruct(action->GetConstructID(), made, recorded);
    };
    if (make(&action->GetResultMeasures()))
        return 1;
    geprogram::ShowText(GELoadString(kFailedToCalculate) + "\n" + GELoadString(kModifyOption));
    // Leftovers of the first try must go, or they would be mixed with the results of the second.
    made.DeleteAll();
    // The factory reports its own second failure.
    if (make(nullptr))
        return 1;
    made.DeleteAll();
    measures.UnSelectObjects();
    return 0;
}

// The host gets the action first, then the operator is told, and the program goes on.
void CGEProgramBase::ReplaySkipped(CLQAction* action)
{
    Send(GEMSG_HOST_ACTION, reinterpret_cast<WPARAM>(action));
    geprogram::ShowText(action->GetActionTitle() + ": cannot be replayed, skipped.");
    GoNextAction();
}

// Replays one step by its kind. Measure is the one kind that does not ask for the next step here:
// it waits for points, and completeStep moves on later.
int CGEProgramBase::ReceiveAction(CLQAction* action)
{
    const CLQGUID kind = action ? action->GetActionID() : CLQGUID();
    if (kind == GEACTION_INPUT) {
        ReplayInput(action);
    } else if (kind == GEACTION_ALIGN) {
        ReplayAlign(action);
    } else if (kind == GEACTION_MEASURE) {
        CGEMeasureBase* measure = static_cast<CGEActionMeasure*>(action)->GetMeasure();
        if (!measure) {
            ReplaySkipped(action);
            return 1;
        }
        // Alignment and shape ownership are settled before the shape reaches the display.
        Stamp(measure);
        CLQGraphicObjectBase* shape = measure->GetGraphicObject();
        // Only built-in measure programs take the default look; in other programs the shape keeps
        // its recorded one.
        if (shape && CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(GetProgramID()))
            if (CLQGraphicObjectBaseProperty* property =
                    CGEConfig::MeasureObjectProperty.GetDefaultProperty(measure->GetMeasureID()))
                shape->SetObjectProperty(property);
        AddShape(measure);
        SetCurrentMeasure(measure);
        measure->Reset(GEMR_ALL);
        ++m_currentIndex;
        Send(GEMSG_MEASURE_ACTION);
    } else if (kind == GEACTION_CONSTRUCT || kind == GEACTION_RELATION) {
        auto* construct = static_cast<CGEActionConstruct*>(action);
        CGEMeasurePtrArray made;
        if (ReplayMake(construct, made)) {
            CGEMeasurePtrArray& recorded = construct->GetResultMeasures();
            for (INT_PTR k = 0; k < made.GetSize(); ++k) {
                CGEMeasureBase* measure = made[k];
                Stamp(measure);
                measure->SetProgramBase(this);
                // A new object takes the place of the recorded one with the same index. Removing a
                // listed one lowers m_currentIndex and the step below raises it again, so a
                // replacement leaves it unchanged. With one listed result and two objects made, it
                // grows by one.
                if (k < recorded.GetSize())
                    RemoveMeasure(recorded[k]->GetID());
                m_measures.Add(measure);
                // No action holds the new object, so the program has to own it for it to be freed
                // in RemoveAll.
                TakeMeasure(measure);
                ++m_currentIndex;
                AddShape(measure);
            }
        }
        GoNextAction();
    } else if (kind == GEACTION_DELETE) {
        CGEMeasurePtrArray& deleted = static_cast<CGEActionDelete*>(action)->GetDeleteMeasures();
        CLQGUIDArray ids;
        // The ids are gathered before anything is deleted, because they are needed twice: for the
        // display and then for this program's own list.
        deleted.GetObjectIDs(ids);
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        measures.SelectObjects(ids);
        measures.DeleteSelectedObjects();
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
            RemoveMeasure(ids[i]);
        GoNextAction();
    } else if (kind == GEACTION_RESERVED) {
        GoNextAction();
    } else {
        // Program steps run only inside part programs; other kinds are the host's.
        ReplaySkipped(action);
    }
    return 1;
}
