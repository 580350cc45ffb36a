#pragma once
// Kernel handles. A HANDLE is a key into one process-wide table of objects, so a stale or foreign handle
// fails with ERROR_INVALID_HANDLE instead of touching freed memory. Files, serial ports, events and threads
// derive from KernelObject and override the transfers and waits they support.

#include <win32/win32layer_export.h>

#include <win32/LastError.h>
#include <win32/Types.h>

#include <memory>

struct OVERLAPPED; // defined by the serial-port layer, which is the only user of overlapped transfers
using LPOVERLAPPED = OVERLAPPED*;

namespace win32 {

class WIN32LAYER_EXPORT KernelObject
{
public:
    virtual ~KernelObject();

    // A descriptor that polls readable while the object is signalled; -1 when it cannot be waited on.
    virtual int waitFd() const { return -1; }
    // Called once waitFd() polled readable: takes the signal of an auto-reset object; false when another
    // waiter took it first.
    virtual bool acquire() { return true; }

    // ReadFile/WriteFile/FlushFileBuffers land here; the defaults fail with ERROR_INVALID_HANDLE.
    virtual BOOL Read(void* buffer, DWORD count, DWORD* done, OVERLAPPED* overlapped);
    virtual BOOL Write(const void* buffer, DWORD count, DWORD* done, OVERLAPPED* overlapped);
    virtual BOOL Flush();

    // Called once by CloseHandle after the handle left the table. The object itself lives on while another
    // thread still holds it from LookupHandle, so resources that must outlive a running call belong in the
    // destructor.
    virtual BOOL Close();

    // CloseHandle calls this before Close: operations blocked on the object should give up.
    virtual void closing() {}
};

// Enters the object into the table; the handle is valid until CloseHandle. Never returns
// INVALID_HANDLE_VALUE; null only for a null object.
WIN32LAYER_EXPORT HANDLE RegisterHandle(std::shared_ptr<KernelObject> object);

// The object behind a handle, or null with ERROR_INVALID_HANDLE.
WIN32LAYER_EXPORT std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);

template <class T> std::shared_ptr<T> LookupHandleAs(HANDLE handle)
{
    auto object = std::dynamic_pointer_cast<T>(LookupHandle(handle));
    if (!object)
        SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

// The same operations under the spelling the thread layer uses.
inline HANDLE registerHandle(std::shared_ptr<KernelObject> object)
{
    return RegisterHandle(std::move(object));
}
inline std::shared_ptr<KernelObject> lookupHandle(HANDLE handle) { return LookupHandle(handle); }
template <class T> std::shared_ptr<T> lookupHandleAs(HANDLE handle) { return LookupHandleAs<T>(handle); }

} // namespace win32

// Removes the handle; the object goes when its last user lets go of it (a running thread keeps running).
WIN32LAYER_EXPORT BOOL CloseHandle(HANDLE handle);
