// Seeds of the framer fuzzer: controller replies in text and in binary mode (first byte: mode, second:
// read size).

#include <testsupport/FuzzSupport.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        const std::string seeds[] = {
            std::string("\x00\x63", 2) + "AT 0 1.5\r\nAT 1 -2\r\n",
            std::string("\x01\x07", 2) + "\x12\x3A\xFE\x01\x02\x03\xFE",
            std::string("\x00\x01", 2) + "x\x07y\r",
        };
        int i = 0;
        for (const std::string& seed : seeds)
            lqfuzz::WriteFile(folder + "/seed" + std::to_string(i++), seed.data(), seed.size());
        return 0;
    });
}
