#pragma once
// The damaged forms of a whole archive file that a reader of stored user data must refuse, and the check
// that it does: the file cut at every eighth byte, its first attribute count blown to 0x7FFFFFFF, and a
// byte of trailing garbage. Header-only, no library needed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lqtest {

struct DamagedFile
{
    std::string what;
    std::string bytes;
};

inline std::vector<DamagedFile> DamagedArchives(const std::string& whole)
{
    std::vector<DamagedFile> cases;
    for (std::size_t cut = 0; cut < whole.size(); cut += 8)
        cases.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
    // Header packet (23 bytes), version and root count, then the first root's name packet.
    constexpr std::size_t kName = 31;
    if (whole.size() >= kName + 4) {
        std::int32_t length = 0;
        std::memcpy(&length, whole.data() + kName, 4);
        const std::size_t at = kName + 4 + (length > 0 ? static_cast<std::size_t>(length) + 1 : 0);
        if (whole.size() >= at + 4) {
            std::string blown = whole;
            const std::int32_t huge = 0x7FFFFFFF;
            std::memcpy(blown.data() + at, &huge, 4);
            cases.push_back({"first attribute count 0x7FFFFFFF", blown});
        }
    }
    cases.push_back({"trailing garbage", whole + '\x01'});
    return cases;
}

inline std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void PutFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// For every damaged form of `whole` written at `path`: `load()` (true when the reader accepted the file)
// refuses it, `unchanged()` checks with gtest that the reader's state is what it was, and "<path>.damaged"
// holds the refused bytes. Then the whole file is accepted again.
template <class Load, class Unchanged>
void ExpectDamagedRefused(const std::string& path, const std::string& whole, Load load, Unchanged unchanged)
{
    for (const DamagedFile& c : DamagedArchives(whole)) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path + ".damaged");
        PutFile(path, c.bytes);
        EXPECT_FALSE(load());
        unchanged();
        EXPECT_EQ(FileText(path + ".damaged"), c.bytes);
    }
    std::filesystem::remove(path + ".damaged");
    PutFile(path, whole);
    EXPECT_TRUE(load());
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

} // namespace lqtest
