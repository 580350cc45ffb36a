// Writes reports of the switch at both lengths, pressed and released, and a few of wrong lengths.

#include <testsupport/FuzzSupport.h>

#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const std::string pressed("\x02\xFE\xFF", 3);
        const std::string padded("\x08\xFF\xFF\0\0\0\0\0\0", 9);
        const std::string wrong("\x01\xFE\x03\xFE\xFF\x00\x00", 7);
        lqfuzz::WriteFile(dir + "/pressed", pressed.data(), pressed.size());
        lqfuzz::WriteFile(dir + "/padded-released", padded.data(), padded.size());
        lqfuzz::WriteFile(dir + "/wrong-lengths", wrong.data(), wrong.size());
        lqfuzz::WriteFile(dir + "/press-then-release", (pressed + padded).data(),
                          pressed.size() + padded.size());
        return 0;
    });
}
