// Writes live frames as the cameras deliver them (8, 24 and 32 bits, bottom-up and top-down, with a
// gray table for 8 bits) into the folder given.

#include <lqbase/CLQDIBHelper.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int n = 0;
        for (int bits : {8, 24, 32})
            for (int height : {12, -12}) {
                std::unique_ptr<BYTE[]> mem(
                    reinterpret_cast<BYTE*>(CLQDIBHelper::GetBitmapInfoMem(16, height, bits, nullptr)));
                auto* h = reinterpret_cast<BITMAPINFOHEADER*>(mem.get());
                if (!h)
                    return 1;
                for (int i = 0; bits == 8 && i < 256; ++i)
                    CLQDIBHelper::DibColors(h)[i] = {BYTE(i), BYTE(i), BYTE(i), 0};
                BYTE* pixels = CLQDIBHelper::DibPtr(h);
                for (DWORD i = 0; i < h->biSizeImage; ++i)
                    pixels[i] = static_cast<BYTE>((i % 16) < 8 ? 30 : 220); // a vertical edge
                lqfuzz::WriteFile(dir + "/frame-" + std::to_string(n++), h,
                                  static_cast<std::size_t>(CLQDIBHelper::PackedDibBytes(h)));
            }
        return 0;
    });
}
