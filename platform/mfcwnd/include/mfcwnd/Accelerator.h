#pragma once
// Accelerator tables: key combinations that send a command (WM_COMMAND, notification code 1) to a
// window. Tables live until destroyed; a null or destroyed table translates nothing.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/DialogMessages.h>

struct HACCEL__;
using HACCEL = HACCEL__*;

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
constexpr UINT WM_SYSKEYDOWN = 0x0104;

struct ACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// Null for a negative count or a null array with a positive count.
MFCWNDLAYER_EXPORT HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count);
MFCWNDLAYER_EXPORT BOOL DestroyAcceleratorTable(HACCEL table);
// With a null buffer the number of entries; else copies up to `count` of them and returns how many.
MFCWNDLAYER_EXPORT int CopyAcceleratorTableA(HACCEL table, ACCEL* entries, int count);
// The Shift, Ctrl and Alt state (FSHIFT | FCONTROL | FALT) of the key message being handled: the input
// pre-translation sets it from its key event for the time it offers the message; -1 means the
// keyboard's state now.
MFCWNDLAYER_EXPORT void AfxSetMessageKeyState(int state);
// FSHIFT | FCONTROL | FALT of Qt keyboard modifiers.
MFCWNDLAYER_EXPORT BYTE AccelKeyStateFromQt(int modifiers);
MFCWNDLAYER_EXPORT BYTE AfxGetMessageKeyState();
// A WM_KEYDOWN or WM_SYSKEYDOWN of a virtual key (FVIRTKEY entries) whose Shift, Ctrl and Alt state
// (AfxGetMessageKeyState) matches an entry sends the entry's command to `window`; TRUE then.
MFCWNDLAYER_EXPORT int TranslateAcceleratorA(HWND window, HACCEL table, MSG* msg);
inline int TranslateAccelerator(HWND window, HACCEL table, MSG* msg)
{
    return TranslateAcceleratorA(window, table, msg);
}
