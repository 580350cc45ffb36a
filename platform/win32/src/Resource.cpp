/*
 * Packs resources, keyed by type and id, into a flat little-endian blob and serves them per module
 * at run time. BuildResourceTables writes the blob and ParseResourceTables reads it back; the
 * registration functions parse one and hand its items to a shared store. Built-in tables wait in a
 * pending list there until FindResourceA or AddModuleResource resolves their module handle. A
 * lookup returns a pointer to the stored entry, which SizeofResource, LockResource and LoadStringA
 * then read. One mutex guards the store, but it is no longer held once a handle has been returned.
 */
#include <win32/Resource.h>

#include <win32/ModuleName.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

// An HRSRC points straight at one of these. The store owns it, so the handle lasts until the entry
// is replaced or its module is registered again or unregistered.
struct ResourceEntry__
{
    WORD type;
    UINT id;
    std::vector<BYTE> bytes;
};

namespace {

constexpr BYTE kMagic[4] = {'L', 'Q', 'R', 'S'};
constexpr DWORD kVersion = 1;
constexpr std::size_t kHeaderSize = 12;
// Type (2 bytes), zero filler (2), id (4) and length (4); the data follows, padded to a multiple
// of 4.
constexpr std::size_t kEntryHeaderSize = 12;

void put16(std::vector<BYTE>& out, WORD v)
{
    out.push_back(static_cast<BYTE>(v));
    out.push_back(static_cast<BYTE>(v >> 8));
}

void put32(std::vector<BYTE>& out, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

DWORD get32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24); }
WORD get16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

using Key = std::pair<WORD, UINT>;
using Table = std::map<Key, std::unique_ptr<ResourceEntry__>>;

struct Pending
{
    const void* anchor;
    std::vector<ResourceItem> items;
};

struct Store
{
    std::mutex mutex;
    // Entries sit behind unique_ptr, so adding others or moving a whole table leaves their
    // addresses, and thus the handles given out, unchanged.
    std::map<HMODULE, Table> modules;
    std::vector<Pending> pending;
    ResourceModuleSearch search = nullptr;

    void put(Table& table, ResourceItem&& item)
    {
        auto entry = std::make_unique<ResourceEntry__>();
        entry->type = item.type;
        entry->id = item.id;
        entry->bytes = std::move(item.bytes);
        table[{entry->type, entry->id}] = std::move(entry);
    }

    // Built-in tables learn their module handle here: resolving it while the library is still being
    // loaded is not safe.
    void resolvePending()
    {
        for (Pending& p : pending) {
            Table& table = modules[GetModuleHandleFromAddress(p.anchor)];
            for (ResourceItem& item : p.items)
                put(table, std::move(item));
        }
        pending.clear();
    }
};

Store& store()
{
    static Store* s = new Store; // outlives the static destructors of modules that unload late
    return *s;
}

} // namespace

std::vector<BYTE> BuildResourceTables(const std::vector<ResourceItem>& items)
{
    std::vector<BYTE> out(kMagic, kMagic + 4);
    put32(out, kVersion);
    put32(out, static_cast<DWORD>(items.size()));
    for (const ResourceItem& item : items) {
        put16(out, item.type);
        put16(out, 0);
        put32(out, item.id);
        put32(out, static_cast<DWORD>(item.bytes.size()));
        out.insert(out.end(), item.bytes.begin(), item.bytes.end());
        // Keeps the next header on a multiple of 4: a first item of 5 bytes ends at 12 + 12 + 5 =
        // 29, so three zeros take it to 32.
        while (out.size() % 4)
            out.push_back(0);
    }
    return out;
}

// On failure the list is left empty, never half filled. `at` does not pass `size` at any step,
// which keeps the unsigned subtractions from wrapping.
bool ParseResourceTables(const void* data, std::size_t size, std::vector<ResourceItem>* items)
{
    items->clear();
    const BYTE* p = static_cast<const BYTE*>(data);
    if (!p || size < kHeaderSize || std::memcmp(p, kMagic, 4) != 0 || get32(p + 4) != kVersion)
        return false;
    const DWORD count = get32(p + 8);
    std::size_t at = kHeaderSize;
    // Bounds the count before reserve uses it: 36 bytes leave 24 after the first header, room for
    // 2 items at most.
    if (count > (size - at) / kEntryHeaderSize)
        return false;
    std::vector<ResourceItem> parsed;
    parsed.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        if (size - at < kEntryHeaderSize)
            return false;
        ResourceItem item;
        item.type = get16(p + at);
        item.id = get32(p + at + 4);
        const DWORD length = get32(p + at + 8);
        at += kEntryHeaderSize;
        if (length > size - at)
            return false;
        item.bytes.assign(p + at, p + at + length);
        at += length;
        at = std::min(size, (at + 3) & ~std::size_t(3));
        parsed.push_back(std::move(item));
    }
    *items = std::move(parsed);
    return true;
}

BOOL RegisterModuleResources(HMODULE module, const void* data, std::size_t size)
{
    std::vector<ResourceItem> items;
    if (!ParseResourceTables(data, size, &items))
        return FALSE;
    Store& s = store();
    std::lock_guard lock(s.mutex);
    Table table;
    for (ResourceItem& item : items)
        s.put(table, std::move(item));
    // Replaces the module's whole table. A malformed blob has already returned above, so it leaves
    // the present table as it was.
    s.modules[module] = std::move(table);
    return TRUE;
}

void RegisterBuiltinResources(const void* anchor, const void* data, std::size_t size)
{
    std::vector<ResourceItem> items;
    if (!ParseResourceTables(data, size, &items))
        return;
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.pending.push_back(Pending{anchor, std::move(items)});
}

BOOL RegisterModuleResourcesFromExport(HMODULE module)
{
    if (!module)
        return FALSE;
    auto function = reinterpret_cast<ResourceTablesExport>(
        ::dlsym(reinterpret_cast<void*>(module), kResourceTablesExport));
    if (!function)
        return FALSE;
    std::size_t size = 0;
    const void* data = function(&size);
    return RegisterModuleResources(module, data, size);
}

void UnregisterModuleResources(HMODULE module)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.modules.erase(module);
}

void AddModuleResource(HMODULE module, WORD type, UINT id, const void* data, std::size_t size)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Merging the pending tables first lets the new entry replace a built-in one with the same
    // key, and not the reverse.
    s.resolvePending();
    ResourceItem item{type, id, {}};
    if (data && size)
        item.bytes.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
    s.put(s.modules[module], std::move(item));
}

// Names and types must be integers carried in the pointer value itself; a real string pointer
// yields null.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type))
        return nullptr;
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.resolvePending();
    const auto m = s.modules.find(module);
    if (m == s.modules.end())
        return nullptr;
    const Key key{static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type)),
                  static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name))};
    const auto e = m->second.find(key);
    return e == m->second.end() ? nullptr : e->second.get();
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    return resource ? static_cast<DWORD>(resource->bytes.size()) : 0;
}

const void* LockResource(HRSRC resource) { return resource ? resource->bytes.data() : nullptr; }

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferMax)
{
    HRSRC r = FindResourceA(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(RT_STRING));
    if (!r || !buffer || bufferMax <= 0)
        return 0;
    // Leaves room for the terminator. With bytes 61 C3 A9 and a buffer of 3, n starts at 2; byte 2
    // is a continuation byte, so n drops to 1 and just 61 is copied.
    std::size_t n = std::min<std::size_t>(r->bytes.size(), static_cast<std::size_t>(bufferMax - 1));
    // Never end inside a UTF-8 sequence.
    if (n < r->bytes.size())
        while (n > 0 && (r->bytes[n] & 0xC0) == 0x80)
            --n;
    std::memcpy(buffer, r->bytes.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

void SetResourceModuleSearch(ResourceModuleSearch search)
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.search = search;
}

HINSTANCE FindResourceModule(LPCSTR name, LPCSTR type)
{
    ResourceModuleSearch search;
    {
        Store& s = store();
        std::lock_guard lock(s.mutex);
        // Copied under the lock but called without it: the mutex is not recursive, and the
        // callback may itself look up resources.
        search = s.search;
    }
    return search ? search(name, type) : nullptr;
}
