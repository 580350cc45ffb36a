#pragma once
// The private-profile (INI) functions on a named file, with the original platform's rules:
//  - "[section]" lines open sections, "key=value" lines hold values; lines starting with ";" and lines
//    without "=" are kept but never read. Lines before the first section belong to none.
//  - Section and key names compare without regard to ASCII case; blanks around names and values are
//    dropped, and a value in matching single or double quotes loses them. The first of two equal
//    sections or keys is the one read and written.
//  - A relative file name is relative to the current folder; a missing file reads as one without keys.
//
// Files are outside input: a file above kProfileFileLimit bytes reads as empty and is never rewritten;
// a line above kProfileLineLimit bytes, or holding a zero byte, is kept but never read. Writes replace
// the file atomically (win32::ReplaceFile), keep every other line as it was and use the file's own line
// ends ("\n" for a new file). A name or value that would change the file's structure (a line break, a
// "=" in a key, a "]" in a section, a key starting with "[" or ";") is refused with
// ERROR_INVALID_PARAMETER. Calls are thread-safe within the process.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#include <cstddef>

constexpr std::size_t kProfileFileLimit = 4u << 20;
constexpr std::size_t kProfileLineLimit = 65535;

// The value of the key (or `defaultValue`, "" when null, without trailing blanks) into the buffer;
// the characters copied without the closing zero. A text that does not fit is cut to size - 1
// (ERROR_MORE_DATA). A null section lists the section names, a null key the section's key names: each
// zero-terminated, the list closed by a second zero, size - 2 when it was cut.
WIN32LAYER_EXPORT DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                                                 LPSTR buffer, DWORD size, LPCSTR fileName);
// The leading decimal (or "0x" hexadecimal) number of the value, a minus sign kept as the original's
// signed reading does ("-6" gives (UINT)-6); `defaultValue` when the key is missing or empty, 0 when
// the value starts with no digit.
WIN32LAYER_EXPORT UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// The section's lines as a zero-terminated list closed by a second zero, in file order: "key=value" for
// each key, and the lines holding no key ("=x", text without "=") as written without their outer
// blanks; comments and blank lines are left out. Length as above.
WIN32LAYER_EXPORT DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);
// The section names in file order (each once) as such a list.
WIN32LAYER_EXPORT DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName);

// Sets the key (adding the section and key when missing); a null value removes the key, a null key the
// whole section. All three null: nothing to flush, TRUE. FALSE with the error when nothing was written.
WIN32LAYER_EXPORT BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// Replaces the section's lines with `pairs` ("key=value" strings, zero-terminated, closed by a second
// zero); the section is added when missing.
WIN32LAYER_EXPORT BOOL WritePrivateProfileSectionA(LPCSTR section, LPCSTR pairs, LPCSTR fileName);
