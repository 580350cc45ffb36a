/*
 * Owns the GDI objects behind handles in one process-wide table guarded by a mutex. Handles come
 * from a counter that only grows, so a stale handle is not found rather than naming a newer
 * object.
 */
#include <gdi/GdiObject.h>

#include <win32/LastError.h>

#include <mutex>
#include <unordered_map>

namespace {

struct Table
{
    std::mutex mutex;
    std::unordered_map<HGDIOBJ, std::unique_ptr<GdiObject>> objects;
    std::uintptr_t next = 0x10000;
};

Table& table()
{
    // Allocated once and not destroyed, so handles still work while other static objects are being
    // torn down.
    static auto* t = new Table;
    return *t;
}

} // namespace

GdiObject::~GdiObject() = default;

HGDIOBJ GdiAddObject(std::unique_ptr<GdiObject> object)
{
    if (!object)
        return nullptr;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.next += 0x10;
    auto handle = reinterpret_cast<HGDIOBJ>(t.next);
    t.objects.emplace(handle, std::move(object));
    return handle;
}

// The lock covers the lookup only. The returned pointer is owned by the table and is valid until
// the object is removed.
GdiObject* GdiFindObject(HGDIOBJ handle)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second.get();
}

BOOL DeleteObject(HGDIOBJ handle)
{
    // Declared outside the locked block so the object's destructor runs after the mutex is
    // released; the mutex is not recursive.
    std::unique_ptr<GdiObject> doomed;
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        auto it = t.objects.find(handle);
        if (it == t.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Stock objects stay in the table, yet the caller is told the deletion succeeded.
        if (it->second->m_stock)
            return TRUE;
        if (it->second->m_selected > 0 || it->second->Type() == OBJ_DC || it->second->Type() == OBJ_MEMDC) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        doomed = std::move(it->second);
        t.objects.erase(it);
    }
    return TRUE;
}

int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer)
{
    const GdiObject* o = GdiFindObject(handle);
    if (!o || size < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return o->Describe(size, buffer);
}

DWORD GetObjectType(HGDIOBJ handle)
{
    const GdiObject* o = GdiFindObject(handle);
    return o ? o->Type() : 0;
}

// Device contexts are freed by DeleteDC, which needs to bypass DeleteObject's refusal.
void GdiRemoveObject(HGDIOBJ handle)
{
    std::unique_ptr<GdiObject> doomed;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.objects.find(handle);
    if (it != t.objects.end()) {
        doomed = std::move(it->second);
        t.objects.erase(it);
    }
}
