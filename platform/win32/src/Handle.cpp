/*
 * Maps opaque handle values to shared KernelObject instances. RegisterHandle stores an object
 * under a fresh key, LookupHandle gives callers a shared reference, and CloseHandle removes the
 * entry before it shuts the object down. One mutex guards the table and the key counter, and it is
 * not held while an object closes.
 */
#include <win32/Handle.h>

#include <mutex>
#include <unordered_map>

namespace win32 {
namespace {

struct HandleTable
{
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> objects;
    std::uintptr_t next = 4; // multiples of 4 like the system's, never 0 or -1
};

HandleTable& table()
{
    // Never destroyed: detached threads and handles closed during static teardown may outlive it.
    static HandleTable* t = new HandleTable;
    return *t;
}

} // namespace

KernelObject::~KernelObject() = default;

// The base versions of Read, Write and Flush fail with ERROR_INVALID_HANDLE, so an object type
// overrides just the operations it supports. The byte count is zeroed so that callers don't read a
// stale one.
BOOL KernelObject::Read(void*, DWORD, DWORD* done, OVERLAPPED*)
{
    if (done)
        *done = 0;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

BOOL KernelObject::Write(const void*, DWORD, DWORD* done, OVERLAPPED*)
{
    if (done)
        *done = 0;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

BOOL KernelObject::Flush()
{
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

BOOL KernelObject::Close() { return TRUE; }

HANDLE RegisterHandle(std::shared_ptr<KernelObject> object)
{
    if (!object)
        return nullptr;
    HandleTable& t = table();
    std::lock_guard lock(t.mutex);
    // The first object gets handle 4, the next 8. A null object gets a null handle and uses up no
    // key.
    std::uintptr_t key = t.next;
    t.next += 4;
    if (t.next == 0 || t.next == static_cast<std::uintptr_t>(-1))
        t.next = 4;
    t.objects[key] = std::move(object);
    return reinterpret_cast<HANDLE>(key);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle)
{
    HandleTable& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == t.objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The copied reference keeps the object alive for the caller even if another thread closes the
    // handle meanwhile.
    return it->second;
}

} // namespace win32

BOOL CloseHandle(HANDLE handle)
{
    std::shared_ptr<win32::KernelObject> object;
    {
        auto& t = win32::table();
        std::lock_guard lock(t.mutex);
        auto it = t.objects.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == t.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Taking the entry out under the lock means that of two threads closing the same handle
        // one gets the object and the other ERROR_INVALID_HANDLE.
        object = std::move(it->second);
        t.objects.erase(it);
    }
    // Outside the lock: closing a port joins its monitor thread.
    object->closing();
    const BOOL closed = object->Close();
    // The object is destroyed here unless a LookupHandle caller still holds a reference.
    object.reset();
    return closed;
}
