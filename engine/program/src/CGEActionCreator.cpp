/*
 * Makes an empty action object for a stored or requested kind id, and registers itself with the
 * library's action creators through a static object. CreateAction compares the id with the seven
 * kinds handled here and gives null for another id.
 */
#include <gaugeengine/CGEActionCreator.h>

#include <gaugeengine/CGEActionAlign.h>
#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/GEActionKinds.h>

namespace {

// Registered while the library loads, removed when it unloads.
struct Registration
{
    // A member, so it is constructed before the registration call takes its address and is
    // destroyed after the removal.
    CGEActionCreator creator;
    Registration() { LQF_AddActionCreator(&creator); }
    ~Registration() { LQF_RemoveActionCreator(&creator); }
} g_registration;

} // namespace

CLQAction* CGEActionCreator::CreateAction(const CLQGUID& kind)
{
    if (kind == GEACTION_PROGRAM)
        return new CGEActionProgram;
    if (kind == GEACTION_MEASURE)
        return new CGEActionMeasure;
    if (kind == GEACTION_CONSTRUCT)
        return new CGEActionConstruct;
    if (kind == GEACTION_RELATION)
        return new CGEActionRelation;
    if (kind == GEACTION_INPUT)
        return new CGEActionInput;
    if (kind == GEACTION_ALIGN)
        return new CGEActionAlign;
    if (kind == GEACTION_DELETE)
        return new CGEActionDelete;
    return nullptr;
}
