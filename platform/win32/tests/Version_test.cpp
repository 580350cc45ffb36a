/*
 * Checks the version record of the layer's own module through the Win32 version calls. layerFile
 * finds the module, versionBlock loads its record and text looks up one string in it. The last
 * test then feeds damaged or cut copies of the same module to the size call, which must report
 * that no record is there.
 */
#include <win32/Version.h>

#include <win32/LastError.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// This layer's own library carries the record that the build embeds in every module.
std::string layerFile()
{
    // dladdr maps the address of a function to the file of the module that holds it.
    Dl_info info{};
    EXPECT_NE(::dladdr(reinterpret_cast<void*>(&VerQueryValueA), &info), 0);
    return info.dli_fname;
}

// Asks for the size first and then fills a buffer of just that size; an empty result means no
// record. The handle starts at 7 so that the check shows the call really writes 0.
std::vector<BYTE> versionBlock(const std::string& file)
{
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<BYTE> block(size);
    if (size) {
        EXPECT_TRUE(GetFileVersionInfoA(file.c_str(), 0, size, block.data()));
    }
    return block;
}

// Returns "<missing>" for an absent key, so a test can compare absence like a value. The reported
// length counts the closing null character.
std::string text(const std::vector<BYTE>& block, const char* key)
{
    LPVOID value = nullptr;
    UINT len = 0;
    const std::string path = std::string("\\StringFileInfo\\0409FDE9\\") + key;
    if (!VerQueryValueA(block.data(), path.c_str(), &value, &len))
        return "<missing>";
    EXPECT_EQ(len, std::strlen(static_cast<const char*>(value)) + 1);
    return static_cast<const char*>(value);
}

} // namespace

TEST(Version, ModulesCarryTheirVersionInformation)
{
    const std::vector<BYTE> block = versionBlock(layerFile());
    ASSERT_FALSE(block.empty());
    // One byte too few must be refused.
    std::vector<BYTE> small(block.size() - 1);
    EXPECT_FALSE(GetFileVersionInfoA(layerFile().c_str(), 0, DWORD(small.size()), small.data()));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);

    LPVOID value = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &len));
    ASSERT_EQ(len, 52u);
    VS_FIXEDFILEINFO fixed;
    // Copying the bytes out avoids relying on the alignment of a pointer into a byte vector.
    std::memcpy(&fixed, value, sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed.dwFileType, VFT_DLL);
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    char version[64];
    std::snprintf(version, sizeof version, "%u.%u.%u.%u", fixed.dwFileVersionMS >> 16,
                  fixed.dwFileVersionMS & 0xFFFF, fixed.dwFileVersionLS >> 16,
                  fixed.dwFileVersionLS & 0xFFFF);

    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &len));
    ASSERT_EQ(len, 4u);
    const auto* translation = static_cast<const BYTE*>(value);
    // The two words are stored low byte first. 65001 is 0xFDE9, so the pair matches the "0409FDE9"
    // in the path that text builds.
    EXPECT_EQ(translation[0] | translation[1] << 8, 0x0409);
    EXPECT_EQ(translation[2] | translation[3] << 8, 65001);

    EXPECT_EQ(text(block, "FileVersion"), version);
    // The standard key names are InternalName and OriginalFilename; the spellings here differ in
    // case and must still be found.
    EXPECT_EQ(text(block, "internalname"), "Win32Layer");
    EXPECT_EQ(text(block, "OriginalFileName"), std::filesystem::path(layerFile()).filename().string());
    EXPECT_EQ(text(block, "ProductName"), "Quendal");
    EXPECT_EQ(text(block, "SpecialBuild"), "<missing>");
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\04120000\\FileVersion", &value, &len));
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\Other", &value, &len));
}

TEST(Version, FilesWithoutOrWithDamagedRecordsHaveNone)
{
    EXPECT_EQ(GetFileVersionInfoSizeA("/nonexistent/module.so", nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    std::ifstream in(layerFile(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const lqtest::TempDir temp;
    const std::filesystem::path& dir = temp.Path();
    const auto write = [&](const char* name, const std::vector<char>& content) {
        const std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the content is written
        // before the path is used.
        std::ofstream(path, std::ios::binary).write(content.data(), std::streamsize(content.size()));
        return path;
    };
    // Overwrites a field of the record (and of any other copy of its magic text in the file).
    const auto damaged = [&](std::size_t offset, char fill) {
        const std::string magic = "LQVERSIONRECORD";
        std::vector<char> out = bytes;
        // The search restarts one byte after each match, and a match too near the end to hold four
        // bytes at the offset is left alone.
        for (auto it = out.begin();
             (it = std::search(it, out.end(), magic.begin(), magic.end())) != out.end(); ++it)
            if (std::size_t(out.end() - it) >= offset + 4)
                std::memset(&*it + offset, fill, 4);
        return out;
    };
    // Four equal bytes read the same in either byte order: 0xFFFFFFFF here and 0x7F7F7F7F below.
    const std::vector<char> badSize = damaged(16, char(0xFF));
    const std::vector<char> badCount = damaged(72, 0x7F);

    for (const std::string& file : {write("text.so", {'n', 'o', ' ', 'e', 'l', 'f'}),
                                    write("short.so", {bytes.begin(), bytes.begin() + 64}),
                                    write("cut.so", {bytes.begin(), bytes.begin() + 4096}),
                                    write("size.so", badSize), write("count.so", badCount)}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(GetFileVersionInfoSizeA(file.c_str(), nullptr), 0u);
        // A file that exists but has no usable record gives a different error from a missing file.
        EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
    }
}
