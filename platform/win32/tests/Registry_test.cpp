#include <win32/FileReplace.h>
#include <win32/LastError.h>
#include <win32/Message.h>
#include <win32/Registry.h>

#include <testsupport/PeakMemory.h>
#include <testsupport/TempRegistry.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class RegistryStore : public lqtest::TempRegistry
{
protected:
    HKEY create(const char* path)
    {
        HKEY k = nullptr;
        EXPECT_EQ(
            RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
            ERROR_SUCCESS);
        return k;
    }
    HKEY open(const char* path)
    {
        HKEY k = nullptr;
        RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &k);
        return k;
    }
    static DWORD dword(HKEY k, const char* name)
    {
        DWORD v = 0, size = 4;
        return RegQueryValueExA(k, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size) ==
                       ERROR_SUCCESS
                   ? v
                   : 0xFFFFFFFFu;
    }
    static void setDword(HKEY k, const char* name, DWORD v)
    {
        ASSERT_EQ(RegSetValueExA(k, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
    }
    std::string fileText() const
    {
        std::ifstream in(m_file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(RegistryStore, QueryReportsSizeAndRefusesSmallBuffers)
{
    HKEY k = create("SOFTWARE\\Maker\\Product");
    const BYTE data[5] = {1, 2, 3, 4, 5};
    ASSERT_EQ(RegSetValueExA(k, "Blob", 0, REG_BINARY, data, 5), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExA(k, "blob", nullptr, &type, nullptr, &size),
              ERROR_SUCCESS); // names ignore case
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(size, 5u);

    BYTE small[4] = {9, 9, 9, 9};
    size = 4;
    EXPECT_EQ(RegQueryValueExA(k, "Blob", nullptr, nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(small[0], 9);

    BYTE big[8] = {};
    size = 8;
    EXPECT_EQ(RegQueryValueExA(k, "Blob", nullptr, nullptr, big, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(big[4], 5);

    EXPECT_EQ(RegQueryValueExA(k, "Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(k, "Blob", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryStore, KeysOpenCreateAndDeleteAsOnTheOriginalPlatform)
{
    EXPECT_EQ(open("SOFTWARE\\Maker"), nullptr);
    HKEY k = create("SOFTWARE\\Maker\\Product\\WindowPos");
    HKEY again = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "software\\MAKER\\product\\windowpos", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &again, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Maker\\Product"),
              ERROR_ACCESS_DENIED); // has subkeys
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Maker\\Product\\WindowPos"), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(k, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>("abcd"), 4),
              ERROR_KEY_DELETED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "SOFTWARE\\Maker\\Product\\WindowPos"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(k);
    RegCloseKey(again);
}

// Commits between flushes live in the journal: a process that dies keeps what it committed and loses
// the commit it was in the middle of whole, the store file stays readable, and a flush folds the journal
// in once.
TEST_F(RegistryStore, ChangesSurviveACrashBetweenFlushesAndAreWrittenOnce)
{
    const std::string journal = m_file + ".journal";
    const pid_t child = ::fork();
    if (child == 0) {
        HKEY c = create("SOFTWARE\\Maker\\Product");
        setDword(c, "A", 1);
        setDword(c, "Gone", 9);
        const bool flushed = RegFlushKey(c) == ERROR_SUCCESS;
        setDword(c, "B", 2);
        setDword(c, "A", 5);
        const bool deleted = RegDeleteValueA(c, "Gone") == ERROR_SUCCESS;
        bool committed = win32::RegistryCommit() == ERROR_SUCCESS;
        // The commit being written when it died: cut before its end line.
        setDword(c, "A", 7);
        setDword(c, "New", 1);
        committed = committed && win32::RegistryCommit() == ERROR_SUCCESS;
        const std::string whole = [&] {
            std::ifstream in(journal, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        const std::size_t end = whole.rfind("\nC ");
        const bool cut = end != std::string::npos && ::truncate(journal.c_str(), off_t(end + 4)) == 0;
        ::_exit(flushed && deleted && committed && cut ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(fileText().substr(0, 14), "LQ REGISTRY 2\n");
    EXPECT_EQ(fileText().find("=B "), std::string::npos); // not written yet

    HKEY k = open("SOFTWARE\\Maker\\Product");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(dword(k, "A"), 5u);
    EXPECT_EQ(dword(k, "B"), 2u);
    EXPECT_EQ(dword(k, "Gone"), 0xFFFFFFFFu);
    EXPECT_EQ(dword(k, "New"), 0xFFFFFFFFu);

    // The flush writes the store once; a flush or a value set as it is changes nothing on disk.
    std::string kept;
    {
        std::ifstream in(journal, std::ios::binary);
        kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    EXPECT_EQ(fs::file_size(journal), 0u);
    EXPECT_NE(fileText().find("=B "), std::string::npos);
    struct stat before
    {
    };
    ASSERT_EQ(::stat(m_file.c_str(), &before), 0);
    setDword(k, "A", 5);
    EXPECT_EQ(fs::file_size(journal), 0u);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    struct stat after
    {
    };
    ASSERT_EQ(::stat(m_file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // Dying after the store was replaced but before the journal was emptied: replayed again, the same.
    std::ofstream(journal, std::ios::binary | std::ios::app) << kept;
    RegCloseKey(k);
    k = open("SOFTWARE\\Maker\\Product");
    EXPECT_EQ(dword(k, "A"), 5u);
    EXPECT_EQ(dword(k, "B"), 2u);
    EXPECT_EQ(dword(k, "Gone"), 0xFFFFFFFFu);
    RegCloseKey(k);
}

TEST_F(RegistryStore, FlushWritesTheFileAndAnotherProcessSeesIt)
{
    HKEY k = create("SOFTWARE\\Maker\\Product");
    setDword(k, "Language", 0x412);
    EXPECT_FALSE(fs::exists(m_file));
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    EXPECT_NE(fileText().find("LQ REGISTRY 2\n"), std::string::npos);

    // A second process flushes its own change; ours and its both end up in the file.
    const pid_t child = ::fork();
    if (child == 0) {
        HKEY c = open("SOFTWARE\\Maker\\Product");
        DWORD v = 7;
        const bool ok = c && RegSetValueExA(c, "Other", 0, REG_DWORD, reinterpret_cast<BYTE*>(&v), 4) == 0 &&
                        RegFlushKey(c) == 0;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    setDword(k, "Mine", 3);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    RegCloseKey(k);
    HKEY r = open("SOFTWARE\\Maker\\Product");
    EXPECT_EQ(dword(r, "Language"), 0x412u);
    EXPECT_EQ(dword(r, "Other"), 7u);
    EXPECT_EQ(dword(r, "Mine"), 3u);
    RegCloseKey(r);
}

TEST_F(RegistryStore, DamagedLinesCostOnlyThemselves)
{
    HKEY k = create("SOFTWARE\\Maker\\Product");
    setDword(k, "First", 1);
    setDword(k, "Second", 2);
    const char text[] = "with space\n and %";
    ASSERT_EQ(RegSetValueExA(k, "Na me", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), 0);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    RegCloseKey(k);

    std::string t = fileText();
    const auto at = t.find("=First");
    ASSERT_NE(at, std::string::npos);
    t[t.find("01000000", at)] = '9'; // flip the stored value of First
    t += "V 00000000 4 garbage\n\x01\x02 not a record\n";
    std::ofstream(m_file, std::ios::binary | std::ios::trunc) << t;

    HKEY r = open("SOFTWARE\\Maker\\Product");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(dword(r, "First"), 0xFFFFFFFFu);
    EXPECT_EQ(dword(r, "Second"), 2u);
    char back[64] = {};
    DWORD size = sizeof back;
    ASSERT_EQ(RegQueryValueExA(r, "Na me", nullptr, nullptr, reinterpret_cast<BYTE*>(back), &size), 0);
    EXPECT_EQ(std::string(back, size), std::string(text, sizeof text));

    setDword(r, "Third", 3);
    ASSERT_EQ(RegFlushKey(r), ERROR_SUCCESS);
    EXPECT_TRUE(fs::exists(m_file + ".damaged")); // the damaged original is kept once
    RegCloseKey(r);

    std::ofstream(m_file, std::ios::binary | std::ios::trunc) << std::string(3000, '\xff');
    EXPECT_EQ(open("SOFTWARE\\Maker\\Product"), nullptr);
}

TEST_F(RegistryStore, SavedHiveRestoresAndLoadsElsewhere)
{
    HKEY k = create("SOFTWARE\\Maker\\Product\\Sub");
    setDword(k, "Deep", 5);
    RegCloseKey(k);
    k = open("SOFTWARE\\Maker\\Product");
    setDword(k, "Top", 4);
    const std::string hive = (m_home->Path() / "hive").string();
    ASSERT_EQ(RegSaveKeyA(k, hive.c_str(), nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegSaveKeyA(k, hive.c_str(), nullptr), ERROR_ALREADY_EXISTS);

    setDword(k, "Top", 40);
    ASSERT_EQ(RegRestoreKeyA(k, hive.c_str(), 0), ERROR_SUCCESS);
    EXPECT_EQ(dword(k, "Top"), 4u);
    RegCloseKey(k);

    ASSERT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "Loaded", hive.c_str()), ERROR_SUCCESS);
    HKEY loaded = open("Loaded\\Sub");
    EXPECT_EQ(dword(loaded, "Deep"), 5u);
    RegCloseKey(loaded);

    std::ofstream(hive, std::ios::binary | std::ios::app) << "K 12345678 =broken\n";
    EXPECT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "Other", hive.c_str()), ERROR_BADKEY);
}

class RegistryBounds : public lqtest::TempRegistry
{
protected:
    std::string read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A hive of the older format: whole key paths on every line.
    void writeOldHive(const std::string& path, const std::string& keyPath) const
    {
        std::string escaped = "=";
        for (char c : keyPath)
            escaped += c;
        std::ofstream(path, std::ios::binary) << "LQ REGISTRY HIVE 1\n" << oldLine("K " + escaped);
    }
    // The crc covers the line from its kind letter on, without the crc field.
    static std::string oldLine(const std::string& body)
    {
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char ch : body) {
            c ^= ch;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        char crc[16];
        std::snprintf(crc, sizeof crc, "%08X", c ^ 0xFFFFFFFFu);
        return body.substr(0, 1) + " " + crc + body.substr(1) + "\n";
    }
    struct stat statOf(const std::string& path) const
    {
        struct stat st
        {
        };
        ::stat(path.c_str(), &st);
        return st;
    }
};

// One hive line nesting 511 keys of 255 characters once made a file of depth x names; now the file grows
// with the names.
TEST_F(RegistryBounds, DeepHiveGivesAFileTheSizeOfItsNames)
{
    std::string path;
    for (int i = 0; i < 511; ++i)
        path += (i ? "\\" : "") + std::string(255, char('a' + i % 26));
    const std::string hive = m_home->Path() / "deep.hive";
    writeOldHive(hive, path);
    ASSERT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "Loaded", hive.c_str()), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_LT(fs::file_size(m_file), 2 * fs::file_size(hive));
    HKEY deep = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, ("Loaded\\" + path).c_str(), 0, 0, &deep), ERROR_SUCCESS);
    RegCloseKey(deep);

    // One level more than the platform allows below a root is refused whole.
    const std::string tooDeep = m_home->Path() / "too-deep.hive";
    writeOldHive(tooDeep, path + "\\x");
    EXPECT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "Loaded2", tooDeep.c_str()), ERROR_BADKEY);
    const std::string longName = m_home->Path() / "long-name.hive";
    writeOldHive(longName, std::string(256, 'n'));
    EXPECT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "Loaded3", longName.c_str()), ERROR_BADKEY);
}

TEST_F(RegistryBounds, HiveOverTheStoreBoundIsRefusedBeforeAnythingChanges)
{
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Maker", 0, nullptr, 0, 0, nullptr, &k, nullptr),
              0);
    const std::vector<BYTE> big(win32::kRegistryStoreLimit / 2 + 1024, 0xAB);
    ASSERT_EQ(RegSetValueExA(k, "Big", 0, REG_BINARY, big.data(), DWORD(big.size())), ERROR_NOT_ENOUGH_QUOTA);
    const std::vector<BYTE> half(win32::kRegistryStoreLimit / 8, 0xCD);
    ASSERT_EQ(RegSetValueExA(k, "Half", 0, REG_BINARY, half.data(), DWORD(half.size())), ERROR_SUCCESS);
    const std::string hive = m_home->Path() / "half.hive";
    ASSERT_EQ(RegSaveKeyA(k, hive.c_str(), nullptr), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    const std::string before = read(m_file);

    // Each load adds a quarter of the bound; the fourth would pass it.
    int loaded = 0;
    LONG r = ERROR_SUCCESS;
    while ((r = RegLoadKeyA(HKEY_CURRENT_USER, ("L" + std::to_string(loaded)).c_str(), hive.c_str())) ==
           ERROR_SUCCESS)
        ++loaded;
    EXPECT_EQ(r, ERROR_NOT_ENOUGH_QUOTA);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(read(m_file), before); // nothing was written on the way
    HKEY refused = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "L2", 0, 0, &refused), ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    EXPECT_LE(fs::file_size(m_file), win32::kRegistryStoreLimit);
    RegCloseKey(k);
}

// The older form names a whole path on every line: 60 000 lines of 500 fresh levels once asked for 30
// million keys and ended the program. The bound is checked while the tree is built.
TEST_F(RegistryBounds, OldFormHiveAskingForAHugeTreeIsRefusedWhileRead)
{
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Maker", 0, nullptr, 0, 0, nullptr, &k, nullptr),
              0);
    const DWORD v = 7;
    ASSERT_EQ(RegSetValueExA(k, "Kept", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4), ERROR_SUCCESS);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    const std::string before = read(m_file);

    std::string levels;
    for (int i = 1; i < 500; ++i)
        levels += "\\a";
    const std::string hive = m_home->Path() / "huge.hive";
    {
        std::ofstream out(hive, std::ios::binary);
        out << "LQ REGISTRY HIVE 1\n";
        for (int line = 0; line < 60000; ++line)
            out << oldLine("K =k" + std::to_string(line) + levels);
    }
    ASSERT_GT(fs::file_size(hive), 60000000u);

    const lqtest::PeakMemory memory;
    EXPECT_EQ(RegLoadKeyA(HKEY_CURRENT_USER, "Loaded", hive.c_str()), ERROR_NOT_ENOUGH_QUOTA);
    EXPECT_EQ(RegRestoreKeyA(k, hive.c_str(), 0), ERROR_NOT_ENOUGH_QUOTA);
    if (memory.Works()) {
        EXPECT_LT(memory.GrowthBytes(), lqtest::PeakMemory::Bound(std::size_t(200) << 20));
    }

    HKEY loaded = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Loaded", 0, 0, &loaded), ERROR_FILE_NOT_FOUND);
    DWORD kept = 0, size = 4;
    EXPECT_EQ(RegQueryValueExA(k, "Kept", nullptr, nullptr, reinterpret_cast<BYTE*>(&kept), &size), 0);
    EXPECT_EQ(kept, 7u);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    EXPECT_EQ(read(m_file), before);
    RegCloseKey(k);
}

TEST_F(RegistryBounds, StoreFileThatCannotBeReadIsKeptAndReported)
{
    {
        std::ofstream(m_file, std::ios::binary) << "LQ REGISTRY 2\n";
    }
    ASSERT_EQ(::truncate(m_file.c_str(), off_t(win32::kRegistryReadLimit) + 1), 0);
    const struct stat before = statOf(m_file);

    HKEY k = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE", 0, 0, &k), ERROR_FILE_TOO_LARGE);
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\New", 0, nullptr, 0, 0, nullptr, &k, nullptr),
              ERROR_FILE_TOO_LARGE);
    const DWORD v = 1;
    EXPECT_EQ(RegSetValueExA(HKEY_CURRENT_USER, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4),
              ERROR_FILE_TOO_LARGE);
    EXPECT_EQ(RegFlushKey(HKEY_CURRENT_USER), ERROR_FILE_TOO_LARGE);

    const struct stat after = statOf(m_file);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_FALSE(fs::exists(m_file + ".damaged"));
    EXPECT_EQ(read(m_file).substr(0, 14), "LQ REGISTRY 2\n");

    // Once the file is dealt with, the store works again.
    fs::remove(m_file);
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\New", 0, nullptr, 0, 0, nullptr, &k, nullptr), 0);
    EXPECT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    RegCloseKey(k);
}

TEST_F(RegistryBounds, FlushRemovesOnlyTheStaleTemporaryFilesOfTheStore)
{
    const fs::path dir = fs::path(m_file).parent_path();
    fs::create_directories(dir);
    for (const char* name : {"registry.AbC123", "registry.zz99xx", "registry.backup1", "registry.lock",
                             "other.AbC123", "registry.held01"})
        std::ofstream(dir / name) << "x";
    // A live writer holds its temporary file locked.
    const int held = ::open((dir / "registry.held01").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE", 0, nullptr, 0, 0, nullptr, &k, nullptr), 0);
    ASSERT_EQ(RegFlushKey(k), ERROR_SUCCESS);
    RegCloseKey(k);
    ::close(held);

    EXPECT_FALSE(fs::exists(dir / "registry.AbC123"));
    EXPECT_FALSE(fs::exists(dir / "registry.zz99xx"));
    for (const char* kept : {"registry.backup1", "registry.lock", "other.AbC123", "registry.held01"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_EQ(fs::status(m_file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
