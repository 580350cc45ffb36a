#pragma once
// The hidden parent of the camera control: its event sink map hands event 10 (a new frame) of control 100
// to the camera object.

#include <lqbase/CLQMessageOnlyWnd.h>

#include <mfcwnd/OleControl.h>

class CEventReceiveWnd : public CLQMessageOnlyWnd
{
public:
    DECLARE_EVENTSINK_MAP()
    BOOL OnFrameEvent();
};
