#pragma once
// The shortcuts of a frame's commands, kept as an accelerator table: the text of a command's first
// shortcut ("Ctrl+O", "Ctrl+Shift+F2") for tips and menus.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/Accelerator.h>

#include <mfc/CString.h>

#include <vector>

class LQUILAYER_EXPORT LQUiShortcutManager
{
public:
    void SetAccelerators(std::vector<ACCEL> entries) { m_entries = std::move(entries); }
    // Copies the entries of a table (none for a null table).
    void SetAccelTable(HACCEL table);
    const std::vector<ACCEL>& GetAccelerators() const { return m_entries; }
    // FALSE when the command has no shortcut.
    BOOL FindDefaultAccelerator(UINT command, CString* text) const;
    // "Ctrl+", "Shift+", "Alt+" and the key's name.
    static CString Format(const ACCEL& entry);

private:
    std::vector<ACCEL> m_entries;
};
