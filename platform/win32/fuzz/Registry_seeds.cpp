// Writes store files and hives as the registry writes them (deep trees, long names, every value type,
// larger values) into the folder given, each with the first byte that sends it to its reader (0 and 1 the
// store file, 2 and 3 a hive).

#include <win32/LastError.h>
#include <win32/Registry.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

HKEY create(const std::string& path)
{
    HKEY k = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
    return k;
}

// Each file once with the first byte of each reader it is meant for.
int prefixSeeds(const std::string& dir)
{
    int failed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Only the files written here: the folder may also hold a corpus of earlier runs.
        const bool written = name.rfind("store-", 0) == 0 || name.rfind("hive-", 0) == 0;
        if (!entry.is_regular_file() || !written)
            continue;
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0) {
            failed += std::filesystem::remove(entry.path()) ? 0 : 1; // the flush's lock file, no input
            continue;
        }
        if (name.find('.') != std::string::npos)
            continue;
        const std::string bytes = lqfuzz::ReadFile(entry.path().string());
        const bool isHive = name.rfind("hive", 0) == 0;
        for (std::size_t reader = isHive ? 2 : 0; reader < (isHive ? 4u : 2u); ++reader)
            lqfuzz::WriteReaderSeed(entry.path().string(), reader, bytes);
        failed += std::filesystem::remove(entry.path()) ? 0 : 1;
    }
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int failed = 0;
        auto storeAt = [&](const std::string& name) {
            const std::string path = dir + "/" + name;
            std::remove(path.c_str());
            ::setenv("LQ_REGISTRY_FILE", path.c_str(), 1);
        };

        storeAt("store-settings");
        HKEY k = create("SOFTWARE\\MORWENA\\Quendal");
        const DWORD language = 0x412;
        RegSetValueExA(k, "Language", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&language), 4);
        const char folder[] = "/home/user/Documents/Quendal";
        RegSetValueExA(k, "Document Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder), sizeof folder);
        const unsigned long long big = 0x1122334455667788ull;
        RegSetValueExA(k, "Counter", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&big), 8);
        const BYTE placement[44] = {44, 0, 0, 0, 1};
        RegSetValueExA(k, "WindowPos", 0, REG_BINARY, placement, sizeof placement);
        RegSetValueExA(k, "Na me %", 0, REG_SZ, reinterpret_cast<const BYTE*>("a b\n"), 5);
        failed += RegFlushKey(k) != ERROR_SUCCESS;
        std::remove((dir + "/hive-settings").c_str());
        failed += RegSaveKeyA(k, (dir + "/hive-settings").c_str(), nullptr) != ERROR_SUCCESS;
        RegCloseKey(k);

        // A deep tree ending in a long name, and a larger value; small, since every input costs its bytes.
        storeAt("store-deep");
        std::string path = "SOFTWARE";
        for (int i = 0; i < 12; ++i)
            path += "\\" + std::string(1, char('a' + i % 26));
        path += "\\" + std::string(255, 'z');
        k = create(path);
        const std::vector<BYTE> blob(256, 0xA5);
        RegSetValueExA(k, "Blob", 0, REG_BINARY, blob.data(), DWORD(blob.size()));
        failed += RegFlushKey(k) != ERROR_SUCCESS;
        RegCloseKey(k);
        k = create("SOFTWARE");
        std::remove((dir + "/hive-deep").c_str());
        failed += RegSaveKeyA(k, (dir + "/hive-deep").c_str(), nullptr) != ERROR_SUCCESS;
        RegCloseKey(k);

        storeAt("store-wide");
        for (int i = 0; i < 16; ++i) {
            HKEY item = create("SOFTWARE\\MORWENA\\Quendal\\Item " + std::to_string(i));
            RegSetValueExA(item, "Index", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&i), 4);
            RegCloseKey(item);
        }
        failed += RegFlushKey(HKEY_CURRENT_USER) != ERROR_SUCCESS;
        storeAt("unused");
        std::remove((dir + "/unused").c_str());
        failed += prefixSeeds(dir);
        return failed ? 1 : 0;
    });
}
