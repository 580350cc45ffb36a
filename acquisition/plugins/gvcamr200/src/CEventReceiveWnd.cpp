/*
 * Passes the control's event 10, which carries no arguments, to the one camera object's frame
 * handler.
 */
#include "CEventReceiveWnd.h"

#include "CD200Camera.h"
#include "CProntoCam.h"

BEGIN_EVENTSINK_MAP(CEventReceiveWnd, CLQMessageOnlyWnd)
ON_EVENT(CEventReceiveWnd, CProntoCam::kControlId, 10, OnFrameEvent, VTS_NONE)
END_EVENTSINK_MAP()

BOOL CEventReceiveWnd::OnFrameEvent()
{
    CD200Camera::Instance().OnFrame();
    return TRUE;
}
