#pragma once
// File attributes and folders over POSIX. Failures set the last error to the Win32 code.

#include "win32layer_export.h"

#include "win32/File.h"
#include "win32/Types.h"

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_READONLY when the owner may not write,
// FILE_ATTRIBUTE_HIDDEN for a dot name, FILE_ATTRIBUTE_NORMAL when none applies.
WIN32LAYER_EXPORT DWORD GetFileAttributesA(LPCSTR fileName);

// Creates one folder (its parent must exist); ERROR_ALREADY_EXISTS when the path exists.
WIN32LAYER_EXPORT BOOL CreateDirectoryA(LPCSTR pathName, void* security);

// Copies the current folder with its terminator and returns its length without it; when the buffer
// is too small (or null) returns the size it needs, terminator included. 0 on failure.
WIN32LAYER_EXPORT DWORD GetCurrentDirectoryA(DWORD bufferLength, LPSTR buffer);
WIN32LAYER_EXPORT BOOL SetCurrentDirectoryA(LPCSTR pathName);
