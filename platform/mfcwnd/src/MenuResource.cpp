/*
 * Turns binary menu and accelerator resources into live handles and tears the menus down again.
 * LoadMenuA and LoadAcceleratorsA find the bytes in the module; the Parse functions walk them with
 * a cursor and return nullptr when an item is cut short. A menu that was parsed successfully is
 * recorded in a locked set, and DestroyMenu deletes only what it finds there.
 */
#include <mfcwnd/MenuResource.h>

#include <win32/Resource.h>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

constexpr int kMaxDepth = 16;

std::mutex& loadedLock()
{
    static std::mutex m;
    return m;
}
std::set<CMenu*>& loaded()
{
    static std::set<CMenu*> menus;
    return menus;
}

struct Reader
{
    const BYTE* at;
    const BYTE* end;

    // Low byte first: the bytes 34 12 read as 0x1234.
    bool word(unsigned& value)
    {
        if (end - at < 2)
            return false;
        value = at[0] | (at[1] << 8);
        at += 2;
        return true;
    }
    // Takes a zero-terminated text and steps over the terminator. Reaching the end without one is
    // a failure, so a cut-off text is not accepted.
    bool text(CString& value)
    {
        const BYTE* start = at;
        while (at < end && *at)
            ++at;
        if (at == end)
            return false;
        value = CString(reinterpret_cast<const char*>(start), static_cast<int>(at - start));
        ++at;
        return true;
    }
};

// Reads items up to the one flagged kMenuEnd, which closes its own level only. A popup is followed
// directly by its children, so the recursion must consume them before the next sibling can be
// read. The top level has depth 0, so popups may nest 16 deep and the seventeenth fails.
bool readLevel(Reader& in, CMenu& menu, int depth)
{
    if (depth > kMaxDepth)
        return false;
    for (;;) {
        unsigned flags = 0;
        unsigned id = 0;
        CString text;
        if (!in.word(flags))
            return false;
        // A popup carries no id word; reading one would shift everything after it.
        if (!(flags & MF_POPUP) && !in.word(id))
            return false;
        if (!in.text(text))
            return false;
        const UINT itemFlags = flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_CHECKED);
        if (flags & MF_POPUP) {
            CMenu popup;
            popup.CreatePopupMenu();
            if (!readLevel(in, popup, depth + 1))
                return false;
            menu.AppendMenu(itemFlags, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), text.GetString());
        } else if (flags & MF_SEPARATOR) {
            menu.AppendMenu(MF_SEPARATOR);
        } else {
            menu.AppendMenu(itemFlags, id, text.GetString());
        }
        if (flags & kMenuEnd)
            return true;
    }
}

const void* findResource(HINSTANCE module, LPCSTR name, WORD type, std::size_t& size)
{
    HRSRC resource = FindResourceA(module, name, MAKEINTRESOURCE(type));
    size = resource ? SizeofResource(module, resource) : 0;
    return resource ? LockResource(resource) : nullptr;
}

} // namespace

HMENU ParseMenuResource(const void* data, std::size_t size)
{
    if (!data)
        return nullptr;
    Reader in{static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size};
    unsigned version = 0, header = 0;
    if (!in.word(version) || !in.word(header) || version != 0 || header > size)
        return nullptr;
    in.at += header;
    auto menu = std::make_unique<CMenu>();
    menu->CreateMenu();
    if (in.at < in.end && !readLevel(in, *menu, 0))
        return nullptr;
    // From here the set keeps track of the menu: release() gives up the pointer, and DestroyMenu
    // is what deletes it.
    std::lock_guard<std::mutex> guard(loadedLock());
    loaded().insert(menu.get());
    return menu.release()->GetSafeHmenu();
}

// Each entry is four words, the last one padding, and the entry flagged kAccelLast ends the table.
// At least one complete entry is required, so empty data gives nullptr.
HACCEL ParseAcceleratorResource(const void* data, std::size_t size)
{
    if (!data)
        return nullptr;
    Reader in{static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size};
    std::vector<ACCEL> entries;
    for (;;) {
        unsigned flags = 0, key = 0, cmd = 0, pad = 0;
        if (!in.word(flags) || !in.word(key) || !in.word(cmd) || !in.word(pad))
            return nullptr;
        entries.push_back(ACCEL{static_cast<BYTE>(flags & (FVIRTKEY | FSHIFT | FCONTROL | FALT)),
                                static_cast<WORD>(key), static_cast<WORD>(cmd)});
        if (flags & kAccelLast)
            break;
    }
    return CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
}

HMENU LoadMenuA(HINSTANCE module, LPCSTR name)
{
    std::size_t size = 0;
    const void* data = findResource(module, name, RT_MENU, size);
    return data ? ParseMenuResource(data, size) : nullptr;
}

HACCEL LoadAcceleratorsA(HINSTANCE module, LPCSTR name)
{
    std::size_t size = 0;
    const void* data = findResource(module, name, RT_ACCELERATOR, size);
    return data ? ParseAcceleratorResource(data, size) : nullptr;
}

BOOL DestroyMenu(HMENU menu)
{
    CMenu* object = CMenu::FromHandle(menu);
    {
        // erase() tells whether this menu came from ParseMenuResource and is still registered; of
        // two callers racing for one menu, only the first gets to delete it.
        std::lock_guard<std::mutex> guard(loadedLock());
        if (!object || !loaded().erase(object))
            return FALSE;
    }
    delete object;
    return TRUE;
}
