#pragma once
// Global memory blocks: the unit of data exchanged with the clipboard. Handles are opaque and checked;
// a handle that was never handed out or was freed is refused rather than dereferenced.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

using HGLOBAL = HANDLE;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Every block is zero-filled and reached through GlobalLock, whatever the flags (GMEM_FIXED included).
// Null on failure (ERROR_NOT_ENOUGH_MEMORY).
WIN32LAYER_EXPORT HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's bytes, or null for an invalid handle or a block of 0 bytes. Each lock counts.
WIN32LAYER_EXPORT LPVOID GlobalLock(HGLOBAL mem);
// Nonzero while the block is still locked; 0 when this call released the last lock or the handle is bad.
WIN32LAYER_EXPORT BOOL GlobalUnlock(HGLOBAL mem);
// The size asked for at allocation; 0 for an invalid handle.
WIN32LAYER_EXPORT SIZE_T GlobalSize(HGLOBAL mem);
// Null on success; the handle itself when it is not a live block.
WIN32LAYER_EXPORT HGLOBAL GlobalFree(HGLOBAL mem);
