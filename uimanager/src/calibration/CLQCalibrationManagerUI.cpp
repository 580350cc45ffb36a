/*
 * Stands between the user interface and the calibration store. It owns the single manager window,
 * creates it on first show, and refills its tree after a change of camera, lens or unit has gone
 * to the store. A notify window gets update messages, and position and unit are read from the
 * stage or hardness tester that the store's sync mode selects. The window object outlives its
 * handle, so the methods test both the pointer and the handle. A Qt post routine deletes it at
 * application exit, before this singleton is destroyed.
 */
#include <lquimanager/CLQCalibrationManagerUI.h>

#include <lquimanager/CLQCalibrationManagerDlg.h>
#include <lquimanager/CLQCalibrationWarningDlg.h>
#include <lquimanager/LQUIManagerMessages.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqhardnessmanager/CLQHardnessBase.h>
#include <lqhardnessmanager/CLQHardnessManager.h>
#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <mfcwnd/CWnd.h>

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <QCoreApplication>

#include <string>

namespace {

constexpr UINT IDS_LQCAL_UNIT_MARK_FIRST = 14250;

std::string WarningKey()
{
    return std::string(LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()) + "\\Calibration";
}

// The strings lie in pairs, one pair per unit: offset 0 is the mark, offset 1 the name. A unit
// with value 3 has its mark at 14250 + 2 * 3 = 14256 and its name at 14257. A value that is not a
// unit gives an empty string instead of a neighbour's text.
CString UnitText(LQCalibrationUnit unit, UINT offset)
{
    if (!LQF_IsCalibrationUnit(unit))
        return CString();
    CLQUIManageState state;
    return UILoadString(IDS_LQCAL_UNIT_MARK_FIRST + 2 * static_cast<UINT>(unit) + offset);
}

} // namespace

CLQCalibrationManagerUI& LQF_GetCalibrationManagerUI()
{
    static CLQCalibrationManagerUI ui;
    return ui;
}

// The store is made first, so that it outlives the facade that releases it at exit.
CLQCalibrationManagerUI::CLQCalibrationManagerUI() { LQF_GetCalibrationManager(); }

CLQCalibrationManagerUI::~CLQCalibrationManagerUI()
{
    // The window went with the application (DestroyManagerWnd); widgets cannot outlive it.
    LQF_GetCalibrationManager().Release();
}

void CLQCalibrationManagerUI::DestroyManagerWnd()
{
    // The member is cleared before the window goes down, so a call to OnManagerWndDestroyed from
    // there finds no match and OnGOCreate has nothing to forward to.
    CLQCalibrationManagerDlg* window = m_pManagerWnd;
    m_pManagerWnd = nullptr;
    m_nShowManagerWnd = 0;
    if (!window)
        return;
    CLQUIManageState state;
    if (window->GetSafeHwnd())
        window->DestroyWindow();
    delete window;
}

int CLQCalibrationManagerUI::Initialize(const char* folder, LQCalibrationSync sync, CWnd* notify)
{
    CLQUIManageState state;
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // GetWarningSwitch returns 0 when nothing is stored, so the warning is shown until the value 1
    // has been saved.
    if (!store.Initialize(folder, sync) && GetWarningSwitch() != 1) {
        CLQCalibrationWarningDlg warning(nullptr);
        warning.DoModal();
    }
    // A null window keeps the receiver set earlier.
    if (notify)
        SetMSGReceiveWnd(notify);
    // Four circles needs device positions; with no sync the store falls back to the single circle.
    if (sync == LQCS_NONE && store.GetCalibrationMethod() == LQCM_FOUR_CIRCLES)
        store.SetCalibrationMethod(LQCM_CIRCLE);
    return 1;
}

void CLQCalibrationManagerUI::SetMSGReceiveWnd(CWnd* notify)
{
    // The new receiver gets an update at once and so starts in step with the store.
    m_pNotifyWnd = notify;
    SendCalibrationUpdate();
}

int CLQCalibrationManagerUI::SendCalibrationUpdate()
{
    if (!m_pNotifyWnd || !m_pNotifyWnd->GetSafeHwnd())
        return 0;
    // SendMessage returns after the receiver has handled the message, so its handler runs inside
    // the caller's change.
    m_pNotifyWnd->SendMessage(LQMSG_CALIBRATION_UPDATE, 0, 0);
    return 1;
}

void CLQCalibrationManagerUI::SetCreateGObject(int create)
{
    // Switching creation off also abandons an object that is still being drawn.
    m_nCreateGObject = create;
    if (!create && m_pGraphicManager)
        m_pGraphicManager->CancelCreatingObject();
}

void CLQCalibrationManagerUI::DeleteAllGObjects()
{
    if (m_pGraphicManager)
        m_pGraphicManager->DeleteAllObjects();
}

int CLQCalibrationManagerUI::OnGOCreate(CLQGraphicObjectBase* object)
{
    if (m_pManagerWnd && m_pManagerWnd->GetSafeHwnd())
        m_pManagerWnd->OnGOCreate(object);
    return 1;
}

int CLQCalibrationManagerUI::ShowManagerWnd(int show)
{
    CLQUIManageState state;
    // Covers the first show as well as a window whose handle is gone but whose object was kept;
    // that object is deleted before a new one is made.
    if (!m_pManagerWnd || !m_pManagerWnd->GetSafeHwnd()) {
        CLQCalibrationManagerDlg* previous = m_pManagerWnd;
        m_pManagerWnd = nullptr;
        if (previous) {
            previous->DestroyWindow();
            delete previous;
        }
        // The initialiser of the static runs once, so the routine is registered a single time
        // however often the window is made anew.
        static const bool cleanup = [] {
            qAddPostRoutine([] { LQF_GetCalibrationManagerUI().DestroyManagerWnd(); });
            return true;
        }();
        (void)cleanup;
        m_pManagerWnd = new CLQCalibrationManagerDlg(nullptr);
        // Create is skipped when the constructor has already produced a handle.
        if (!m_pManagerWnd->GetSafeHwnd())
            m_pManagerWnd->Create(IDD_LQCAL_MANAGER, nullptr);
        m_pManagerWnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
    if (show) {
        m_pManagerWnd->ShowWindow(SW_SHOW);
        m_nShowManagerWnd = 1;
    } else {
        m_pManagerWnd->ShowWindow(SW_HIDE);
        m_nShowManagerWnd = 0;
    }
    return 1;
}

void CLQCalibrationManagerUI::OnManagerWndDestroyed(CLQCalibrationManagerDlg* window)
{
    // The object stays ours: the next show or the unload deletes it.
    if (m_pManagerWnd == window)
        m_nShowManagerWnd = 0;
}

int CLQCalibrationManagerUI::RefillManagerWnd()
{
    // The setters below return this result: 0 means that no window was there to refill, not that
    // the store refused the change.
    if (!m_pManagerWnd || !m_pManagerWnd->GetSafeHwnd())
        return 0;
    CLQUIManageState state;
    m_pManagerWnd->FillTree();
    return 1;
}

int CLQCalibrationManagerUI::SetActiveDevice(const char* cameraName)
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // An unknown or null name gives -1; the active group then stays, and the tree is refilled all
    // the same.
    const int index = cameraName ? store.FindCalibrationGroupIndex(cameraName) : -1;
    if (index >= 0)
        store.SetActiveCalibrationGroup(index);
    return RefillManagerWnd();
}

int CLQCalibrationManagerUI::SetActiveMagnification(const char* lensLabel)
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // The active group is asked for after this test, since an empty store has none.
    if (store.GetCount() == 0)
        return 0;
    CLQCalibrationGroup& group = store.GetActiveCalibrationGroup();
    const int index = lensLabel ? group.FindCalibrationIndex(lensLabel) : -1;
    if (index >= 0)
        group.SetActiveCalibration(index);
    return RefillManagerWnd();
}

int CLQCalibrationManagerUI::SetActiveUnit(LQCalibrationUnit unit)
{
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    // The order matters: the group is looked up when the store has one, and its active calibration
    // when the group has one.
    if (store.GetCount() == 0 || store.GetActiveCalibrationGroup().GetCount() == 0)
        return 0;
    store.GetActiveCalibrationGroup().GetActiveCalibration().ChangeUnit(unit);
    return RefillManagerWnd();
}

// Tells whether a device stands behind the sync mode, which GetDevicePosition and GetDeviceUnit do
// not report: they fall back to a default position and to millimetres.
int CLQCalibrationManagerUI::CheckSyncPosition() const
{
    switch (LQF_GetCalibrationManager().GetCalibrationSync()) {
    case LQCS_STAGE:
        return LQF_GetStageManager().GetActiveStage() ? 1 : 0;
    case LQCS_HARDNESS:
        return LQF_GetHardnessManager().GetActiveDevice() ? 1 : 0;
    default:
        return 0;
    }
}

LQPoint3F CLQCalibrationManagerUI::GetDevicePosition() const
{
    // Without a sync mode or an active device this default value is what gets returned, narrowed
    // to float.
    LQPoint3D position;
    switch (LQF_GetCalibrationManager().GetCalibrationSync()) {
    case LQCS_STAGE:
        if (CLQStageBase* stage = LQF_GetStageManager().GetActiveStage())
            position = stage->Get3DPos(1);
        break;
    case LQCS_HARDNESS:
        if (CLQHardnessBase* tester = LQF_GetHardnessManager().GetActiveDevice())
            position = tester->Get3DPos(1);
        break;
    default:
        break;
    }
    return LQPoint3F(static_cast<float>(position.X), static_cast<float>(position.Y),
                     static_cast<float>(position.Z));
}

LQCalibrationUnit CLQCalibrationManagerUI::GetDeviceUnit() const
{
    switch (LQF_GetCalibrationManager().GetCalibrationSync()) {
    case LQCS_STAGE:
        return LQF_GetStageManager().GetActiveOutputFormat();
    case LQCS_HARDNESS:
        if (CLQHardnessBase* tester = LQF_GetHardnessManager().GetActiveDevice())
            return tester->GetOutputUnitFormat();
        break;
    default:
        break;
    }
    return LQCU_MM;
}

CString CLQCalibrationManagerUI::GetUnitName(LQCalibrationUnit unit) { return UnitText(unit, 1); }

CString CLQCalibrationManagerUI::GetUnitMark(LQCalibrationUnit unit) { return UnitText(unit, 0); }

DWORD CLQCalibrationManagerUI::GetWarningSwitch()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, WarningKey().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof(value);
    const LONG result =
        RegQueryValueExA(key, "Warning", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(key);
    // A missing value, another type or another size counts as 0, so a foreign entry under the name
    // cannot pass for a switch setting.
    return result == ERROR_SUCCESS && type == REG_DWORD && size == sizeof(value) ? value : 0;
}

BOOL CLQCalibrationManagerUI::SetWarningSwitch(DWORD value)
{
    HKEY key = nullptr;
    // Creates the key if it is missing, which lets the first save work without any setup.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, WarningKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    const LONG result =
        RegSetValueExA(key, "Warning", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    // Forces the value to disk before returning instead of leaving it to the lazy writer; the
    // result reported is that of the write.
    RegFlushKey(key);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}
