#pragma once
// One named set of camera settings: one settings object per device of the active plug-in, the current
// device and an identifier. The objects come from the plug-in and go back to it when the set empties.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

#include <vector>

class CLQAcquisitionDeviceProperty;
class CLQArchiveElement;

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionDeviceProperties
{
public:
    static constexpr const char* kFileHeader = "ACQ DEVICEPROPERTIES FILE HEADER";

    CLQAcquisitionDeviceProperties();
    CLQAcquisitionDeviceProperties(const CLQAcquisitionDeviceProperties&) = delete;
    virtual ~CLQAcquisitionDeviceProperties();

    // New ID, no current device, name "Default", CurrentMode 2; the devices stay. Returns 1.
    int Initialize();
    // Initialize(), a nil ID, and every device handed back to the plug-in. Returns 1.
    int RemoveAll();

    int GetDevicePropertyCount() const { return static_cast<int>(m_devices.size()); }
    // Null at or past the end.
    CLQAcquisitionDeviceProperty* GetDeviceProperty(int index) const;
    CLQAcquisitionDeviceProperty* GetCurrentDeviceProperty() const { return m_pCurrentDevice; }
    // Appends a new device from the plug-in (a null entry without plug-in); the name is not used.
    void CreateNewDevice(const CString& name);
    // -1: the current index, or 0 when none; past the end: the last. Nothing for an empty list.
    void SetCurrentDeviceProperty(int index);

    // Copies every device through a new object of the plug-in, the current mode and device, and the
    // name; the ID is left nil for the caller.
    void operator=(CLQAcquisitionDeviceProperties& other);

    int Write(CLQArchiveElement* element);
    // 0, nothing read, without the exact header. Reads at most the plug-in's device count of devices.
    int Read(CLQArchiveElement* element);

    // The plug-in's new object with a new ID; null without plug-in.
    static CLQAcquisitionDeviceProperty* GetNewDeviceProperty();
    // ACQ_GetDeviceCount; 0 without plug-in.
    static int GetDeviceCount();
    static int DeleteProperty(CLQAcquisitionDeviceProperty* property);
    // "<Device>.cfg" of a fresh settings object; empty without plug-in.
    static CString GetConfigurationFileName();

    CString m_strName = "Default";
    int m_nFileVersion = 1;
    CLQGUID m_ID;
    int m_nCurrentMode = 2;
    int m_nCurrentDevice = -1;

private:
    std::vector<CLQAcquisitionDeviceProperty*> m_devices;
    CLQAcquisitionDeviceProperty* m_pCurrentDevice = nullptr;
};
