/*
 * Changes pixels one by one, each result depending on its own source pixel alone: complement,
 * added offset, or scaling around a centre. Every public method first checks the binding, then
 * picks the arithmetic by the source's data format and hands it to Walk, which visits the area of
 * interest in bands of rows. Pixels outside the rectangle or under a zero mask value keep what the
 * destination already held. The return value is 1 after a walk, and 0 when the binding is
 * incomplete or the format has no case.
 */
#include <lqip/CLQIPColorControl.h>

#include "LQColorKernels.h"
#include "LQHwyPixels.h"
#include "LQHwyRows.h"
#include "LQIPRankKernels.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using lqcc::Load;
using lqcc::Store;

// Calls op(source pixel, destination pixel) for every pixel of the AOI whose mask value is nonzero; a row
// the mask covers whole goes to row(source, destination, bytes) instead, one loop that vectorises.
template <int Bytes, class Op, class Row> int Walk(CLQIPBase& frame, Op op, Row row)
{
    const CLQImage& src = *frame.GetSrcImage();
    CLQImage& dst = *frame.GetDstImage();
    const CRect r = *frame.GetAOIRect();
    const CLQGImage& mask = *frame.GetAOIImage();
    // An empty area counts as done, not as a failure.
    if (r.Width() <= 0 || r.Height() <= 0)
        return 1;
    const bool full = frame.IsAOIFull();
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(r.Width()) * Bytes;
    // Whole rows that follow one another in memory, in both images the same way round: one span.
    const auto span = [&](const CLQImageBase& image, int first, int last) -> std::ptrdiff_t {
        // One span needs full-width rows, at least two of them so that a step can be measured, and
        // a byte total that fits the int length row() takes. Returning 0 means the band goes row
        // by row.
        if (r.left != 0 || r.Width() != image.Width() || last - first < 2 ||
            rowBytes * (last - first) > std::numeric_limits<int>::max())
            return 0;
        // With 100 pixels of 3 bytes, rowBytes is 300: a step of 300 is top-down without padding,
        // -300 is bottom-up without padding, and 304 has padding bytes between the rows, so no
        // span.
        const std::ptrdiff_t step = image.GetLine(first + 1) - image.GetLine(first);
        return (step == rowBytes || step == -rowBytes) &&
                       image.GetLine(last - 1) - image.GetLine(first) == step * (last - 1 - first)
                   ? step
                   : 0;
    };
    lqip::ForEachRowBand(
        r.top, r.bottom, r.Width(),
        [&](int first, int last) {
            if (full) {
                const std::ptrdiff_t step = span(src, first, last);
                // Equal steps also mean equal direction. If one image ran top-down and the other
                // bottom-up, a single span would pair the first source row with the last
                // destination row.
                if (step != 0 && step == span(dst, first, last)) {
                    // In a bottom-up image the last row has the lowest address, and the span has
                    // to start there.
                    const int lowest = step > 0 ? first : last - 1;
                    row(src.GetLine(lowest), dst.GetLine(lowest),
                        static_cast<int>(rowBytes * (last - first)));
                    lqip::FlushStreamedStores();
                    return;
                }
            }
            lqip::ForEachRowInMemoryOrder(first, last, [&](int y) {
                const BYTE* s = src.GetLine(y);
                BYTE* d = dst.GetLine(y);
                const BYTE* m = mask.GetLine(y);
                if (full || lqip::AllSet(m + r.left, r.Width())) {
                    row(s + r.left * Bytes, d + r.left * Bytes, r.Width() * Bytes);
                    return;
                }
                for (int x = r.left; x < r.right; ++x)
                    if (m[x])
                        op(s + x * Bytes, d + x * Bytes);
            });
            // Rows may have been streamed; one fence a band is cheap either way.
            lqip::FlushStreamedStores();
        },
        lqip::kPixelMapGrain);
    return 1;
}

template <int Bytes, class Op> int Walk(CLQIPBase& frame, Op op)
{
    return Walk<Bytes>(frame, op, [op](const BYTE* s, BYTE* d, int bytes) {
        for (int i = 0; i < bytes; i += Bytes)
            op(s + i, d + i);
    });
}

// The complement of every byte: of every integer format, whatever its word size.
template <int Bytes> int WalkComplement(CLQIPBase& frame)
{
    const CRect r = *frame.GetAOIRect();
    // The size is that of the whole area, not of one row() call, so all rows of one walk use the
    // same kind of store. The max with 0 keeps a negative width or height from turning into a huge
    // unsigned number.
    const bool stream = static_cast<std::size_t>(std::max(0, r.Width())) * std::max(0, r.Height()) * Bytes >=
                        lqip::kStreamStoreBytes;
    return Walk<Bytes>(
        frame,
        [](const BYTE* s, BYTE* d) {
            for (int i = 0; i < Bytes; ++i)
                d[i] = static_cast<BYTE>(~s[i]);
        },
        [stream](const BYTE* s, BYTE* d, int bytes) {
            if (stream)
                lqip::ComplementBytesStreamed(s, d, static_cast<std::size_t>(bytes));
            else
                lqip::ComplementBytes(s, d, static_cast<std::size_t>(bytes));
        });
}

// amount (within -255..255) added to every byte, saturated to 0..255.
template <int Bytes> int WalkAddBytes(CLQIPBase& frame, int amount)
{
    auto add = [amount](const BYTE* s, BYTE* d, int bytes) {
        lqip::AddBytesSaturated(s, d, static_cast<std::size_t>(bytes), amount);
    };
    // A masked pixel uses the same routine with a length of Bytes, so partly masked rows get the
    // same values as whole ones.
    return Walk<Bytes>(
        frame, [add](const BYTE* s, BYTE* d) { add(s, d, Bytes); }, add);
}

float SaturateFloat(float v) { return std::clamp(v, -FLT_MAX, FLT_MAX); }

// A channel moved by a signed amount, saturated to 0..max.
inline uint32_t AddSaturated(uint32_t v, long long amount, uint32_t max)
{
    // The sum is formed in long long, so it cannot wrap before the clamp: 65000 + 1000 gives 65535
    // for a 16-bit channel, and 10 - 50 gives 0.
    return static_cast<uint32_t>(std::clamp<long long>(v + amount, 0, max));
}

// The integer part of a float product, bounded so that the conversion is defined (NaN gives 0).
inline long long TruncBounded(double v)
{
    if (!(v == v))
        return 0;
    // The cast drops the fraction towards zero, so -40.5 becomes -40. The bound also leaves room
    // in a long long for the centre that callers add afterwards.
    return static_cast<long long>(std::clamp(v, -9.0e15, 9.0e15));
}

// (v - centre) x factor + centre in single precision, to the nearest integer (ties to even), saturated.
inline uint32_t PackedContrast(uint32_t v, float factor, int centre, uint32_t max)
{
    // With factor 1.5 and centre 128, 201 gives 73 x 1.5 + 128 = 237.5 and rounds to 238. The grey
    // formats truncate the product before adding the centre and get 109 + 128 = 237.
    const float f = static_cast<float>(static_cast<int>(v) - centre) * factor + static_cast<float>(centre);
    // Written as a negated comparison so that NaN takes this exit too, before the conversion to an
    // integer.
    if (!(f > 0.0f))
        return 0;
    if (f >= static_cast<float>(max))
        return max;
    return static_cast<uint32_t>(std::nearbyint(f));
}

} // namespace

int CLQIPColorControl::Invert()
{
    if (!CheckImage())
        return 0;
    // For unsigned values the complement equals the maximum minus the value, 200 becoming 55 in a
    // byte. It works bit by bit, so 16-bit and 32-bit words can be handled as plain bytes. The
    // fourth channel of the BGRA formats is inverted along with the colours.
    switch (GetSrcImage()->GetDataFormat()) {
    case LQIDF_GRAY8:
        return WalkComplement<1>(*this);
    case LQIDF_GRAY16:
        return WalkComplement<2>(*this);
    case LQIDF_GRAY24:
    case LQIDF_BGR24:
        return WalkComplement<3>(*this);
    case LQIDF_BGRA32:
    case LQIDF_GRAY32:
        return WalkComplement<4>(*this);
    case LQIDF_FLOAT32:
        // Floats are mirrored around 0.5 and not clamped: 0.25 becomes 0.75, and 1.5 becomes -0.5.
        return Walk<4>(*this, [](const BYTE* s, BYTE* d) { Store<float>(d, 1.0f - Load<float>(s)); });
    case LQIDF_BGRA64:
    case LQIDF_GRAY64:
        return WalkComplement<8>(*this);
    default:
        return 0;
    }
}

int CLQIPColorControl::ChangeBrightness(int offset)
{
    if (!CheckImage())
        return 0;
    // Widened first, because negating the smallest int would overflow. An offset of 300 gives
    // packed = 44, -300 gives -44 and 256 gives 0, whereas GRAY8 limits 300 to 255 and saturates.
    const long long amount = offset;
    // The four-channel formats add the offset's magnitude modulo 256 to every channel, or take it away.
    const long long packed = offset >= 0 ? (amount & 255) : -((-amount) & 255);
    switch (GetSrcImage()->GetDataFormat()) {
    case LQIDF_GRAY8:
        // Beyond +-255 every byte saturates the same way.
        return WalkAddBytes<1>(*this, static_cast<int>(std::clamp<long long>(amount, -255, 255)));
    case LQIDF_GRAY16:
        return Walk<2>(*this, [amount](const BYTE* s, BYTE* d) {
            Store<uint16_t>(d, static_cast<uint16_t>(AddSaturated(Load<uint16_t>(s), amount, 65535)));
        });
    case LQIDF_BGRA32:
        return WalkAddBytes<4>(*this, static_cast<int>(packed));
    case LQIDF_GRAY32:
        return Walk<4>(*this, [amount](const BYTE* s, BYTE* d) {
            Store<uint32_t>(d, AddSaturated(Load<uint32_t>(s), amount, 0xffffffffu));
        });
    case LQIDF_FLOAT32:
        // The offset is added in the pixel's own units, so an offset of 1 moves a float pixel by a
        // full 1.0.
        return Walk<4>(*this, [offset](const BYTE* s, BYTE* d) {
            Store<float>(d, SaturateFloat(Load<float>(s) + static_cast<float>(offset)));
        });
    case LQIDF_BGRA64:
        return Walk<8>(*this, [packed](const BYTE* s, BYTE* d) {
            // The factor 257 stretches the byte-sized offset to 16 bits: 255 x 257 = 65535, and an
            // offset of 10 adds 2570 to each channel.
            for (int i = 0; i < 4; ++i)
                Store<uint16_t>(d + 2 * i, static_cast<uint16_t>(
                                               AddSaturated(Load<uint16_t>(s + 2 * i), 257 * packed, 65535)));
        });
    default:
        return 0;
    }
}

int CLQIPColorControl::ChangeContrast(float factor, int centre)
{
    if (!CheckImage())
        return 0;
    // Used for the 8-bit and 16-bit grey formats. The centre is in the units of the pixel value
    // and is not rescaled by format, so 128 is mid-range for bytes but close to black in 16 bits.
    auto single = [factor, centre](uint32_t v, uint32_t max) {
        const long long moved =
            TruncBounded(static_cast<float>(static_cast<long long>(v) - centre) * factor) + centre;
        return static_cast<uint32_t>(std::clamp<long long>(moved, 0, max));
    };
    switch (GetSrcImage()->GetDataFormat()) {
    case LQIDF_GRAY8:
        return Walk<1>(*this, [single](const BYTE* s, BYTE* d) { *d = static_cast<BYTE>(single(*s, 255)); });
    case LQIDF_GRAY16:
        return Walk<2>(*this, [single](const BYTE* s, BYTE* d) {
            Store<uint16_t>(d, static_cast<uint16_t>(single(Load<uint16_t>(s), 65535)));
        });
    case LQIDF_BGRA32:
        return Walk<4>(*this, [factor, centre](const BYTE* s, BYTE* d) {
            // All four channels are scaled, the fourth one included.
            for (int i = 0; i < 4; ++i)
                d[i] = static_cast<BYTE>(PackedContrast(s[i], factor, centre, 255));
        });
    case LQIDF_GRAY32:
        return Walk<4>(*this, [factor, centre](const BYTE* s, BYTE* d) {
            // A 32-bit value does not fit a float's mantissa: the product in double.
            const long long moved =
                TruncBounded(static_cast<double>(static_cast<long long>(Load<uint32_t>(s)) - centre) *
                             factor) +
                centre;
            Store<uint32_t>(d, static_cast<uint32_t>(std::clamp<long long>(moved, 0, 0xffffffffLL)));
        });
    case LQIDF_FLOAT32:
        return Walk<4>(*this, [factor, centre](const BYTE* s, BYTE* d) {
            const float c = static_cast<float>(centre);
            Store<float>(d, SaturateFloat((Load<float>(s) - c) * factor + c));
        });
    case LQIDF_BGRA64:
        return Walk<8>(*this, [factor, centre](const BYTE* s, BYTE* d) {
            for (int i = 0; i < 4; ++i)
                Store<uint16_t>(d + 2 * i, static_cast<uint16_t>(PackedContrast(Load<uint16_t>(s + 2 * i),
                                                                                factor, centre, 65535)));
        });
    default:
        return 0;
    }
}
