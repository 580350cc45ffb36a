// Seeds of the driver-list fuzzer: lists as installations write them.

#include <testsupport/FuzzSupport.h>

#include <filesystem>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        // The lists differ in line ends, in spaces around "=" and in content: the second repeats
        // "File Name" within one section, with a path that climbs out of the folder, and ends in a
        // remark.
        const std::string lists[] = {
            "[Alpha Stage]\r\nFile Name = alpha.so\r\n[Beta]\r\nFile Name = beta.so\r\n",
            "[One]\nFile Name=one.so\nFile Name = ../up.so\n; remark\n",
        };
        int i = 0;
        for (const std::string& text : lists)
            lqfuzz::WriteFile(folder + "/list" + std::to_string(i++), text.data(), text.size());
        return 0;
    });
}
