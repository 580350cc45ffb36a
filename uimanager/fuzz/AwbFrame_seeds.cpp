// Frames as the live thread delivers them: 32-bit frames of a few sizes, one of another depth, one whose
// buffer is short.

#include <gdi/Bitmap.h>

#include <testsupport/FuzzSupport.h>

#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int n = 0;
        const auto write = [&](int width, int height, int bits, int missing) {
            BITMAPINFOHEADER header{
                sizeof header, width, height, 1, static_cast<WORD>(bits), 0, 0, 0, 0, 0, 0};
            std::string bytes(1, '\0');
            bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
            const long long pixels =
                static_cast<long long>(width) * (height < 0 ? -height : height) * bits / 8;
            bytes.append(static_cast<std::size_t>(pixels > missing ? pixels - missing : 0), '\x5A');
            lqfuzz::WriteFile(dir + "/frame" + std::to_string(n++), bytes.data(), bytes.size());
        };
        write(4, 3, 32, 0);
        write(16, -9, 32, 0);
        write(8, 8, 24, 0);
        write(8, 8, 32, 4);
        write(1, 1, 32, 0);
        return 0;
    });
}
