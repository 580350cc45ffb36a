// Feeds arbitrary bytes to the registry as one of its readers, picked by the first byte: the store file
// opened and queried, the store file changed and flushed (merged and written back), or a hive loaded below
// a root (RegLoadKeyA) or restored over a key (RegRestoreKeyA) of an empty store, then queried. One reader
// per input keeps the target fast.

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void query(HKEY key)
{
    for (const char* name : {"", "Language", "Last format", "Document Folder", "x"}) {
        BYTE buffer[64];
        DWORD type = 0, size = sizeof buffer;
        RegQueryValueExA(key, name, nullptr, &type, buffer, &size);
    }
}

// A store file of its own each time: switching files also drops what the last input left.
std::string nextStore()
{
    static unsigned round = 0;
    const std::string store = lqfuzz::ScratchFolder() + "/store" + std::to_string(++round % 2);
    ::setenv("LQ_REGISTRY_FILE", store.c_str(), 1);
    return store;
}

void storeFile(const std::uint8_t* data, std::size_t size, bool change)
{
    lqfuzz::WriteFile(nextStore(), data, size);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\MORWENA\\Quendal", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        query(key);
        RegCloseKey(key);
    }
    if (!change)
        return;
    HKEY created = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created,
                        nullptr) == ERROR_SUCCESS) {
        const DWORD v = 1;
        RegSetValueExA(created, "Round", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
        RegCloseKey(created);
    }
    RegFlushKey(HKEY_CURRENT_USER);
}

void hive(const std::uint8_t* data, std::size_t size, bool restore)
{
    std::remove(nextStore().c_str());
    const std::string file = lqfuzz::WriteInput("input.hive", data, size);
    HKEY key = nullptr;
    if (restore) {
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return;
        if (RegRestoreKeyA(key, file.c_str(), 0) == ERROR_SUCCESS)
            query(key);
    } else if (RegLoadKeyA(HKEY_CURRENT_USER, "Loaded", file.c_str()) == ERROR_SUCCESS &&
               RegOpenKeyExA(HKEY_CURRENT_USER, "Loaded", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        query(key);
    }
    if (key)
        RegCloseKey(key);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    switch (data[0] % 4) {
    case 0:
    case 1:
        storeFile(data + 1, size - 1, data[0] % 4 == 1);
        break;
    case 2:
        hive(data + 1, size - 1, false);
        break;
    default:
        hive(data + 1, size - 1, true);
        break;
    }
    return 0;
}
