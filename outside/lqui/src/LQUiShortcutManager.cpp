/*
 * Copies an accelerator table and turns its entries into shortcut text for a command. The first
 * entry with the command wins, so the table's order decides when a command has several keys.
 */
#include <lqui/LQUiShortcutManager.h>

void LQUiShortcutManager::SetAccelTable(HACCEL table)
{
    // With a null buffer the call returns only the number of entries, which sizes the copy. A
    // count of 0 still drops the entries of the earlier table.
    m_entries.assign(static_cast<std::size_t>(CopyAcceleratorTableA(table, nullptr, 0)), ACCEL{});
    if (!m_entries.empty())
        CopyAcceleratorTableA(table, m_entries.data(), static_cast<int>(m_entries.size()));
}

BOOL LQUiShortcutManager::FindDefaultAccelerator(UINT command, CString* text) const
{
    for (const ACCEL& entry : m_entries)
        if (entry.cmd == command) {
            if (text)
                *text = Format(entry);
            return TRUE;
        }
    return FALSE;
}

// Modifiers come first, in a fixed order: FCONTROL and FSHIFT with key 'S' give "Ctrl+Shift+S".
CString LQUiShortcutManager::Format(const ACCEL& entry)
{
    CString text;
    if (entry.fVirt & FCONTROL)
        text += "Ctrl+";
    if (entry.fVirt & FSHIFT)
        text += "Shift+";
    if (entry.fVirt & FALT)
        text += "Alt+";
    const WORD key = entry.key;
    // The virtual key codes of digits and letters equal their ASCII characters, so the key can be
    // appended as it is.
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        text += static_cast<char>(key);
    } else if (key >= VK_F1 && key < VK_F1 + 24) {
        // The codes from VK_F1 to VK_F24 are consecutive, so VK_F1 + 4 gives "F5".
        CString f;
        f.Format("F%d", key - VK_F1 + 1);
        text += f;
    } else {
        struct Name
        {
            WORD key;
            const char* name;
        };
        static constexpr Name names[] = {{VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},     {VK_SPACE, "Space"},
                                         {VK_TAB, "Tab"},      {VK_BACK, "Backspace"}, {VK_DELETE, "Del"},
                                         {VK_INSERT, "Ins"},   {VK_HOME, "Home"},      {VK_END, "End"},
                                         {VK_PRIOR, "PgUp"},   {VK_NEXT, "PgDn"},      {VK_LEFT, "Left"},
                                         {VK_RIGHT, "Right"},  {VK_UP, "Up"},          {VK_DOWN, "Down"}};
        for (const Name& n : names)
            if (n.key == key)
                text += n.name;
    }
    return text;
}
