#pragma once
// The frame of a device's settings file "<name>.set" in its settings folder: an archive with one root
// element of empty name whose first attribute "FileHeader" names the kind of device. The device writes
// and reads its own values inside the root.

#include <lqdata/CLQArchiveManager.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class CLQDeviceSettingsFile
{
public:
    // "<folder>/<name>.set"; empty while the folder is empty or when the name would leave the folder.
    static CString Path(const CString& folder, const CString& name);
    // An interval taken from a settings file, kept within 1 ms .. 1 min: a poller never spins and a stop
    // never waits for minutes.
    static int BoundedInterval(int ms);

    // The root of a new file, "FileHeader" already written.
    CLQArchiveElement* Create(const char* header);
    // Writes the file (the old one stays whole when writing fails); 1 when written.
    int Save(const CString& folder, const CString& name) const;
    // The root of the file when it can be read and carries the header; null otherwise.
    const CLQArchiveElement* Load(const CString& folder, const CString& name, const char* header);

private:
    CLQArchiveManager m_archive;
};
