#pragma once
// The hidden window that receives the input-object manager's notifications: a finished click input goes
// at once to the program logic, the newest input replaces the older one, and a placed or moved input
// tells the main window (GEMSG_INPUT_PLACED) while a measure program executes automatically.

#include <gaugeengine/gaugeengine_export.h>

#include <lqbase/CLQMessageOnlyWnd.h>

class CLQGraphicObjectPtrArray;

class GAUGEENGINE_EXPORT CGEMSGReceiver4InputObjectManager : public CLQMessageOnlyWnd
{
public:
    CGEMSGReceiver4InputObjectManager() = default;

    // Each answers 0 for a null or empty array or a null first object, else 1.
    LRESULT OnGraphicObjectCreated(WPARAM wParam, LPARAM lParam);
    LRESULT OnGraphicObjectCreateCancelled(WPARAM wParam, LPARAM lParam);
    LRESULT OnGraphicObjectMoved(WPARAM wParam, LPARAM lParam);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The process-wide receiver, made by the input-object manager's Initialize (a window needs the application):
// null before. Callers never free it.
GAUGEENGINE_EXPORT CGEMSGReceiver4InputObjectManager* GetGEInputObjectReceiver();
// Makes the receiver on the first call; the same one afterwards.
GAUGEENGINE_EXPORT CGEMSGReceiver4InputObjectManager* GEMakeInputObjectReceiver();
