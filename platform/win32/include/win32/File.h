#pragma once
// File handles over POSIX file descriptors. Failures set the last error to the Win32 code.
// Share modes are accepted and not enforced (POSIX has no mandatory sharing).

#include <win32/win32layer_export.h>

#include <win32/Handle.h>
#include <win32/Types.h>

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;

constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;

constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;

constexpr DWORD FILE_FLAG_WRITE_THROUGH = 0x80000000u;
constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000u;
constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000u;
constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000u;

constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;

constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFFu;

// Opens or creates a regular file. Directories are refused with ERROR_ACCESS_DENIED; CREATE_ALWAYS and
// OPEN_ALWAYS set ERROR_ALREADY_EXISTS on success when the file existed. `security` and `templateFile` are
// ignored. Returns INVALID_HANDLE_VALUE on failure.
WIN32LAYER_EXPORT HANDLE CreateFileA(LPCSTR fileName, DWORD desiredAccess, DWORD shareMode, void* security,
                                     DWORD creationDisposition, DWORD flagsAndAttributes,
                                     HANDLE templateFile);

// Synchronous transfers at the file pointer. ReadFile at the end of the file succeeds with 0 bytes.
WIN32LAYER_EXPORT BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead,
                                LPOVERLAPPED overlapped);
WIN32LAYER_EXPORT BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
                                 LPOVERLAPPED overlapped);
WIN32LAYER_EXPORT BOOL FlushFileBuffers(HANDLE file);

// Moves the file pointer; with `distanceHigh` the distance and the result are 64-bit (high half there).
// Returns the low half of the new position, INVALID_SET_FILE_POINTER with the last error on failure
// (the last error is ERROR_SUCCESS after a success).
WIN32LAYER_EXPORT DWORD SetFilePointer(HANDLE file, LONG distanceToMove, LONG* distanceHigh,
                                       DWORD moveMethod);

// Size of a regular file: low half returned, high half in `sizeHigh`. INVALID_FILE_SIZE with the last
// error on failure (ERROR_SUCCESS after a success).
WIN32LAYER_EXPORT DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
