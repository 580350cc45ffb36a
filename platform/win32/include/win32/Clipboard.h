#pragma once
// The clipboard on the desktop's clipboard (QClipboard): standard and registered formats carried as
// global memory blocks, and file lists as DROPFILES blocks. Usable only on the GUI thread of a running
// QGuiApplication; elsewhere OpenClipboard fails.
//
// Formats travel as MIME types: CF_TEXT as text/plain (UTF-8), CF_HDROP as a text/uri-list of local
// files, CF_DIB as the packed DIB bytes (and, from other programs, any image the clipboard offers),
// registered formats under a name-derived MIME type.

#include <win32/win32layer_export.h>

#include <win32/GlobalMemory.h>
#include <win32/Types.h>

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_HDROP = 15;

constexpr DWORD DROPEFFECT_NONE = 0;
constexpr DWORD DROPEFFECT_COPY = 1;
constexpr DWORD DROPEFFECT_MOVE = 2;
constexpr DWORD DROPEFFECT_LINK = 4;

// Head of a CF_HDROP block: pFiles is the offset of the 0-separated, doubly 0-terminated path list.
struct DROPFILES
{
    DWORD pFiles;
    POINT pt;
    BOOL fNC;
    BOOL fWide;
};
static_assert(sizeof(DROPFILES) == 20, "DROPFILES must keep its 20-byte layout");

using HDROP = HANDLE;

// FALSE when the clipboard is already open, or off the GUI thread / without a QGuiApplication.
WIN32LAYER_EXPORT BOOL OpenClipboard(HWND owner);
// Publishes what was set since opening, frees the blocks GetClipboardData handed out.
WIN32LAYER_EXPORT BOOL CloseClipboard();
WIN32LAYER_EXPORT BOOL EmptyClipboard();
// Works with the clipboard open or closed.
WIN32LAYER_EXPORT BOOL IsClipboardFormatAvailable(UINT format);
// Ids from 0xC000 on, the same id for the same name (compared without case) for the process's life;
// 0 for a null or empty name.
WIN32LAYER_EXPORT UINT RegisterClipboardFormatA(LPCSTR name);
inline UINT RegisterClipboardFormat(LPCSTR name) { return RegisterClipboardFormatA(name); }
// A block owned by the clipboard, valid until CloseClipboard or EmptyClipboard; null when absent.
WIN32LAYER_EXPORT HANDLE GetClipboardData(UINT format);
// Takes ownership of the block (it must not be used afterwards). Null on failure, and the block
// then stays the caller's.
WIN32LAYER_EXPORT HANDLE SetClipboardData(UINT format, HANDLE mem);

// index 0xFFFFFFFF: the number of files. Null buffer: the length of that path without its 0.
// Otherwise copies up to size - 1 characters and a 0, returns the characters copied; 0 on failure.
// The block is checked against its size; wide lists are converted to UTF-8.
WIN32LAYER_EXPORT UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size);
inline UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size)
{
    return DragQueryFileA(drop, index, buffer, size);
}
