#pragma once
// Menus and accelerator tables as resources of a module (compiled by lqrc from MENU and ACCELERATORS).
// Menu layout (little-endian): u16 version 0, u16 0, then the items of the top level; each item is u16
// flags (MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, kMenuEnd on the last item of its level), u16
// command id unless a popup, the UTF-8 text with a terminating 0; a popup's items follow it. Accelerator
// layout: 8 bytes per entry, u16 flags (FVIRTKEY, FSHIFT, FCONTROL, FALT, kAccelLast on the last), u16
// key, u16 command, u16 0.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/Accelerator.h>

#include <mfc/CMenu.h>

#include <win32/Types.h>

#include <cstddef>

constexpr UINT kMenuEnd = 0x80;
constexpr UINT kAccelLast = 0x80;

// Null for bytes that do not parse (a cut item, a level without its last item, nesting beyond 16).
MFCWNDLAYER_EXPORT HMENU ParseMenuResource(const void* data, std::size_t size);
MFCWNDLAYER_EXPORT HACCEL ParseAcceleratorResource(const void* data, std::size_t size);
// The menu or table `name` of the module (null: the program); null when it has none or it does not parse.
MFCWNDLAYER_EXPORT HMENU LoadMenuA(HINSTANCE module, LPCSTR name);
MFCWNDLAYER_EXPORT HACCEL LoadAcceleratorsA(HINSTANCE module, LPCSTR name);
// Destroys a menu LoadMenuA or ParseMenuResource made; FALSE for any other handle.
MFCWNDLAYER_EXPORT BOOL DestroyMenu(HMENU menu);
