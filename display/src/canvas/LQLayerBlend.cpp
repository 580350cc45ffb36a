#include "LQLayerBlend.h"

#include <cstdint>
#include <cstring>

namespace {

using u8x16 = std::uint8_t __attribute__((vector_size(16)));
using u16x16 = std::uint16_t __attribute__((vector_size(32)));
using u8x32 = std::uint8_t __attribute__((vector_size(32)));
using u16x32 = std::uint16_t __attribute__((vector_size(64)));

// Mask bytes of four pixels, each repeated for the pixel's four bytes.
inline u8x16 spread(const BYTE* mask)
{
    u8x16 m{};
    std::memcpy(&m, mask, 4);
    return __builtin_shufflevector(m, m, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
}

// Four pixels at a time with 128-bit vectors.
int blend4(BYTE* d, const BYTE* s, const BYTE* mask, int pixels)
{
    int i = 0;
    for (; i + 4 <= pixels; i += 4) {
        u8x16 dv, sv;
        std::memcpy(&dv, d + i * 4, 16);
        std::memcpy(&sv, s + i * 4, 16);
        const u8x16 diff = sv > dv ? sv - dv : u8x16{};
        const u16x16 product =
            __builtin_convertvector(diff, u16x16) * __builtin_convertvector(spread(mask + i), u16x16);
        dv += __builtin_convertvector(product >> 8, u8x16);
        std::memcpy(d + i * 4, &dv, 16);
    }
    return i;
}

// Eight pixels at a time where the processor has AVX2.
__attribute__((target("avx2"))) int blend8(BYTE* d, const BYTE* s, const BYTE* mask, int pixels)
{
    int i = 0;
    for (; i + 8 <= pixels; i += 8) {
        u8x32 dv, sv, mv{};
        std::memcpy(&dv, d + i * 4, 32);
        std::memcpy(&sv, s + i * 4, 32);
        std::memcpy(&mv, mask + i, 8);
        mv = __builtin_shufflevector(mv, mv, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
                                     5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
        const u8x32 diff = sv > dv ? sv - dv : u8x32{};
        const u16x32 product = __builtin_convertvector(diff, u16x32) * __builtin_convertvector(mv, u16x32);
        dv += __builtin_convertvector(product >> 8, u8x32);
        std::memcpy(d + i * 4, &dv, 32);
    }
    return i;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

} // namespace

void LQF_BlendRowPlain(BYTE* d, const BYTE* s, const BYTE* mask, int pixels)
{
    for (int i = 0; i < pixels; ++i) {
        const unsigned m = mask[i];
        for (int c = 0; c < 4; ++c) {
            const unsigned dv = d[i * 4 + c], sv = s[i * 4 + c];
            const unsigned diff = sv > dv ? sv - dv : 0;
            // diff x m / 256 < 256 - dv: the sum never passes 255.
            d[i * 4 + c] = static_cast<BYTE>(dv + ((diff * m) >> 8));
        }
    }
}

void LQF_BlendRow(BYTE* d, const BYTE* s, const BYTE* mask, int pixels)
{
    const int done = hasAvx2() ? blend8(d, s, mask, pixels) : 0;
    const int more = done + blend4(d + done * 4, s + done * 4, mask + done, pixels - done);
    LQF_BlendRowPlain(d + more * 4, s + more * 4, mask + more, pixels - more);
}
