// Writes "AdminDefault.ini" files as an installation carries them into the folder given.

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const char* files[][2] = {
        {"plain.ini", "# installation settings\r\nPassword=site-42\r\n"},
        {"hash.ini", "Password=$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$"
                     "0123456789abcdef0123456789abcdef0123456789A\n"},
        {"none.ini", "[Admin]\nUser=admin\n"},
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
