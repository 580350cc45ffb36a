// Writes ".lf" language files as the installation ships them into the folder given.

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const char* files[][2] = {
        {"English.lf", "ID=9\r\nNAME=ENG\r\n9=English\r\n412=Korean\r\n"},
        {"Korean.lf",
         "\xEF\xBB\xBFID=0x412\nNAME=KOR\n9=Yeongeo\n412=\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n"},
    };
    for (const auto& file : files) {
        std::FILE* f = std::fopen((std::string(argv[1]) + "/" + file[0]).c_str(), "wb");
        if (!f)
            return 1;
        std::fputs(file[1], f);
        std::fclose(f);
    }
    return 0;
}
