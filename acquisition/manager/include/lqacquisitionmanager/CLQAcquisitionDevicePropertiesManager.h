#pragma once
// All settings sets of the active camera plug-in, the current one, and their file "<Device>.cfg" in the
// server list's property folder. One process-wide object (LQF_GetAcquisitionDevicePropertiesManager).
//
// Every replacement or deletion of sets, the settings-update callback (any thread) and the live loop's
// use of the current device property take the one lock of this object (GetLock()).

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CCriticalSection.h>
#include <mfc/CString.h>

#include <vector>

class CLQAcquisitionDeviceProperties;
class CLQAcquisitionDeviceProperty;

class LQACQUISITIONMANAGER_EXPORT CLQAcquisitionDevicePropertiesManager
{
public:
    static constexpr const char* kFileHeader = "TORVIK ACQUISITION CONFIG FILE";

    CLQAcquisitionDevicePropertiesManager() = default;
    CLQAcquisitionDevicePropertiesManager(const CLQAcquisitionDevicePropertiesManager&) = delete;
    virtual ~CLQAcquisitionDevicePropertiesManager();

    int GetDevicePropertiesCount() const { return static_cast<int>(m_sets.size()); }
    CLQAcquisitionDeviceProperties* GetDeviceProperties(int index) const; // null at or past the end
    CLQAcquisitionDeviceProperties* GetDeviceProperties(const CLQGUID& id) const;
    CLQAcquisitionDeviceProperties* GetCurrentDeviceProperties() const { return m_pCurrent; }
    // The current set's current device property; null when there is none.
    CLQAcquisitionDeviceProperty* GetCurrentDeviceProperty() const;
    // Index of the set with the current ID; -1 when none.
    int GetCurrentDevicePropertiesIndex() const;
    CLQGUID GetCurrentID() const { return m_currentID; }

    // The set with the ID, else the first set, becomes current with its current device chosen.
    void SetCurrentDeviceProperties(const CLQGUID& id);
    void SetCurrentDeviceProperties(int index);
    // A new set with one device per plug-in device, named `name` (empty: "Default"); not made current.
    // Nothing without a plug-in.
    void CreateNewDeviceProperties(const CString& name);
    // Deletes the set with the ID (none when no set has it); the first set becomes current.
    void Delete(const CLQGUID& id);
    void Delete(int index);

    // Pushes the current device property to the camera with live stopped around the call; live starts
    // again only when it was playing. 0 without plug-in, current set or current device property.
    int ApplyCurrentDeviceProperties();
    // Hands the plug-in the settings-update callback when it exports ACQ_SetUpdatePropertyNotify.
    void ConnectUpdateCallback();

    // Writes every set (nothing when there is none). 0 when the write failed: the old file stays whole.
    // A file that read damaged is first kept as "<file>.damaged".
    int Save(const CString& path);
    int Export(const CString& path) { return Save(path); }
    // Save into the property folder; 0 without plug-in or on a failed write.
    int Save();
    // Reads the sets of a file: 1 when every set read; 0 when the file was damaged (sets that fail to read
    // are skipped, an unreadable file or one with no set gives one "Default" set) and the file is kept as
    // "<file>.damaged" before the next Save. A file that does not exist is no damage. Afterwards there is
    // a current set and its current device property has been applied.
    int Open(const CString& path);
    // Appends copies of the sets of a file with new IDs; the current set stays.
    int Import(const CString& path);
    // Open of the plug-in's settings file; 1 whatever it held (IsFileDamaged tells).
    int ReadRecentProperty();
    // Every set emptied and deleted; no current set; the current ID stays.
    int ReleaseAll();

    // The path whose last Open found damage; empty when it read whole.
    CString GetDamagedFile() const { return m_damagedFile; }
    int IsFileDamaged() const { return !m_damagedFile.IsEmpty(); }

    // The lock of the sets (recursive).
    CCriticalSection& GetLock() { return m_lock; }

private:
    int OpenFile(const CString& path, bool apply);
    void AdoptUpdate(CLQAcquisitionDeviceProperty* property);
    static int UpdatePropertyNotify(CLQAcquisitionDeviceProperty* property);

    std::vector<CLQAcquisitionDeviceProperties*> m_sets;
    CLQAcquisitionDeviceProperties* m_pCurrent = nullptr;
    CLQGUID m_currentID;
    CString m_damagedFile;
    CCriticalSection m_lock;
};

LQACQUISITIONMANAGER_EXPORT CLQAcquisitionDevicePropertiesManager&
LQF_GetAcquisitionDevicePropertiesManager();
