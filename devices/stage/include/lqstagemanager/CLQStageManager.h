#pragma once
// The process-wide stage manager: finds the stage driver libraries of the driver folder (listed in
// "StageDevice.cfg", else every "*.so" there), creates each one's device through its GetStageDriver
// export, remembers the active device in "ActiveStage" of the settings folder and loads and initialises
// it. Used from the UI thread only.
// Loading follows the containment rule of LQDriverLoader.h.

#include <lqstagemanager/lqstagemanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <lqbase/CLQDriverSet.h>

#include <win32/Types.h>

#include <mfc/CString.h>

class CLQStageBase;
class CWnd;

// The factory every stage driver library exports (extern "C"). The device it returns lives for the rest
// of the process (allocate it; a static would be destroyed before the manager releases it at exit).
using LQGetStageDriverProc = CLQStageBase* (*)();
#define LQSTAGE_DRIVER_EXPORT_NAME "GetStageDriver"

class LQSTAGEMANAGER_EXPORT CLQStageManager
{
public:
    CLQStageManager();
    CLQStageManager(const CLQStageManager&) = delete;
    CLQStageManager& operator=(const CLQStageManager&) = delete;
    // Releases as Release does when still initialised.
    ~CLQStageManager();

    // LoadDrivers, then the active device's settings file and Initialize. 0 when no driver was found,
    // no device is active or its settings cannot be read (initialised whenever drivers were found).
    int Initialize(const CString& driverFolder, const CString& settingsFolder);
    // Stores both folders (ending in one "/") and builds the driver list; 1 when it holds a device.
    int LoadDrivers(const CString& driverFolder, const CString& settingsFolder);
    // When initialised: writes "ActiveStage", releases the active device (forgotten when that succeeds),
    // clears the flag and returns 1; 0 otherwise.
    int Release();
    // Writes "ActiveStage" (empty without an active device); 0 when it cannot be written.
    int SaveConfig();
    int InitActiveDriver();
    int ReleaseActiveDriver();
    int LoadActiveConfig();

    int GetCount() const { return m_set.GetCount(); }
    // Null at or past the end (and for a negative index).
    CLQStageBase* GetStage(int index) const;
    // The first device whose name equals `name` exactly, else null.
    CLQStageBase* GetStage(const CString& name) const;
    CLQStageBase* GetActiveStage() const { return m_set.GetActive(); }
    int SetActiveStage(CLQStageBase* stage);
    int SetActiveStageByIndex(int index);
    int SetActiveStageByName(const CString& name);
    void SetDefaultString(const CString& name) { m_strDefault = name; }
    CString GetDefaultString() const { return m_strDefault; }
    // Units of the active device's active configuration; millimetre without one.
    LQCalibrationUnit GetActiveInputFormat() const;
    LQCalibrationUnit GetActiveOutputFormat() const;
    void SetManagerWnd(CWnd* window) { m_pManagerWnd = window; }
    int CheckInitialized() const { return m_set.CheckInitialized(); }
    CString GetDriverFolder() const { return m_set.GetDriverFolder(); }
    CString GetSettingsFolder() const { return m_set.GetSettingsFolder(); }

protected:
    // Reads "StageDevice.cfg" and "ActiveStage"; 0 when the list is missing or gives no device.
    int LoadConfig();
    // Every "*.so" of the driver folder; the number of devices listed.
    int LoadAllDrivers();
    // To the manager window when it has a handle; -1 otherwise.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Clean() {}

private:
    CLQDriverSet<CLQStageBase> m_set{"StageDevice.cfg", "ActiveStage", LQSTAGE_DRIVER_EXPORT_NAME};
    CString m_strDefault = "Default";
    CWnd* m_pManagerWnd = nullptr;
};

// The one manager of the process; never free it.
LQSTAGEMANAGER_EXPORT CLQStageManager& LQF_GetStageManager();
