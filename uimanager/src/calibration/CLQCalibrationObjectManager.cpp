/*
 * Creates calibration objects from a kind GUID and points the manager at one message window shared
 * by the whole process. The window is made on first use, normally through Initialize, and goes
 * away when the Qt application ends. Left clicks reach the base manager, where they can start an
 * object, only if the calibration UI agrees.
 */
#include <lquimanager/CLQCalibrationObjectManager.h>

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/CLQCalibrationObjectLine.h>
#include <lquimanager/CLQCalibrationObjectLines.h>
#include <lquimanager/CLQCalibrationObjectPoint.h>
#include <lquimanager/CLQCalibrationObjectRectangle.h>
#include <lquimanager/CLQCalibrationObjectRectangles.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <QCoreApplication>

CLQMSGReceiver4CalibrationManager& LQF_GetCalibrationObjectReceiver()
{
    // Lives as long as the process: its window goes with the application, before the window layer's own
    // state is torn down at exit.
    static auto* receiver = new CLQMSGReceiver4CalibrationManager;
    // The handle is tested on each call, not just the first, so a window that has been destroyed
    // is created again on the next request.
    if (!receiver->GetSafeHwnd()) {
        receiver->Create();
        // qAddPostRoutine runs its callback while the application object is being destroyed, so it
        // is registered only when such an object exists. The lambda needs no capture because
        // receiver is static.
        if (QCoreApplication::instance())
            qAddPostRoutine([] { receiver->DestroyWindow(); });
    }
    return *receiver;
}

LRESULT CLQMSGReceiver4CalibrationManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answers both creation messages with 1 and does not pass them to the base window; other
    // messages take the normal route.
    if (message == LQGOM_CREATED || message == LQGOM_CREATE_CANCELLED)
        return 1;
    return CLQMessageOnlyWnd::WindowProc(message, wParam, lParam);
}

void CLQCalibrationObjectManager::Initialize()
{
    CLQGraphicObjectManager::Initialize();
    // Called for its side effect: the window exists before the first object is created.
    LQF_GetCalibrationObjectReceiver();
}

CLQGraphicObjectBase* CLQCalibrationObjectManager::CreateObject(const CLQGUID& kind)
{
    // Stays null when the kind matches none of the branches, so callers must check the result. The
    // receiver window is set in that case as well.
    CLQGraphicObjectBase* object = nullptr;
    if (kind == LQGUID_CALIBRATION_POINT)
        object = new CLQCalibrationObjectPoint(this);
    else if (kind == LQGUID_CALIBRATION_LINE)
        object = new CLQCalibrationObjectLine(this);
    else if (kind == LQGUID_CALIBRATION_LINES)
        object = new CLQCalibrationObjectLines(this);
    else if (kind == LQGUID_CALIBRATION_CIRCLE)
        object = new CLQCalibrationObjectCircle(this);
    else if (kind == LQGUID_CALIBRATION_ELLIPSE)
        object = new CLQCalibrationObjectEllipse(this);
    else if (kind == LQGUID_CALIBRATION_RECTANGLE)
        object = new CLQCalibrationObjectRectangle(this);
    else if (kind == LQGUID_CALIBRATION_RECTANGLES)
        object = new CLQCalibrationObjectRectangles(this);
    else if (kind == LQGUID_CALIBRATION_AOICIRCLE)
        object = new CLQCalibrationObjectAOICircle(this);
    SetMSGReceiveWnd(&LQF_GetCalibrationObjectReceiver());
    return object;
}

void CLQCalibrationObjectManager::OnLButtonDown(UINT flags, const LQPointF& point)
{
    if (LQF_GetCalibrationManagerUI().CheckCreateGObject())
        CLQGraphicObjectManager::OnLButtonDown(flags, point);
}

// Deliberately empty override: right clicks do not reach the base manager's handling.
void CLQCalibrationObjectManager::OnRButtonDown(UINT, const LQPointF&) {}
