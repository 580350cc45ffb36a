#include "win32/Handle.h"

#include "win32/LastError.h"

#include <mutex>
#include <unordered_map>

namespace win32 {

namespace {

struct HandleTable
{
    std::mutex mutex;
    std::unordered_map<HANDLE, std::shared_ptr<KernelObject>> objects;
};

HandleTable& table()
{
    static HandleTable* t = new HandleTable; // never destroyed: detached threads may outlive static teardown
    return *t;
}

} // namespace

KernelObject::~KernelObject() = default;

HANDLE registerHandle(std::shared_ptr<KernelObject> object)
{
    if (!object)
        return nullptr;
    HANDLE h = object.get();
    HandleTable& t = table();
    std::lock_guard lock(t.mutex);
    t.objects[h] = std::move(object);
    return h;
}

std::shared_ptr<KernelObject> lookupHandle(HANDLE handle)
{
    HandleTable& t = table();
    {
        std::lock_guard lock(t.mutex);
        auto it = t.objects.find(handle);
        if (it != t.objects.end())
            return it->second;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

} // namespace win32

BOOL CloseHandle(HANDLE handle)
{
    std::shared_ptr<win32::KernelObject> object;
    {
        win32::HandleTable& t = win32::table();
        std::lock_guard lock(t.mutex);
        auto it = t.objects.find(handle);
        if (it == t.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        object = std::move(it->second);
        t.objects.erase(it);
    }
    object->closing();
    object.reset(); // outside the lock: a port's destructor joins its monitor thread
    return TRUE;
}
