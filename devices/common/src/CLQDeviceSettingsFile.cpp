/*
 * Builds, saves and loads a device's settings archive, with Path deciding for both Save and Load
 * whether the name is usable at all. A writer calls Create, fills the returned root and then calls
 * Save on the same object, since the archive lives in that object.
 */
#include <lqdevicecommon/CLQDeviceSettingsFile.h>

#include <lqbase/LQDriverLoader.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQArchiveFields.h>

CString CLQDeviceSettingsFile::Path(const CString& folder, const CString& name)
{
    // The device's name becomes a file name: one that would leave the folder is refused.
    if (folder.IsEmpty() || !LQF_IsPlainFileName(name + ".set"))
        return CString();
    return LQF_DriverFolder(folder) + name + ".set";
}

// For example 0 and -5 become 1, 33 stays 33 and 90000 becomes 60000.
int CLQDeviceSettingsFile::BoundedInterval(int ms) { return ms < 1 ? 1 : (ms > 60000 ? 60000 : ms); }

CLQArchiveElement* CLQDeviceSettingsFile::Create(const char* header)
{
    CLQArchiveElement* root = m_archive.AddRootElement("");
    LQArchiveFields::Write(root, "FileHeader", CString(header));
    return root;
}

int CLQDeviceSettingsFile::Save(const CString& folder, const CString& name) const
{
    const CString path = Path(folder, name);
    return !path.IsEmpty() && m_archive.Write(path) ? 1 : 0;
}

const CLQArchiveElement* CLQDeviceSettingsFile::Load(const CString& folder, const CString& name,
                                                     const char* header)
{
    const CString path = Path(folder, name);
    if (path.IsEmpty() || m_archive.ReadWhole(path) <= 0)
        return nullptr;
    const CLQArchiveElement* root = m_archive.GetRootElement("");
    CString stored;
    LQArchiveFields::Read(root, "FileHeader", stored);
    // A file without the attribute leaves stored empty, so it fails the comparison with any
    // non-empty header.
    return root && stored == header ? root : nullptr;
}
