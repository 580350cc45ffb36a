/*
 * Builds the recorded list of steps: each Add method wraps its arguments in the matching action
 * object, which clones what it needs, and hands it to AddAction. AddAction owns the outcome, so a
 * refused action is freed there and not by the Add methods. UpdateLineProperty and
 * DeleteElementAction later change recorded steps in place, finding them by measure id or by
 * action id.
 */
#include <gaugeengine/CGEActionManager.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

namespace {

// The first id off the caller's array: the tool's.
bool takeTool(CLQGUIDArray& ids, CLQGUID& tool)
{
    // The caller's array is changed. From ids T, A, B the tool becomes T and A, B remain as the
    // reference objects. An empty array gives false, and the callers then return 0 without
    // creating an action.
    if (ids.GetSize() < 1)
        return false;
    tool = ids[0];
    ids.RemoveAt(0);
    return true;
}

template <class Action>
int recordConstruct(CGEActionManager& list, CLQGUIDArray& ids, CGEMeasurePtrArray& results)
{
    CLQGUID tool;
    if (!takeTool(ids, tool))
        return 0;
    auto* action = new Action;
    action->SetConstructID(tool);
    action->SetRefObjectIDs(ids);
    action->SetResultMeasures(results);
    return list.AddAction(action);
}

// Assigns the whole graphic object, so what is copied is whatever its assignment covers. Nothing
// happens when either side has no graphic object or both share one.
void copyStyle(CGEMeasureBase* to, CGEMeasureBase* from)
{
    CLQGraphicObjectBase* target = to ? to->GetGraphicObject() : nullptr;
    CLQGraphicObjectBase* source = from->GetGraphicObject();
    if (target && source && target != source)
        *target = *source;
}

} // namespace

CGEActionManager::~CGEActionManager() { RemoveAll(); }

// Takes ownership of the action: after a 0 the caller must not use or delete it. The list is
// searched before freeing because an action it already holds can be refused as well, and deleting
// that one would leave a dangling entry.
int CGEActionManager::AddAction(CLQAction* action)
{
    if (CLQActionManager::AddAction(action))
        return 1;
    if (action && GetActionCount() > 0) {
        for (int i = 0; i < GetActionCount(); ++i)
            if (GetAction(i) == action)
                return 0; // already listed: not ours to free
    }
    if (action) {
        action->RemoveAll();
        delete action;
    }
    return 0;
}

int CGEActionManager::AddInputAction(CGEInputBase* input, int)
{
    if (!input)
        return 0;
    auto* action = new CGEActionInput;
    action->SetInputID(input->GetInputID());
    action->SetInputObject(input->GetGraphicObject());
    return AddAction(action);
}

int CGEActionManager::AddAlignAction(CLQGUIDArray& ids)
{
    CLQGUID tool;
    if (!takeTool(ids, tool))
        return 0;
    auto* action = new CGEActionAlign;
    action->SetAlignID(tool);
    action->SetRefObjectIDs(ids);
    return AddAction(action);
}

int CGEActionManager::AddMeasureAction(CGEMeasureBase* measure)
{
    auto* action = new CGEActionMeasure;
    action->SetMeasure(measure);
    return AddAction(action);
}

int CGEActionManager::AddProgramAction(CGEProgramBase* program)
{
    auto* action = new CGEActionProgram;
    action->SetProgram(program);
    return AddAction(action);
}

int CGEActionManager::AddConstructAction(CLQGUIDArray& ids, CGEMeasurePtrArray& results)
{
    return recordConstruct<CGEActionConstruct>(*this, ids, results);
}

int CGEActionManager::AddRelationAction(CLQGUIDArray& ids, CGEMeasurePtrArray& results)
{
    return recordConstruct<CGEActionRelation>(*this, ids, results);
}

int CGEActionManager::AddDeleteAction(const CGEMeasurePtrArray& measures)
{
    auto* action = new CGEActionDelete;
    action->SetDeleteMeasures(measures);
    return AddAction(action);
}

// Brings the recorded copy of a measure in line with the live one. Matching goes by id, since
// steps filled through SetMeasure or SetResultMeasures hold clones with other addresses. The first
// match ends the search. Relation steps are covered by the construct cast, as their class derives
// from it.
void CGEActionManager::UpdateLineProperty(CGEMeasureBase* measure)
{
    if (!measure)
        return;
    const CLQGUID id = measure->GetID();
    for (int i = 0; i < GetActionCount(); ++i) {
        CLQAction* action = GetAction(i);
        if (auto* recorded = dynamic_cast<CGEActionMeasure*>(action)) {
            if (recorded->GetMeasure() && recorded->GetMeasure()->GetID() == id) {
                copyStyle(recorded->GetMeasure(), measure);
                return;
            }
        } else if (auto* construct = dynamic_cast<CGEActionConstruct*>(action)) {
            if (CGEMeasureBase* result = construct->GetResultMeasures().Find(id)) {
                copyStyle(result, measure);
                return;
            }
        }
    }
}

// The first action with the given id decides the result: construct, relation and delete steps drop
// the measure at the index, and another kind returns 0. An index out of range also gives 0 and
// changes nothing.
int CGEActionManager::DeleteElementAction(const CLQGUID& ownId, int index)
{
    for (int i = 0; i < GetActionCount(); ++i) {
        CLQAction* action = GetAction(i);
        if (action->GetID() != ownId)
            continue;
        if (auto* construct = dynamic_cast<CGEActionConstruct*>(action))
            return construct->DeleteResultMeasure(index);
        if (auto* deletion = dynamic_cast<CGEActionDelete*>(action))
            return deletion->DeleteMeasure(index);
        return 0;
    }
    return 0;
}
