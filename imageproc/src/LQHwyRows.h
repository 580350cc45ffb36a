#pragma once
// Row kernels on the portable SIMD layer, dispatched at run time to the best instruction set the processor
// has (a plain path on any other). Each gives exactly the result of the scalar loop it replaces.

#include <cstddef>
#include <cstdint>

namespace lqip {

// d[i] = ~s[i].
void ComplementBytes(const std::uint8_t* s, std::uint8_t* d, std::size_t n);

// d[i] = s[i] + amount saturated to 0..255; amount within -255..255.
void AddBytesSaturated(const std::uint8_t* s, std::uint8_t* d, std::size_t n, int amount);

// True when no byte of m[0..n) is zero.
bool AllBytesSet(const std::uint8_t* m, std::size_t n);

// (307 R + 604 G + 113 B) >> 10 of `width` B, G, R (channels 3) or B, G, R, A (channels 4) pixels.
void LumaRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int channels);

// The same luma shifted left by `shift` (0..8) into 16-bit values.
void LumaRow16(const std::uint8_t* s, std::uint16_t* d, std::size_t width, int channels, int shift);

// Gray bytes to B = G = R = gray pixels of `channels` 3 or 4 bytes, the fourth byte 0.
void GrayToColorRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int channels);

// B, G, R (A) pixels of `from` bytes to pixels of `to` bytes (3 or 4): a fourth byte is copied, or 0 where
// the source has none. `stream` may write d past the caches (FlushStreamedStores before it is read).
void ColorToColorRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int from, int to,
                     bool stream = false);

// acc[i] (+)= w x s[i] in 16-bit lanes (`add` false: acc is set); the caller keeps the sums in range.
void WeightedBytes16(const std::uint8_t* s, std::int16_t w, std::int16_t* acc, std::size_t n, bool add);

// acc[i] = sum over c < taps of w[c] x v[i + c x stride] in 16-bit lanes; the caller keeps the sums in
// range.
void WeightedTaps16(const std::int16_t* v, const std::int16_t* w, int taps, std::size_t stride,
                    std::int16_t* acc, std::size_t n);

// out[i] = the float acc[i] / divisor (none when 0) rounded half to even, plus offset, saturated to 0..255.
void RoundDivideToBytes16(const std::int16_t* acc, std::size_t n, int divisor, int offset, std::uint8_t* out);

// out[i] = (|acc[i]| >> shift) + offset saturated to 0..255, where m is set (a null m: everywhere).
void AbsShiftToBytes16(const std::int16_t* acc, std::size_t n, int shift, int offset, const std::uint8_t* m,
                       std::uint8_t* out);

// out[i] = max(min(|a[i]|, 255), min(|b[i]|, 255)) where m is set, else 0 (a null m: set everywhere).
void AbsMaxToBytes16(const std::int16_t* a, const std::int16_t* b, const std::uint8_t* m, std::uint8_t* out,
                     std::size_t n);

// out[i] = (|sum over k, c in 0..2 of col[k] x row[c] x r[k][i + c]| >> shift) + offset saturated to 0..255,
// where m is set (a null m: everywhere), in 16-bit lanes; the caller keeps every partial sum in range.
void Separable3x3Row16(const std::uint8_t* const* r, const std::int16_t* col, const std::int16_t* row,
                       int shift, int offset, const std::uint8_t* m, std::uint8_t* out, std::size_t n);

// out[i] = the Gaussian sum of rows[k][i + c x stride], k and c below size, with the 3x3 weights
// (1 2 1 / 2 4 2 / 1 2 1) or the 5x5 ones (0 1 2 1 0 / 1 3 4 3 1 / 2 4 8 4 2 / 1 3 4 3 1 / 0 1 2 1 0),
// (stride 1 to 4) divided by divisor (1 to 32767; none below 1) truncated, or rounded half to even when
// `rounded`, plus offset, saturated to 0..255, where m is set (a null m: everywhere). Exact: the sums are
// integers.
void GaussianRow16(const std::uint8_t* const* rows, int size, std::size_t stride, int divisor, int offset,
                   bool rounded, const std::uint8_t* m, std::uint8_t* out, std::size_t n);

// out[i] = the sum of rows[k][i + c x stride], k and c below size (3 or 5; stride 1 to 4), divided by
// size x size truncated.
void BoxMeanRow16(const std::uint8_t* const* rows, int size, std::size_t stride, std::uint8_t* out,
                  std::size_t n);

// out[i] = the middle of the nine bytes r[k][i + c], k and c in 0..2, by the 19-exchange network.
void Median9Row(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::uint8_t* out,
                std::size_t n);

// Pixels of `channels` 3 (B, G, R) or 4 (B, G, R, A) bytes to planes: planes[c][x] = byte c of pixel x, and
// planes[channels][x] = its luma (307 R + 604 G + 113 B) >> 10 with the top bit flipped (luma - 128 as a
// signed byte).
void SplitPixels(const std::uint8_t* s, std::uint8_t* const* planes, std::size_t width, int channels);

// out pixel x = the middle of the nine window pixels (rows k, columns x + c, k and c in 0..2) sorted stably
// by luma: whole pixels of `channels` 3 or 4 bytes, interleaved. planes[k * (channels + 1) + c] are the
// planes of window row k as SplitPixels makes them, each of n + 2 pixels.
void Median9ColourRow(const std::uint8_t* const* planes, int channels, std::uint8_t* out, std::size_t n);

// out[i] = the middle of the 25 bytes rows[k][i + c], k and c in 0..4 (out apart from the rows).
void Median25Row(const std::uint8_t* const* rows, std::uint8_t* out, std::size_t n);

// picks[x] = the window index (0..24, row by row) of the middle of the 25 keys l[k][x + c] + 5 k + c, k and
// c in 0..4, for keys whose low six bits are clear (picks apart from the keys).
void Median25Picks16(const std::uint16_t* const* l, std::uint8_t* picks, std::size_t n);

// d = s with its `width` pixels of `bytes` 1, 3 or 4 in reverse order.
void MirrorRow(const std::uint8_t* s, std::uint8_t* d, std::size_t width, int bytes);

// Where m is set: d = 255 when lo <= s <= hi, else 0 when `clear`; where m is 0, d stays. Returns the count
// of white pixels. A null m is set everywhere. `stream` lets whole blocks under the mask bypass the caches.
long long BinaryRow8(const std::uint8_t* s, const std::uint8_t* m, std::uint8_t* d, std::size_t n,
                     std::uint8_t lo, std::uint8_t hi, bool clear, bool stream);

} // namespace lqip
