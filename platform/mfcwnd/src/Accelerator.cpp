/*
 * Keeps accelerator tables in one map and turns key-down messages into commands. A table's handle
 * is the address of its record and also the map's key, so a handle is looked up before anything is
 * read through it. TranslateAcceleratorA compares the pressed key and the modifier bits from
 * AfxGetMessageKeyState with the table's entries and sends WM_COMMAND for the first match.
 */
#include <mfcwnd/Accelerator.h>

#include <QGuiApplication>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

struct HACCEL__
{
    std::vector<ACCEL> entries;
};

namespace {

// Owned here, so a handle that was never made or is already gone is recognised rather than read.
std::map<HACCEL, std::unique_ptr<HACCEL__>>& tables()
{
    static std::map<HACCEL, std::unique_ptr<HACCEL__>> t;
    return t;
}

// While this is negative, AfxGetMessageKeyState asks Qt for the live keyboard; zero or more
// replaces the live state.
int& messageKeyState()
{
    static int state = -1;
    return state;
}

const HACCEL__* find(HACCEL table)
{
    const auto it = tables().find(table);
    return it == tables().end() ? nullptr : it->second.get();
}

} // namespace

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count)
{
    if (count < 0 || (count > 0 && !entries))
        return nullptr;
    auto table = std::make_unique<HACCEL__>();
    table->entries.assign(entries, entries + count);
    HACCEL handle = table.get();
    tables()[handle] = std::move(table);
    return handle;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return tables().erase(table) ? TRUE : FALSE; }

// Null entries ask for the table's size. Otherwise at most count entries are copied: from a table
// of 5, asking for 3 gives 3 and asking for 9 gives 5.
int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count)
{
    const HACCEL__* t = find(table);
    if (!t)
        return 0;
    const int size = static_cast<int>(t->entries.size());
    if (!entries)
        return size;
    const int n = std::clamp(count, 0, size);
    std::copy_n(t->entries.begin(), n, entries);
    return n;
}

void AfxSetMessageKeyState(int state) { messageKeyState() = state; }

BYTE AfxGetMessageKeyState()
{
    if (messageKeyState() >= 0)
        return static_cast<BYTE>(messageKeyState() & (FSHIFT | FCONTROL | FALT));
    return AccelKeyStateFromQt(static_cast<int>(QGuiApplication::keyboardModifiers()));
}

BYTE AccelKeyStateFromQt(int modifiers)
{
    BYTE state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= FSHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= FCONTROL;
    if (modifiers & Qt::AltModifier)
        state |= FALT;
    return state;
}

int TranslateAcceleratorA(HWND window, HACCEL table, MSG* msg)
{
    const HACCEL__* t = find(table);
    if (!t || !msg || !window || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return 0;
    const BYTE state = AfxGetMessageKeyState();
    for (const ACCEL& entry : t->entries) {
        // Modifiers must match exactly, so an entry for Ctrl+S does not fire on Ctrl+Shift+S.
        // Entries without FVIRTKEY are passed over.
        if (!(entry.fVirt & FVIRTKEY) || entry.key != msg->wParam ||
            (entry.fVirt & (FSHIFT | FCONTROL | FALT)) != state)
            continue;
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(entry.cmd), static_cast<WORD>(1)), 0);
        return 1;
    }
    return 0;
}
