#pragma once
// File attributes, folders and the process's current folder over POSIX.

#include <win32/win32layer_export.h>

#include <win32/File.h> // FILE_ATTRIBUTE_* bits
#include <win32/Types.h>

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

// READONLY when nobody may write, DIRECTORY for folders, HIDDEN for dot names, else NORMAL;
// INVALID_FILE_ATTRIBUTES when the path does not exist.
WIN32LAYER_EXPORT DWORD GetFileAttributesA(LPCSTR path);
// Only READONLY has an effect (it clears or restores the write bits); the other bits are accepted.
WIN32LAYER_EXPORT BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);
// One folder; its parent must exist. ERROR_ALREADY_EXISTS when the path exists.
WIN32LAYER_EXPORT BOOL CreateDirectoryA(LPCSTR path, void* securityAttributes);
// Length copied without the terminator, or the size needed (terminator included) when the buffer is
// too small; 0 on failure.
WIN32LAYER_EXPORT DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer);
WIN32LAYER_EXPORT BOOL SetCurrentDirectoryA(LPCSTR path);
// The temporary folder with a final "/"; lengths as GetCurrentDirectoryA.
WIN32LAYER_EXPORT DWORD GetTempPathA(DWORD bufferLength, LPSTR buffer);
