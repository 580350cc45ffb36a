#pragma once
// The process-wide stage manager: finds the stage driver libraries of the driver folder (listed in
// "StageDevice.cfg", else every "*.so" there), creates each one's device through its GetStageDriver
// export, remembers the active device in "ActiveStage" of the settings folder and loads and initialises
// it. Used from the UI thread only.
//
// Loading a driver runs its code, so only plain file names (no folder separator, not "." or "..") of
// regular files inside the driver folder are loaded; a library without the export is unloaded again.
// The driver folder is the installation's, never one that others may write to: a world-writable folder
// or library is refused.

#include <lqstagemanager/lqstagemanager_export.h>

#include <lqcalibrationmanager/LQCalibrationUnit.h>

#include <win32/Types.h>

#include <mfc/CString.h>

#include <vector>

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

    int GetCount() const { return static_cast<int>(m_drivers.size()); }
    // Null at or past the end (and for a negative index).
    CLQStageBase* GetStage(int index) const;
    // The first device whose name equals `name` exactly, else null.
    CLQStageBase* GetStage(const CString& name) const;
    CLQStageBase* GetActiveStage() const { return m_pActiveDriver; }
    int SetActiveStage(CLQStageBase* stage);
    int SetActiveStageByIndex(int index);
    int SetActiveStageByName(const CString& name);
    void SetDefaultString(const CString& name) { m_strDefault = name; }
    CString GetDefaultString() const { return m_strDefault; }
    // Units of the active device's active configuration; millimetre without one.
    LQCalibrationUnit GetActiveInputFormat() const;
    LQCalibrationUnit GetActiveOutputFormat() const;
    void SetManagerWnd(CWnd* window) { m_pManagerWnd = window; }
    int CheckInitialized() const { return m_nInitialized; }
    CString GetDriverFolder() const { return m_strDriverFolder; }
    CString GetSettingsFolder() const { return m_strSettingsFolder; }

protected:
    // Reads "StageDevice.cfg" and "ActiveStage"; 0 when the list is missing or gives no device.
    int LoadConfig();
    // Every "*.so" of the driver folder; the number of devices listed.
    int LoadAllDrivers();
    // To the manager window when it has a handle; -1 otherwise.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Clean() {}

private:
    // The device of the library `fileName` in the driver folder, or null (refused, not loadable, no export).
    CLQStageBase* loadDriver(const CString& fileName);

    CString m_strDriverFolder;
    CString m_strSettingsFolder;
    CString m_strDefault = "Default";
    std::vector<CLQStageBase*> m_drivers;
    CLQStageBase* m_pActiveDriver = nullptr;
    CWnd* m_pManagerWnd = nullptr;
    int m_nInitialized = 0;
};

// The one manager of the process; never free it.
LQSTAGEMANAGER_EXPORT CLQStageManager& LQF_GetStageManager();
