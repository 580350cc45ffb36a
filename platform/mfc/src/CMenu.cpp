/*
 * Models menus in memory as a tree of items, where a menu's handle is the address of its own
 * CMenu. A locked set of live menus lets FromHandle tell such handles from foreign ones;
 * CreateMenu enters a menu and Detach removes it. AppendMenu stores a deep copy of a popup, so
 * each submenu belongs to its item, and the query methods all look items up through Find.
 */
#include <mfc/CMenu.h>

#include <mutex>
#include <set>

namespace {
// The menus this layer made, so a handle from elsewhere is never followed.
std::set<const CMenu*>& Menus()
{
    static std::set<const CMenu*> menus;
    return menus;
}
std::mutex& MenusLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    std::lock_guard<std::mutex> guard(MenusLock());
    Menus().insert(this);
    m_hMenu = reinterpret_cast<HMENU>(this);
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    Detach();
    // Cleared after Detach has released the lock: destroying nested popups runs their own
    // DestroyMenu, which takes the same non-recursive mutex.
    m_items.clear();
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    if (menu) {
        std::lock_guard<std::mutex> guard(MenusLock());
        Menus().erase(this);
    }
    m_hMenu = nullptr;
    return menu;
}

// The candidate is compared by address and not dereferenced, so a stale or foreign value gives
// null.
CMenu* CMenu::FromHandle(HMENU menu)
{
    auto* candidate = reinterpret_cast<CMenu*>(menu);
    std::lock_guard<std::mutex> guard(MenusLock());
    return menu && Menus().count(candidate) ? candidate : nullptr;
}

// Recurses through nested popups. Each copy gets its own CMenu and handle, and the items are added
// after those already here.
void CMenu::CopyItemsFrom(const CMenu& source)
{
    for (const Item& from : source.m_items) {
        Item item;
        item.flags = from.flags;
        item.id = from.id;
        item.text = from.text;
        if (from.popup) {
            item.popup = std::make_unique<CMenu>();
            item.popup->CreatePopupMenu();
            item.popup->CopyItemsFrom(*from.popup);
        }
        m_items.push_back(std::move(item));
    }
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR itemValue, LPCSTR text)
{
    if (!m_hMenu)
        return FALSE;
    Item item;
    item.flags = flags;
    item.text = text ? text : "";
    if (flags & MF_POPUP) {
        // For a popup, itemValue carries a menu handle instead of a command id. The items are
        // copied, so later changes to the source menu do not show up here.
        const CMenu* source = FromHandle(reinterpret_cast<HMENU>(itemValue));
        // A menu cannot hold itself.
        if (!source || source == this)
            return FALSE;
        item.popup = std::make_unique<CMenu>();
        item.popup->CreatePopupMenu();
        item.popup->CopyItemsFrom(*source);
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = static_cast<UINT>(itemValue);
    }
    m_items.push_back(std::move(item));
    return TRUE;
}

int CMenu::GetMenuItemCount() const { return m_hMenu ? static_cast<int>(m_items.size()) : -1; }

// By position, this looks at this menu's own items. By command id, it searches depth first through
// the popups and the first match wins; popup items and separators do not match by id.
const CMenu::Item* CMenu::Find(UINT itemValue, UINT flags) const
{
    if (flags & MF_BYPOSITION)
        return itemValue < m_items.size() ? &m_items[itemValue] : nullptr;
    for (const Item& item : m_items) {
        if (!item.popup && !(item.flags & MF_SEPARATOR) && item.id == itemValue)
            return &item;
        if (item.popup)
            if (const Item* inner = item.popup->Find(itemValue, flags))
                return inner;
    }
    return nullptr;
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0)
        return 0;
    const Item* item = Find(static_cast<UINT>(position), MF_BYPOSITION);
    if (!item)
        return 0;
    // A popup has no command id and gives 0xFFFFFFFF, whereas a bad position gives 0.
    return item->popup ? static_cast<UINT>(-1) : item->id;
}

int CMenu::GetMenuString(UINT itemValue, CString& text, UINT flags) const
{
    const Item* item = Find(itemValue, flags);
    text = item ? item->text : CString();
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0)
        return nullptr;
    const Item* item = Find(static_cast<UINT>(position), MF_BYPOSITION);
    return item ? item->popup.get() : nullptr;
}

UINT CMenu::GetMenuState(UINT itemValue, UINT flags) const
{
    const Item* item = Find(itemValue, flags);
    if (!item)
        return static_cast<UINT>(-1);
    // A popup's item count sits above the low byte: flags 0x10 with 3 items give 0x310.
    return item->popup ? (item->flags | (static_cast<UINT>(item->popup->GetMenuItemCount()) << 8))
                       : item->flags;
}
