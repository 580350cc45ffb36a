#pragma once
// The process-wide hardness-tester manager: finds the hardness driver libraries of the driver folder
// (listed in "HardnessDevice.cfg", else every "*.so" there), creates each one's device through its
// GetHardnessDriver export, remembers the active device in "ActiveHardness" of the settings folder and
// loads and initialises it (without opening its serial line: InitSerial does that). Loading follows the
// containment rule of LQDriverLoader.h. Used from the UI thread only.

#include <lqhardnessmanager/lqhardnessmanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqbase/CLQDriverSet.h>

#include <win32/Types.h>

#include <mfc/CString.h>

class CLQHardnessBase;
class CLQHardnessStageConfig;
class CLQTurretConfig;
class CWnd;

// The factory every hardness driver library exports (extern "C"). The device it returns lives for the rest
// of the process (allocate it; a static would be destroyed before the manager releases it at exit).
using LQGetHardnessDriverProc = CLQHardnessBase* (*)();
#define LQHARDNESS_DRIVER_EXPORT_NAME "GetHardnessDriver"

class LQHARDNESSMANAGER_EXPORT CLQHardnessManager
{
public:
    CLQHardnessManager();
    CLQHardnessManager(const CLQHardnessManager&) = delete;
    CLQHardnessManager& operator=(const CLQHardnessManager&) = delete;
    // Releases as Release does when still initialised.
    ~CLQHardnessManager();

    // LoadDrivers, then the active device's settings file and Initialize. 0 when no driver was found,
    // no device is active or its settings cannot be read (initialised whenever drivers were found).
    int Initialize(const CString& driverFolder, const CString& settingsFolder);
    // Stores both folders (ending in one "/") and builds the driver list; the number of devices listed.
    int LoadDrivers(const CString& driverFolder, const CString& settingsFolder);
    // When initialised: writes "ActiveHardness", releases the active device (forgotten when that
    // succeeds), clears the flag and returns 1; 0 otherwise.
    int Release();
    // Writes "ActiveHardness" (empty without an active device); 0 when it cannot be written.
    int SaveDeviceConfig();
    int InitActiveDriver();
    int ReleaseActiveDriver();
    int LoadActiveConfig();

    int GetDeviceCount() const { return m_set.GetCount(); }
    // Null at or past the end (and for a negative index).
    CLQHardnessBase* GetDevice(int index) const { return m_set.Get(index); }
    // The first device whose name equals `name` exactly, else null.
    CLQHardnessBase* GetDevice(const CString& name) const { return m_set.Get(name); }
    CLQHardnessBase* GetActiveDevice() const { return m_set.GetActive(); }
    int SetActiveDevice(CLQHardnessBase* device);
    int SetActiveDeviceByIndex(int index);
    int SetActiveDeviceByName(const CString& name);
    void SetDefaultString(const CString& name) { m_strDefault = name; }
    CString GetDefaultString() const { return m_strDefault; }
    // Units of the active device's table; millimetre without one.
    LQCalibrationUnit GetActiveInputFormat() const;
    LQCalibrationUnit GetActiveOutputFormat() const;
    // The active device's table / turret configuration; null without an active device or that part.
    CLQHardnessStageConfig* GetActiveStageConfig() const;
    CLQTurretConfig* GetActiveTurretConfig() const;
    // The active device's InitSerial; 0 without one.
    int InitSerial();
    // The active device's DisableSerial; nothing without one.
    void DisableSerial();
    void SetManagerWnd(CWnd* window) { m_pManagerWnd = window; }
    int CheckInitialized() const { return m_set.CheckInitialized(); }
    CString GetDriverFolder() const { return m_set.GetDriverFolder(); }
    CString GetSettingsFolder() const { return m_set.GetSettingsFolder(); }

protected:
    // Reads "HardnessDevice.cfg" and "ActiveHardness"; 0 when the list is missing or gives no device.
    int LoadDeviceConfig();
    // Every "*.so" of the driver folder; the number of devices listed.
    int LoadAllDrivers();
    // To the manager window when it has a handle; -1 otherwise.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Clean() {}

private:
    CLQDriverSet<CLQHardnessBase> m_set{"HardnessDevice.cfg", "ActiveHardness",
                                        LQHARDNESS_DRIVER_EXPORT_NAME};
    CString m_strDefault = "Default";
    CWnd* m_pManagerWnd = nullptr;
};

// The one manager of the process; never free it.
LQHARDNESSMANAGER_EXPORT CLQHardnessManager& LQF_GetHardnessManager();
