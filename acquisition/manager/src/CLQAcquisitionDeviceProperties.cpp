/*
 * Keeps a named set of camera settings, with one object per device, and saves it to and restores
 * it from an archive. The set owns the objects in m_devices, but they are made and destroyed
 * through LQF_AcqPlugin(), so a set has to be emptied while the plug-in that made them is still
 * loaded. m_pCurrentDevice is a second pointer to the entry at m_nCurrentDevice, and
 * SetCurrentDeviceProperty keeps the two in step. Copying and reading therefore rebuild the list
 * first and select the current device last.
 */
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>

#include "LQAcqArchive.h"
#include "LQAcqPluginModule.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <lqdata/LQArchiveFields.h>

#include <algorithm>
#include <string>

using namespace LQAcqArchive;

CLQAcquisitionDeviceProperties::CLQAcquisitionDeviceProperties() { m_ID.Create(); }

CLQAcquisitionDeviceProperties::~CLQAcquisitionDeviceProperties() { RemoveAll(); }

// Resets the description of the set and leaves m_devices untouched; RemoveAll is the method that
// releases the objects.
int CLQAcquisitionDeviceProperties::Initialize()
{
    m_ID.Create();
    m_nCurrentDevice = -1;
    m_pCurrentDevice = nullptr;
    m_strName = "Default";
    m_nCurrentMode = 2;
    return 1;
}

int CLQAcquisitionDeviceProperties::RemoveAll()
{
    // Comes first because it sets m_pCurrentDevice to null before the object it may point to is
    // deleted.
    Initialize();
    m_ID.Remove();
    for (CLQAcquisitionDeviceProperty* device : m_devices)
        DeleteProperty(device);
    m_devices.clear();
    return 1;
}

// An index outside the list gives null. An entry can be null too, when the plug-in made no object
// for it, so callers test the result in either case.
CLQAcquisitionDeviceProperty* CLQAcquisitionDeviceProperties::GetDeviceProperty(int index) const
{
    return index >= 0 && index < GetDevicePropertyCount() ? m_devices[static_cast<std::size_t>(index)]
                                                          : nullptr;
}

// The name is not used: the new entry holds whatever defaults the plug-in gives. The entry is
// appended without being selected.
void CLQAcquisitionDeviceProperties::CreateNewDevice(const CString&)
{
    m_devices.push_back(GetNewDeviceProperty());
}

// Selects a device and brings any index into range: with two devices, 5 selects 1 and -3 selects
// 0. The value -1 means the present choice, or the first device if there is none, and so refreshes
// m_pCurrentDevice after the list was rebuilt. An empty list changes nothing.
void CLQAcquisitionDeviceProperties::SetCurrentDeviceProperty(int index)
{
    if (m_devices.empty())
        return;
    if (index == -1)
        index = m_nCurrentDevice >= 0 ? m_nCurrentDevice : 0;
    index = std::clamp(index, 0, GetDevicePropertyCount() - 1);
    m_nCurrentDevice = index;
    m_pCurrentDevice = m_devices[static_cast<std::size_t>(index)];
}

void CLQAcquisitionDeviceProperties::operator=(CLQAcquisitionDeviceProperties& other)
{
    // RemoveAll below would delete the very objects that are to be copied.
    if (&other == this)
        return;
    const CString name = other.m_strName;
    RemoveAll();
    for (CLQAcquisitionDeviceProperty* source : other.m_devices) {
        CLQAcquisitionDeviceProperty* copy = GetNewDeviceProperty();
        // The contents are copied into an object of this set's own, so each set can delete its
        // devices independently. A null source leaves the plug-in's defaults, and the entry is
        // added in any case so that the indices match those of the other set.
        if (copy && source)
            *copy = *source;
        m_devices.push_back(copy);
    }
    // The copy carries its source's name: a set imported or duplicated is recognisable in the list.
    m_strName = name;
    m_nCurrentMode = other.m_nCurrentMode;
    m_nCurrentDevice = other.m_nCurrentDevice;
    // Finds the pointer in this set's own list. Taking over the other set's m_pCurrentDevice would
    // leave a pointer to an object that the other set may delete.
    SetCurrentDeviceProperty(-1);
}

// Writes the header text that Read insists on, then the set's own values, then one child per
// device named by its index (\"0\", \"1\") under MultiDevice. A null element returns 0.
int CLQAcquisitionDeviceProperties::Write(CLQArchiveElement* e)
{
    if (!e)
        return 0;
    m_nFileVersion = 1;
    WriteText(e, "DeviceProperties", kFileHeader);
    WriteInt(e, "FileVersion", m_nFileVersion);
    WriteText(e, "Property Name", m_strName);
    LQArchiveFields::Write(e, "Property ID", m_ID);
    WriteInt(e, "Current Mode", m_nCurrentMode);
    WriteInt(e, "Current Device", m_nCurrentDevice);
    CLQArchiveElement* devices = e->AddChild("MultiDevice");
    for (std::size_t i = 0; i < m_devices.size(); ++i)
        if (m_devices[i])
            m_devices[i]->Write(devices->AddChild(std::to_string(i).c_str()));
    return 1;
}

// The header goes into a local string and is checked first, so a null element or a foreign archive
// returns 0 with the set unchanged. Devices are appended to m_devices, so call it on an empty set.
int CLQAcquisitionDeviceProperties::Read(CLQArchiveElement* e)
{
    CString header;
    if (!e || !LQArchiveValues::ReadText(e, "DeviceProperties", header) || header != kFileHeader)
        return 0;
    ReadInt(e, "FileVersion", m_nFileVersion);
    ReadText(e, "Property Name", m_strName);
    LQArchiveFields::Read(e, "Property ID", m_ID);
    ReadInt(e, "Current Mode", m_nCurrentMode);
    ReadInt(e, "Current Device", m_nCurrentDevice);
    if (const CLQArchiveElement* devices = e->GetChild("MultiDevice")) {
        // Limited by the archive and by the plug-in alike: three stored devices and a plug-in
        // reporting one give n = 1.
        const int n = std::min(devices->GetChildCount(), GetDeviceCount());
        for (int i = 0; i < n; ++i) {
            CLQAcquisitionDeviceProperty* device = GetNewDeviceProperty();
            // A device that fails its header keeps the plug-in's defaults.
            if (device)
                device->Read(devices->GetChild(i));
            m_devices.push_back(device);
        }
        // The stored index may name a device that was not restored: with n = 1 a stored 2 becomes
        // 0, and with n = 0 it becomes -1.
        m_nCurrentDevice = std::min(m_nCurrentDevice, n - 1);
    }
    if (m_nCurrentDevice < -1)
        m_nCurrentDevice = -1;
    // The archive holds just the index; this derives the pointer from it, and picks the first
    // device when the index is -1 and the list has entries.
    SetCurrentDeviceProperty(-1);
    return 1;
}

// The single place where this class obtains objects from the plug-in. The result may be null, and
// whoever receives it must hand it to DeleteProperty.
CLQAcquisitionDeviceProperty* CLQAcquisitionDeviceProperties::GetNewDeviceProperty()
{
    return LQF_AcqPlugin().NewProperty();
}

int CLQAcquisitionDeviceProperties::GetDeviceCount() { return LQF_AcqPlugin().DeviceCount(); }

int CLQAcquisitionDeviceProperties::DeleteProperty(CLQAcquisitionDeviceProperty* property)
{
    LQF_AcqPlugin().DeleteProperty(property);
    return 1;
}

// Learns the device name from a temporary settings object, which is not added to the set. No
// object, or a name that is not acceptable, gives an empty string.
CString CLQAcquisitionDeviceProperties::GetConfigurationFileName()
{
    CLQAcquisitionDeviceProperty* probe = GetNewDeviceProperty();
    if (!probe)
        return CString();
    // The device name becomes a file name in the settings folder: nothing that leads out of it.
    const CString name = probe->m_strDevice + ".cfg";
    // The name is already a string of its own here, so the probe can go before the checks and is
    // released whichever result is returned.
    DeleteProperty(probe);
    // An empty device name would give just \".cfg\", which is refused as well.
    return LQF_IsPlainFileName(name) && name != ".cfg" ? name : CString();
}
