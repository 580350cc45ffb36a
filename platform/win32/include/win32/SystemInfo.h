#pragma once
// Operating-system version, language ids and the text of error codes.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
// Reported by GetVersionExA here: none of the Windows platforms.
constexpr DWORD VER_PLATFORM_LINUX = 0x100;
constexpr BYTE VER_NT_WORKSTATION = 1;
constexpr BYTE VER_NT_DOMAIN_CONTROLLER = 2;
constexpr BYTE VER_NT_SERVER = 3;
constexpr WORD VER_SUITE_ENTERPRISE = 0x0002;
constexpr WORD VER_SUITE_DATACENTER = 0x0080;
constexpr WORD VER_SUITE_PERSONAL = 0x0200;
constexpr WORD VER_SUITE_BLADE = 0x0400;

struct OSVERSIONINFOA
{
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};

struct OSVERSIONINFOEXA
{
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};
static_assert(sizeof(OSVERSIONINFOA) == 148 && sizeof(OSVERSIONINFOEXA) == 156);
using OSVERSIONINFO = OSVERSIONINFOA;
using OSVERSIONINFOEX = OSVERSIONINFOEXA;

// Fills the record given its size (148 or 156) with the running kernel: platform VER_PLATFORM_LINUX,
// major.minor.build from the kernel release, empty service text.
WIN32LAYER_EXPORT BOOL GetVersionExA(OSVERSIONINFOA* info);

constexpr WORD PRIMARYLANGID(LANGID id) { return static_cast<WORD>(id & 0x3FF); }
constexpr WORD SUBLANGID(LANGID id) { return static_cast<WORD>(id >> 10); }
constexpr LANGID MAKELANGID(WORD primary, WORD sub) { return static_cast<LANGID>((sub << 10) | primary); }

// The language of the process locale (LC_MESSAGES / LANG) as a Windows language id, sub-language
// default; English when the language has no id here.
WIN32LAYER_EXPORT LANGID GetUserDefaultLangID();
WIN32LAYER_EXPORT LANGID GetSystemDefaultLangID();

constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x0100;
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x0200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

// Text of a Win32 error code (FORMAT_MESSAGE_FROM_SYSTEM only), ending in CR LF as Windows writes it.
// With FORMAT_MESSAGE_ALLOCATE_BUFFER, `buffer` is really an LPSTR* that receives a block to free with
// LocalFree. Returns the text length, 0 on failure.
WIN32LAYER_EXPORT DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                                       LPSTR buffer, DWORD size, void* arguments);
WIN32LAYER_EXPORT HANDLE LocalFree(HANDLE memory);
