// Seeds of the reply fuzzer: replies of both testers as the parsers read them.

#include <testsupport/FuzzSupport.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        // The fuzzer cuts at CR only, so each LF here begins the following line. 98.07mN is about
        // 10 gf and 0.98067N is 100 gf, both among the forces the fuzzer adds, while 1e308N probes
        // the top of the double range.
        const std::string seeds[] = {
            "X+1.00000 Y+2.00000 Z+3.00000\r\nX+1.00000 Y+2.00000 Z+4.00000\r\n",
            "#FORCE 98.07mN\r\n#FORCE 0.98067N\r\n#FORCE 1e308N\r\n",
            "#TURRET OA\r\n#TURRET IB\r\n#TURRET XX\r\n#TIMER 10\r\n",
            "#LOADWEIGHT 500\r\n#LOADWEIGHT 300 gf\r\n#LOADTIMER 10\r\n",
        };
        int i = 0;
        for (const std::string& seed : seeds)
            lqfuzz::WriteFile(folder + "/seed" + std::to_string(i++), seed.data(), seed.size());
        return 0;
    });
}
