// Feeds arbitrary bytes to the registry as its store file and as a hive (RegLoadKeyA, RegRestoreKeyA),
// then uses the store: opens, creates and queries keys, saves the whole tree as a hive and flushes.

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A store file of its own each time: switching files also drops what the last input left.
    static unsigned round = 0;
    const std::string store = lqfuzz::WriteInput("store" + std::to_string(++round % 2), data, size);
    ::setenv("LQ_REGISTRY_FILE", store.c_str(), 1);
    const std::string hive = lqfuzz::WriteInput("input.hive", data, size);

    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\MORWENA\\Quendal", 0, KEY_READ, &key) == ERROR_SUCCESS) {
        query(key);
        RegCloseKey(key);
    }
    HKEY created = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Fuzz", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created,
                        nullptr) == ERROR_SUCCESS) {
        const DWORD v = round;
        RegSetValueExA(created, "Round", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
        query(created);
        RegRestoreKeyA(created, hive.c_str(), 0);
        query(created);
        RegCloseKey(created);
    }
    if (RegLoadKeyA(HKEY_CURRENT_USER, "Loaded", hive.c_str()) == ERROR_SUCCESS) {
        HKEY loaded = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Loaded", 0, KEY_READ, &loaded) == ERROR_SUCCESS) {
            query(loaded);
            RegCloseKey(loaded);
        }
    }
    const std::string saved = lqfuzz::ScratchFolder() + "/saved.hive";
    std::remove(saved.c_str());
    RegSaveKeyA(HKEY_CURRENT_USER, saved.c_str(), nullptr);
    RegFlushKey(HKEY_CURRENT_USER);
    return 0;
}
