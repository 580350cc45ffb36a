/*
 * Hands out zero-filled heap blocks whose handle is the address of their Block record, not of the
 * data. GlobalLock turns a handle into the data pointer and counts the lock, and GlobalUnlock
 * counts it back. Handles are looked up in a shared table before use, so an unknown one gives
 * ERROR_INVALID_HANDLE instead of being dereferenced.
 */
#include <win32/GlobalMemory.h>

#include <win32/LastError.h>

#include <mutex>
#include <new>
#include <unordered_map>

namespace {

struct Block
{
    SIZE_T size = 0;
    unsigned locks = 0;
    unsigned char* data = nullptr;
};

std::mutex g_mutex;
std::unordered_map<HGLOBAL, Block*>& blocks()
{
    // Allocated once and never destroyed, so calls made during static destruction still find the
    // table.
    static auto* table = new std::unordered_map<HGLOBAL, Block*>();
    return *table;
}

// The caller must hold g_mutex.
Block* find(HGLOBAL mem)
{
    auto it = blocks().find(mem);
    return it == blocks().end() ? nullptr : it->second;
}

} // namespace

HGLOBAL GlobalAlloc(UINT /*flags*/, SIZE_T bytes)
{
    auto* b = new (std::nothrow) Block;
    if (!b) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    b->size = bytes;
    // A request for 0 bytes still allocates one, while size stays 0 and GlobalLock returns null
    // for it.
    b->data = new (std::nothrow) unsigned char[bytes ? bytes : 1]();
    if (!b->data) {
        delete b;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::lock_guard lock(g_mutex);
    blocks().emplace(b, b);
    return b;
}

LPVOID GlobalLock(HGLOBAL mem)
{
    std::lock_guard lock(g_mutex);
    Block* b = find(mem);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (b->size == 0)
        return nullptr;
    ++b->locks;
    return b->data;
}

BOOL GlobalUnlock(HGLOBAL mem)
{
    std::lock_guard lock(g_mutex);
    Block* b = find(mem);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (b->locks > 0)
        --b->locks;
    // Clearing the last error lets a caller tell FALSE for "no locks left" from FALSE for a bad
    // handle.
    SetLastError(ERROR_SUCCESS);
    return b->locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL mem)
{
    std::lock_guard lock(g_mutex);
    Block* b = find(mem);
    if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return b->size;
}

HGLOBAL GlobalFree(HGLOBAL mem)
{
    Block* b = nullptr;
    {
        std::lock_guard lock(g_mutex);
        b = find(mem);
        if (!b) {
            SetLastError(ERROR_INVALID_HANDLE);
            // Failure returns the handle itself; null means the block was freed.
            return mem;
        }
        blocks().erase(mem);
    }
    delete[] b->data;
    delete b;
    return nullptr;
}
