#pragma once
// File names of the program and of loaded modules.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

// Full file name of a module: null means the program (/proc/self/exe); any other handle is a dlopen
// handle. Returns the length copied; when the buffer is too small the name is cut, the buffer is
// terminated, nSize is returned and the last error is ERROR_INSUFFICIENT_BUFFER. 0 on failure.
WIN32LAYER_EXPORT DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD nSize);
// The module (a dlopen handle, or null for the program itself) whose code or data holds `address`.
WIN32LAYER_EXPORT HMODULE GetModuleHandleFromAddress(const void* address);
