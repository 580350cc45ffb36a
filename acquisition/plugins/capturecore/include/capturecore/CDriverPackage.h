#pragma once
// The driver package of a camera: only ever the installation's folder for that camera (the camera's
// folder beside the plug-in), never a path from the per-user registry. A file of the package must
// resolve inside that folder; without the folder there is no package and no step runs.

#include <mfc/CString.h>

class CDriverPackage
{
public:
    // `folder`: the installation's folder of the camera.
    explicit CDriverPackage(const CString& folder);
    // The camera's folder beside the plug-in that holds `anchor` (any address inside it).
    static CString FolderBeside(const void* anchor, const CString& camera);

    bool Exists() const { return !m_folder.IsEmpty(); }
    const CString& Folder() const { return m_folder; }
    // The package's file of that name when it lies inside the folder; empty otherwise.
    CString File(const CString& name) const;

    // Loads the library, calls its CheckValidFrame and unloads it, up to `attempts` times until a
    // nonzero result; that result, 0 when it kept answering 0, -1 without library or export.
    int CheckValidFrame(const CString& library, int attempts) const;
    // Starts the program with the one argument (no shell) and waits at most `timeoutMs`; a program
    // still running then is killed. 1 when it ended in time, 0 when it did not start or was killed.
    int RunEnabler(const CString& program, const CString& argument, int timeoutMs) const;

private:
    CString m_folder; // canonical, empty when there is no folder
};

// The plug-in's own folder (ending in "/") from an address inside it.
CString PluginFolder(const void* anchor);
