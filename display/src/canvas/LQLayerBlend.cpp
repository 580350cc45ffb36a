/*
 * Blends a row of 4-byte pixels through a mask, vector kernel first and plain loop for the pixels
 * it leaves.
 */
#include "LQLayerBlend.h"

#include "LQHwyLayerRows.h"

#include <cstdint>
#include <cstring>

void LQF_BlendRowPlain(BYTE* d, const BYTE* s, const BYTE* mask, int pixels)
{
    for (int i = 0; i < pixels; ++i) {
        const unsigned m = mask[i];
        for (int c = 0; c < 4; ++c) {
            const unsigned dv = d[i * 4 + c], sv = s[i * 4 + c];
            // With d = 100 and s = 200, mask 128 gives 150 and mask 255 gives 199.
            const unsigned diff = sv > dv ? sv - dv : 0;
            // diff x m / 256 < 256 - dv: the sum never passes 255.
            d[i * 4 + c] = static_cast<BYTE>(dv + ((diff * m) >> 8));
        }
    }
}

void LQF_BlendRow(BYTE* d, const BYTE* s, const BYTE* mask, int pixels)
{
    const int done = pixels > 0 ? lqdisplay::BlendRow(d, s, mask, pixels) : 0;
    LQF_BlendRowPlain(d + done * 4, s + done * 4, mask + done, pixels - done);
}
