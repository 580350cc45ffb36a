// Writes packed DIBs as the system makes them (every bit count, with and without colour tables,
// bottom-up and top-down, with masks) into the folder given.

#include <lqbase/CLQDIBHelper.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int n = 0;
        auto save = [&](const BITMAPINFOHEADER* h, ULONGLONG bytes) {
            lqfuzz::WriteFile(dir + "/dib-" + std::to_string(n++), h, static_cast<std::size_t>(bytes));
        };
        for (int bits : {1, 4, 8, 16, 24, 32})
            for (int height : {3, -3}) {
                std::unique_ptr<BYTE[]> mem(
                    reinterpret_cast<BYTE*>(CLQDIBHelper::GetBitmapInfoMem(5, height, bits, nullptr)));
                auto* h = reinterpret_cast<BITMAPINFOHEADER*>(mem.get());
                if (!h)
                    return 1;
                save(h, CLQDIBHelper::PackedDibBytes(h));
                if (bits <= 8) {
                    h->biClrUsed = 0; // the table is there in full: 2^bits entries
                    save(h, CLQDIBHelper::PackedDibBytes(h));
                }
            }
        // 32 bits with masks after the header.
        struct
        {
            BITMAPINFOHEADER h;
            DWORD masks[3];
            DWORD pixels[4];
        } fields{{40, 2, 2, 1, 32, BI_BITFIELDS, 16, 0, 0, 0, 0}, {0xFF0000, 0xFF00, 0xFF}, {1, 2, 3, 4}};
        save(&fields.h, sizeof fields);
        return 0;
    });
}
