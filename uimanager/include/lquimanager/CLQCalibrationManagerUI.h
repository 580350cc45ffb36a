#pragma once
// The one way of the main program and the calibration dialogs into the calibration workflow: it starts
// the calibration store, tells the host of every calibration change (LQMSG_CALIBRATION_UPDATE), owns the
// calibration manager window, keeps the graphic object manager that calibration objects are drawn on,
// reads the synchronised device and names the length units.

#include <lquimanager/lquimanager_export.h>

#include <lqcalibrationmanager/LQCalibrationSettings.h>
#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqdata/LQPoint3F.h>

#include <mfc/CString.h>

#include <QPointer>

class CWnd;
class CLQGraphicObjectBase;
class CLQGraphicObjectManager;
class CLQCalibrationManagerDlg;

class LQUIMANAGER_EXPORT CLQCalibrationManagerUI
{
public:
    CLQCalibrationManagerUI();
    // Releases the store (which writes its file when it holds groups).
    ~CLQCalibrationManagerUI();
    CLQCalibrationManagerUI(const CLQCalibrationManagerUI&) = delete;
    CLQCalibrationManagerUI& operator=(const CLQCalibrationManagerUI&) = delete;

    // Starts the store from the folder; without a readable calibration file warns the user unless the
    // registry switch "Warning" is 1. Without a device a four-circles method becomes circle. Always 1.
    int Initialize(const char* folder, LQCalibrationSync sync, CWnd* notify = nullptr);
    void SetMSGReceiveWnd(CWnd* notify);
    CWnd* GetMSGReceiveWnd() const { return m_pNotifyWnd.data(); }
    // Sends LQMSG_CALIBRATION_UPDATE to the notify window: 1, or 0 without a notify window or its handle.
    int SendCalibrationUpdate();

    void SetGraphicManager(CLQGraphicObjectManager* manager) { m_pGraphicManager = manager; }
    CLQGraphicObjectManager* GetGraphicManager() const { return m_pGraphicManager; }
    // Clearing the flag cancels the object under creation.
    void SetCreateGObject(int create);
    int CheckCreateGObject() const { return m_nCreateGObject; }
    void DeleteAllGObjects();
    // Hands a created or moved calibration object to the manager window (its open wizard). Always 1.
    int OnGOCreate(CLQGraphicObjectBase* object);

    // Creates the manager window on first use; shows or hides it. Always 1.
    int ShowManagerWnd(int show);
    int IsShowManagerWnd() const { return m_nShowManagerWnd; }
    CLQCalibrationManagerDlg* GetManagerWnd() const { return m_pManagerWnd; }
    // Destroys and deletes the manager window; also run when the application object goes.
    void DestroyManagerWnd();
    // The manager window reports its own end here.
    void OnManagerWndDestroyed(CLQCalibrationManagerDlg* window);
    void SetManagerWndShown(int shown) { m_nShowManagerWnd = shown; }

    // These change the store, then refill the manager window's tree: 1, or 0 without a manager window.
    // SetActiveMagnification and SetActiveUnit answer 0 at once without a group (or lens).
    int SetActiveDevice(const char* cameraName);
    int SetActiveMagnification(const char* lensLabel);
    int SetActiveUnit(LQCalibrationUnit unit);

    // 1 when the device named by the store's sync mode is present.
    int CheckSyncPosition() const;
    // The device's position in its output unit; (0, 0, 0) without one.
    LQPoint3F GetDevicePosition() const;
    // The device's output unit; mm without one.
    LQCalibrationUnit GetDeviceUnit() const;

    // Texts of the unit codes 0 to 11 from the string tables; empty for other codes.
    static CString GetUnitName(LQCalibrationUnit unit);
    static CString GetUnitMark(LQCalibrationUnit unit);

    // The registry switch that suppresses the missing-calibration warning.
    static DWORD GetWarningSwitch();
    static BOOL SetWarningSwitch(DWORD value);

private:
    int RefillManagerWnd();

    CLQCalibrationManagerDlg* m_pManagerWnd = nullptr;
    // Null again once the window is gone, so no notice reaches a destroyed window.
    QPointer<CWnd> m_pNotifyWnd;
    CLQGraphicObjectManager* m_pGraphicManager = nullptr;
    int m_nCreateGObject = 0;
    int m_nShowManagerWnd = 0;
};

LQUIMANAGER_EXPORT CLQCalibrationManagerUI& LQF_GetCalibrationManagerUI();
