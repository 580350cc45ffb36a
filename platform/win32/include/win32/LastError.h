/*
 * Pairs a numeric error code with each thread, so a failing call can return a plain FALSE or null
 * and leave the reason for GetLastError. An errno value has to pass through Win32ErrorFromErrno
 * before it is stored, since the two numberings differ.
 */
#pragma once
// Per-thread last-error code and the Win32 error numbers the system uses.

#include "win32layer_export.h"

#include "win32/Types.h"

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_FUNCTION = 1;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_OUTOFMEMORY = 14;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_READ_FAULT = 30;
constexpr DWORD ERROR_HANDLE_EOF = 38;
constexpr DWORD ERROR_NOT_SUPPORTED = 50;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INVALID_NAME = 123;
constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_MORE_DATA = 234;
constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD ERROR_IO_PENDING = 997;
constexpr DWORD ERROR_ALREADY_INITIALIZED = 1247;
constexpr DWORD ERROR_TIMEOUT = 1460;

constexpr HRESULT S_OK = 0;
// Also a success: failure codes have the top bit set, so compare with 0 by sign, not equality.
constexpr HRESULT S_FALSE = 1;
// 0x8007 in the high half marks a wrapped Win32 code: 0x57 is 87, ERROR_INVALID_PARAMETER, and
// 0x0E below is 14, ERROR_OUTOFMEMORY.
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);

// Read it right after the failing call, as a later call may overwrite it.
WIN32LAYER_EXPORT DWORD GetLastError();
WIN32LAYER_EXPORT void SetLastError(DWORD code);

// The Win32 code closest to a POSIX errno value.
WIN32LAYER_EXPORT DWORD Win32ErrorFromErrno(int err);
