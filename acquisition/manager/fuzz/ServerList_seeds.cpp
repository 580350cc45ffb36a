// Seeds of the server-list fuzzer: lists as installations write them.

#include <testsupport/FuzzSupport.h>

#include <filesystem>

// Writes each list text to its own file in the seed folder, "list0" and "list1".
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        // In the second text "[Second]" directly follows "[First]", so it is read as First's file
        // line and starts no entry.
        const std::string lists[] = {
            "[GVCam-V300]\r\nFile Name=Acq_V300.so\r\n[Video Capture]\r\nFile Name=Acq_WDM.so\r\n",
            "[ Blank ]\nFile Name= spaced.so\n[First]\n[Second]\nx=y\n; remark\n[Last]",
        };
        int i = 0;
        for (const std::string& text : lists)
            lqfuzz::WriteFile(folder + "/list" + std::to_string(i++), text.data(), text.size());
        return 0;
    });
}
