/*
 * Reacts to the display layer's messages about input shapes being created, cancelled or moved.
 * WindowProc hands each of these to its handler, and the two that need a shape take the first
 * object of the array carried in the message. Creation settles the new input before the main
 * window hears of it: an older object goes, device points are added for click kinds, and an active
 * input is chosen if there is none. One receiver, made on request, serves the process.
 */
#include <gaugeengine/CGEMSGReceiver4InputObjectManager.h>

#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEInputObjectManager.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectPtrArray.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

namespace {

// Null for a null or empty array, which the callers answer with 0. Objects after the first are not
// looked at.
CLQGraphicObjectBase* FirstObject(WPARAM wParam)
{
    // The cast checks nothing, so a sender must put a pointer to exactly this array type in
    // wParam.
    auto* objects = reinterpret_cast<CLQGraphicObjectPtrArray*>(wParam);
    if (!objects || objects->GetSize() < 1)
        return nullptr;
    return (*objects)[0];
}

// Placed or moved while a measure program runs with automatic, not manual, execution: the main window
// runs the automatic steps.
void SendPlacedWhenAutomatic(CLQGraphicObjectBase* shape)
{
    CGEProgramBase* program = GetGEProgramLogicManager().GetActiveProgram();
    if (!program || program->GetToolType() != GETOOL_MEASURE_PROGRAM)
        return;
    // A shape whose property is of another kind, or has none, gives null here and is passed over
    // silently.
    auto* record = dynamic_cast<CGEInputObjectBaseProperty*>(shape->GetObjectProperty());
    if (!record)
        return;
    CGEExecutionProperty& execution = record->GetExecutionProperty();
    // Both flags count: a step marked manual and automatic at once sends nothing.
    if (execution.IsManualExecution() == 0 && execution.IsAutoExecution() == 1)
        CGEInputObjectManager::SendToMainWindow(GEMSG_INPUT_PLACED, 0, 0);
}

} // namespace

LRESULT CGEMSGReceiver4InputObjectManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LQGOM_CREATED:
        return OnGraphicObjectCreated(wParam, lParam);
    case LQGOM_CREATE_CANCELLED:
        return OnGraphicObjectCreateCancelled(wParam, lParam);
    case LQGOM_MOVED:
        return OnGraphicObjectMoved(wParam, lParam);
    default:
        return CLQMessageOnlyWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CGEMSGReceiver4InputObjectManager::OnGraphicObjectCreated(WPARAM wParam, LPARAM)
{
    CLQGraphicObjectBase* shape = FirstObject(wParam);
    if (!shape)
        return 0;
    CGEInputObjectManager& inputs = GetGEInputObjectManager();
    CGEInputBase* input = inputs.GetInput(shape);
    if (input) {
        // Drops at most one object per creation: with the old and the new shape in the manager,
        // index 0 is the old one and goes.
        if (CLQGraphicObjectManager* owner = shape->GetGraphicManager();
            owner && owner->GetObjectCount(1) > 1) {
            CLQGraphicObjectBase* older = owner->GetObject(0);
            // The new shape may itself be at index 0; it must survive because it is used again
            // below.
            if (older != shape)
                owner->DeleteObject(older->GetID());
        }
        // The kind is the shape id; the tool copy may be missing when the palette lacks the tool.
        if (CGEInputObjectManager::IsClickKind(shape->GetShape()))
            GetGEProgramLogicManager().AddDevicePoints(input);
    }
    // An input that is already active keeps its place; the new one only fills a gap.
    if (!GetGEInputManager().GetActiveInput())
        GetGEInputManager().SetActiveInput(inputs.GetInput(shape));
    SendPlacedWhenAutomatic(shape);
    return 1;
}

// Clears the active input whichever it was, without looking at the message's objects.
LRESULT CGEMSGReceiver4InputObjectManager::OnGraphicObjectCreateCancelled(WPARAM, LPARAM)
{
    GetGEInputManager().SetActiveInput(nullptr);
    return 1;
}

// A move repeats only the automatic announcement; the active input and device points stay as they
// are.
LRESULT CGEMSGReceiver4InputObjectManager::OnGraphicObjectMoved(WPARAM wParam, LPARAM)
{
    CLQGraphicObjectBase* shape = FirstObject(wParam);
    if (!shape)
        return 0;
    SendPlacedWhenAutomatic(shape);
    return 1;
}

namespace {
// Lives for the process, like the manager it serves.
CGEMSGReceiver4InputObjectManager* g_receiver = nullptr;
} // namespace

CGEMSGReceiver4InputObjectManager* GEMakeInputObjectReceiver()
{
    if (!g_receiver)
        g_receiver = new CGEMSGReceiver4InputObjectManager;
    return g_receiver;
}

// Null until GEMakeInputObjectReceiver has run once.
CGEMSGReceiver4InputObjectManager* GetGEInputObjectReceiver() { return g_receiver; }
