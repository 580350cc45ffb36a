#pragma once
// The driver list of a device manager: the driver and settings folders, the devices of the driver
// libraries in the order found, the active one and the manager's initialised flag. The list file of the
// driver folder names the libraries (LQDriverLoader.h); without it, or when it gives no device, every
// "*.so" of the folder is tried. The active-device file of the settings folder names the active device.
// Devices are never deleted and their libraries never unloaded. Used from the UI thread only.
//
// Device needs GetName(), SetFileName(), LoadConfig(folder), Initialize() and Release().

#include <lqbase/LQDriverLoader.h>

#include <mfc/CString.h>

#include <vector>

template <class Device> class CLQDriverSet
{
public:
    // listFile, activeFile: names in the driver and the settings folder; exportName: the factory.
    CLQDriverSet(const char* listFile, const char* activeFile, const char* exportName)
        : m_listFile(listFile), m_activeFile(activeFile), m_exportName(exportName)
    {
    }

    // Stores both folders (ending in one "/") and builds the list; the number of devices listed.
    int LoadDrivers(const CString& driverFolder, const CString& settingsFolder)
    {
        m_strDriverFolder = LQF_DriverFolder(driverFolder);
        m_strSettingsFolder = LQF_DriverFolder(settingsFolder);
        if (!LoadList())
            LoadAll();
        return GetCount();
    }
    // The libraries of the list file, then the active device; 0 when the list is missing or gives none.
    int LoadList()
    {
        std::vector<CString> fileNames;
        if (!LQF_ReadDriverList((m_strDriverFolder + m_listFile).GetString(), fileNames))
            return 0;
        m_devices.clear();
        m_pActive = nullptr;
        for (const CString& fileName : fileNames)
            if (Device* device = LQF_LoadDriver<Device>(m_strDriverFolder, fileName, m_exportName))
                m_devices.push_back(device);
        if (m_devices.empty())
            return 0;
        CString name;
        if (LQF_ReadActiveDeviceName((m_strSettingsFolder + m_activeFile).GetString(), name))
            SetActive(Get(name));
        return 1;
    }
    // Every library of the driver folder; no device is active afterwards. The number listed.
    int LoadAll()
    {
        m_devices.clear();
        m_pActive = nullptr;
        for (const CString& fileName : LQF_FindDriverLibraries(m_strDriverFolder))
            if (Device* device = LQF_LoadDriver<Device>(m_strDriverFolder, fileName, m_exportName))
                m_devices.push_back(device);
        return GetCount();
    }
    // LoadDrivers; initialised when a device was found. 1 when the active device read its settings and
    // was initialised, 0 otherwise.
    int Initialize(const CString& driverFolder, const CString& settingsFolder)
    {
        if (!LoadDrivers(driverFolder, settingsFolder))
            return 0;
        m_nInitialized = 1;
        if (!m_pActive || !m_pActive->LoadConfig(m_strSettingsFolder))
            return 0;
        m_pActive->Initialize();
        return 1;
    }
    // When initialised: writes the active-device file, releases the active device (forgotten when that
    // succeeds), clears the flag and returns 1; 0 otherwise.
    int Release()
    {
        if (!m_nInitialized)
            return 0;
        SaveActive();
        ReleaseActive();
        m_nInitialized = 0;
        return 1;
    }
    // Writes the active-device file (empty without an active device); 0 when it cannot be written.
    int SaveActive() const
    {
        const CString name = m_pActive ? m_pActive->GetName() : CString();
        return LQF_WriteActiveDeviceName((m_strSettingsFolder + m_activeFile).GetString(), name) ? 1 : 0;
    }
    int InitActive() { return m_pActive ? m_pActive->Initialize() : 0; }
    int ReleaseActive()
    {
        if (!m_pActive || !m_pActive->Release())
            return 0;
        m_pActive = nullptr;
        return 1;
    }
    int LoadActiveConfig() { return m_pActive ? m_pActive->LoadConfig(m_strSettingsFolder) : 0; }

    int GetCount() const { return static_cast<int>(m_devices.size()); }
    // Null at or past the end (and for a negative index).
    Device* Get(int index) const { return index >= 0 && index < GetCount() ? m_devices[index] : nullptr; }
    // The first device whose name equals `name` exactly, else null.
    Device* Get(const CString& name) const
    {
        for (Device* device : m_devices)
            if (device->GetName() == name)
                return device;
        return nullptr;
    }
    Device* GetActive() const { return m_pActive; }
    void SetActive(Device* device) { m_pActive = device; }
    int CheckInitialized() const { return m_nInitialized; }
    CString GetDriverFolder() const { return m_strDriverFolder; }
    CString GetSettingsFolder() const { return m_strSettingsFolder; }

private:
    const char* m_listFile;
    const char* m_activeFile;
    const char* m_exportName;
    CString m_strDriverFolder;
    CString m_strSettingsFolder;
    std::vector<Device*> m_devices;
    Device* m_pActive = nullptr;
    int m_nInitialized = 0;
};
