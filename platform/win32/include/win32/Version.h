#pragma once
// Version information of modules. In place of a version resource every module built with
// lq_add_version_record carries a record in its ELF section ".lqversion"; these functions read it from
// the file, so nothing of the module is loaded or run. The block handed out is that record: magic
// "LQVERSIONRECORD", its DWORD size, VS_FIXEDFILEINFO, the translation table (DWORD count, then a WORD
// language and a WORD code page per entry) and per translation a string table of key and value texts,
// each zero-terminated, ended by an empty key.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

struct VS_FIXEDFILEINFO
{
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BDu;
constexpr DWORD VFT_UNKNOWN = 0;
constexpr DWORD VFT_APP = 1;
constexpr DWORD VFT_DLL = 2;
constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;

// The size of the file's version block, 0 when it has none (ERROR_RESOURCE_TYPE_NOT_FOUND) or cannot be
// read. *handle is set to 0.
WIN32LAYER_EXPORT DWORD GetFileVersionInfoSizeA(LPCSTR file, LPDWORD handle);
// Copies the version block into data; fails with ERROR_INSUFFICIENT_BUFFER when len is smaller than it.
WIN32LAYER_EXPORT BOOL GetFileVersionInfoA(LPCSTR file, DWORD handle, DWORD len, LPVOID data);
// Points *buffer into the block: "\\" gives the VS_FIXEDFILEINFO, "\\VarFileInfo\\Translation" the
// translation table, "\\StringFileInfo\\LLLLCCCC\\<key>" (language and code page in hex) a text with
// *len its length including the zero. Keys and hex digits compare without case. FALSE when not there.
WIN32LAYER_EXPORT BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* len);
