#pragma once
// Kernel-object handles. Threads, events and serial ports share one process-wide table, so a stale or
// foreign handle is refused with ERROR_INVALID_HANDLE instead of being dereferenced.

#include "win32layer_export.h"

#include "win32/Types.h"

#include <memory>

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
    // CloseHandle calls this before letting go: operations blocked on the object should give up.
    virtual void closing() {}
};

// Enters an object into the table; the handle is valid until CloseHandle.
WIN32LAYER_EXPORT HANDLE registerHandle(std::shared_ptr<KernelObject> object);
// The object behind a handle, or null (last error ERROR_INVALID_HANDLE).
WIN32LAYER_EXPORT std::shared_ptr<KernelObject> lookupHandle(HANDLE handle);

template <class T> std::shared_ptr<T> lookupHandleAs(HANDLE handle)
{
    return std::dynamic_pointer_cast<T>(lookupHandle(handle));
}

} // namespace win32

// Removes the handle; the object goes when its last user lets go of it (a running thread keeps running).
WIN32LAYER_EXPORT BOOL CloseHandle(HANDLE handle);
