// Writes ".lf" language files as the installation ships them into the folder given.

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const char* files[][2] = {
            {"English.lf", "ID=9\r\nNAME=ENG\r\n9=English\r\n412=Korean\r\n"},
            {"Korean.lf",
             "\xEF\xBB\xBFID=0x412\nNAME=KOR\n9=Yeongeo\n412=\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n"},
        };
        for (const auto& file : files) {
            lqfuzz::WriteFile(dir + "/" + file[0], file[1], std::strlen(file[1]));
        }
        return 0;
    });
}
