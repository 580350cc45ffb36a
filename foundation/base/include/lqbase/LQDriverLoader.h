#pragma once
// Loading of device driver libraries, shared by the device managers. A driver list ("StageDevice.cfg",
// "HardnessDevice.cfg") names libraries: "[name]" lines open entries, "File Name =" lines (case-sensitive,
// at the start of the line) give a library's file name; everything else is ignored.
//
// Loading a driver runs its code, so only plain file names (no folder separator, not "." or "..") of
// regular files inside the driver folder are loaded, and a folder or library that anyone but its owner
// may write to (group or others) is refused. A library without the factory export is unloaded again; one
// with it stays loaded for the life of the process, as its device does.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>

#include <string>
#include <vector>

// The file names in order, each trimmed of blanks; false when the file cannot be opened. Reads at most
// kMaxDriverListBytes; longer lines are cut, and at most kMaxDrivers names are taken.
LQBASE_EXPORT bool LQF_ReadDriverList(const char* path, std::vector<CString>& fileNames);

// True for a name that stays inside a folder: not empty, no "/" or "\", not "." or "..".
LQBASE_EXPORT bool LQF_IsPlainFileName(const CString& name);

// The folder with trailing separators removed and one "/" appended.
LQBASE_EXPORT CString LQF_DriverFolder(const CString& folder);

// The "*.so" regular files of the folder (names only), at most kMaxDrivers.
LQBASE_EXPORT std::vector<CString> LQF_FindDriverLibraries(const CString& folder);

// The factory `exportName` of library `fileName` in `folder` (refused, not loadable or without the export:
// null, and the library is unloaded). `module` receives the library's handle.
LQBASE_EXPORT void* LQF_OpenDriverFactory(const CString& folder, const CString& fileName,
                                          const char* exportName, void** module);
LQBASE_EXPORT void LQF_CloseDriverLibrary(void* module);

// The real path of library `fileName` in `folder` when it may be loaded (the checks above); empty otherwise.
LQBASE_EXPORT CString LQF_DriverLibraryPath(const CString& folder, const CString& fileName);
// Loads a library that may be loaded and keeps it open (null when refused or not loadable); its exports
// are then resolved by name with LQF_FindDriverExport, and LQF_CloseDriverLibrary unloads it.
LQBASE_EXPORT void* LQF_OpenDriverLibrary(const CString& folder, const CString& fileName);
// The export `exportName` of an open library; null when it has none.
LQBASE_EXPORT void* LQF_FindDriverExport(void* module, const char* exportName);
// True when the open library has every one of the `count` exports.
LQBASE_EXPORT bool LQF_HasDriverExports(void* module, const char* const* exportNames, int count);

// The first line of an active-device file without its line end; false when it cannot be read.
LQBASE_EXPORT bool LQF_ReadActiveDeviceName(const char* path, CString& name);
// Writes the name without a line end, replacing the file whole; false when it cannot be written.
LQBASE_EXPORT bool LQF_WriteActiveDeviceName(const char* path, const CString& name);

constexpr int kMaxDriverListBytes = 1 << 20;
constexpr int kMaxDrivers = 256;

// The device of a driver library: its factory (returning Device*) called once, the file name given to the
// device. Null when the library is refused, lacks the export or gives no device.
template <class Device>
Device* LQF_LoadDriver(const CString& folder, const CString& fileName, const char* exportName)
{
    void* module = nullptr;
    void* symbol = LQF_OpenDriverFactory(folder, fileName, exportName, &module);
    if (!symbol)
        return nullptr;
    Device* device = reinterpret_cast<Device* (*)()>(symbol)();
    if (!device) {
        LQF_CloseDriverLibrary(module);
        return nullptr;
    }
    device->SetFileName(fileName);
    return device;
}
