// Writes INI files of the shapes the readers meet into the folder given: shipped defaults with CR LF
// ends, duplicate sections and keys, quotes, comments, a header without "]", an empty file.

#include <testsupport/FuzzSupport.h>

#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const char* seeds[] = {
            "[Common]\r\nExposure=-6\r\nAuto Exposure=0\r\nGain=14\r\n\r\n[Bright]\r\nExposure=-3\r\n",
            "; comment\n[Common]\nGain = \"14\"\nGain=15\n[common]\nExposure='x'\n[Open\nk=v\n",
            "top=1\n[ZARoz-AVI2 Config]\nWhite Ballance=4150\nno equals\n=empty\n",
            "",
        };
        int n = 0;
        for (const char* seed : seeds)
            lqfuzz::WriteFile(dir + "/seed" + std::to_string(n++) + ".ini", seed, std::string(seed).size());
        return 0;
    });
}
