#pragma once
// A menu as a tree of items: commands, separators and popups. A popup appended from another menu is
// copied, so the source menu may be detached or destroyed afterwards.

#include <mfc/mfclayer_export.h>

#include <mfc/CObject.h>
#include <mfc/CString.h>

#include <win32/Types.h>

#include <memory>
#include <vector>

struct HMENU__;
using HMENU = HMENU__*;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

class MFCLAYER_EXPORT CMenu : public CObject
{
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // An empty menu; FALSE when this object holds one already.
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    // Forgets the menu without destroying it (it is destroyed with the last menu holding a copy).
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The menu object of a handle this layer made; null for any other value.
    static CMenu* FromHandle(HMENU menu);

    // With MF_POPUP, item is the HMENU of the popup (copied); else the command id. FALSE without a menu
    // or with an unknown popup handle.
    BOOL AppendMenu(UINT flags, UINT_PTR item = 0, LPCSTR text = nullptr);
    // -1 without a menu.
    int GetMenuItemCount() const;
    // The command id at a position; -1 for a popup, 0 for a separator or a position outside the menu.
    UINT GetMenuItemID(int position) const;
    // The item's text length, 0 (and empty text) for none; flags MF_BYPOSITION or MF_BYCOMMAND.
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // The popup at a position; null for a command, a separator or a position outside the menu.
    CMenu* GetSubMenu(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;

private:
    struct Item
    {
        UINT flags = 0;
        UINT id = 0;
        CString text;
        std::unique_ptr<CMenu> popup;
    };
    const Item* Find(UINT item, UINT flags) const;
    void CopyItemsFrom(const CMenu& source);

    HMENU m_hMenu = nullptr;
    std::vector<Item> m_items;
};
