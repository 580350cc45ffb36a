#pragma once
// The registry: one store per user, kept in a file of its own line format under the XDG config folder
// ($XDG_CONFIG_HOME/quendal/registry, or the file named by LQ_REGISTRY_FILE). Keys are spelled as on the
// original platform (HKEY_CURRENT_USER\SOFTWARE\company\product\...), names compare without regard to
// ASCII case. Writes reach the file at RegFlushKey (or when the process ends normally); a flush merges
// with what other processes committed or flushed meanwhile and replaces the file atomically, and a flush
// with nothing to merge writes nothing. win32::RegistryCommit makes the writes so far survive the process
// ending at once without a flush. All functions are thread-safe and return ERROR_SUCCESS or a Win32
// error code.
//
// Bounds as on the original platform: key names of up to 255 characters, 512 levels below a root, value
// names of up to 16383 characters. The store as a whole stays below kRegistryStoreLimit bytes: a value,
// key or hive that would take it over is refused with ERROR_NOT_ENOUGH_QUOTA before anything changes. A
// store file that exists but cannot be read (above kRegistryReadLimit, unreadable) is never replaced:
// every call reports the read error (ERROR_FILE_TOO_LARGE, ...) until the file is mended or removed.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

#include <cstddef>
#include <string>

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000003u)))

using REGSAM = DWORD;
using PHKEY = HKEY*;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
constexpr DWORD REG_FORCE_RESTORE = 8;

WIN32LAYER_EXPORT LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result);
WIN32LAYER_EXPORT LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                                       REGSAM desired, void* security, PHKEY result, LPDWORD disposition);
WIN32LAYER_EXPORT LONG RegCloseKey(HKEY key);
// Fails with ERROR_ACCESS_DENIED while the key has subkeys.
WIN32LAYER_EXPORT LONG RegDeleteKeyA(HKEY key, LPCSTR subKey);
WIN32LAYER_EXPORT LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type,
                                      const BYTE* data, DWORD size);
// A null data pointer asks for the size only; a buffer smaller than the value gives ERROR_MORE_DATA, the
// needed size in *size and leaves the buffer alone.
WIN32LAYER_EXPORT LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type,
                                        LPBYTE data, LPDWORD size);
WIN32LAYER_EXPORT LONG RegDeleteValueA(HKEY key, LPCSTR valueName);
WIN32LAYER_EXPORT LONG RegFlushKey(HKEY key);

// Hive files are the store's own format with key paths relative to the saved key. A loaded hive becomes
// an ordinary (stored) subkey; there is no unload. A hive is bounded while it is read: one that would
// pass kRegistryStoreLimit or make more than kRegistryHiveKeyLimit keys is refused with
// ERROR_NOT_ENOUGH_QUOTA, the store unchanged. A store file whose tree would pass kRegistryStoreLimit is
// a file that cannot be read (ERROR_FILE_TOO_LARGE).
WIN32LAYER_EXPORT LONG RegSaveKeyA(HKEY key, LPCSTR file, void* security);
WIN32LAYER_EXPORT LONG RegRestoreKeyA(HKEY key, LPCSTR file, DWORD flags);
WIN32LAYER_EXPORT LONG RegLoadKeyA(HKEY key, LPCSTR subKey, LPCSTR file);

namespace win32 {
constexpr std::size_t kRegistryStoreLimit = std::size_t(64) << 20;
constexpr std::size_t kRegistryReadLimit = std::size_t(128) << 20;
constexpr std::size_t kRegistryHiveKeyLimit = std::size_t(1) << 18;
// Appends this process's changes since the last commit or flush to the store's journal in one step (all or
// none of them, should the process die meanwhile), where other processes see them too; the store file
// takes them at the next flush. Much cheaper than RegFlushKey: no file is replaced or synced.
WIN32LAYER_EXPORT LONG RegistryCommit();
// The file the store lives in now (the environment is read at every open, so tests can switch files).
WIN32LAYER_EXPORT std::string registryStorePath();
} // namespace win32
