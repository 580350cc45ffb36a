// Writes "AdminDefault.ini" files as an installation carries them into the folder given.

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        // Three cases for the reader: a clear-text password below a comment line with CRLF ends, a
        // value in Argon2id hash form, and a file without a "Password=" line.
        const char* files[][2] = {
            {"plain.ini", "# installation settings\r\nPassword=site-42\r\n"},
            {"hash.ini", "Password=$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$"
                         "0123456789abcdef0123456789abcdef0123456789A\n"},
            {"none.ini", "[Admin]\nUser=admin\n"},
        };
        for (const auto& file : files) {
            // The length leaves out the terminating zero, so a seed ends with its last text byte.
            lqfuzz::WriteFile(dir + "/" + file[0], file[1], std::strlen(file[1]));
        }
        return 0;
    });
}
