/*
 * Converts a whole image from one colour model to another, row by row, with a kernel looked up for
 * the pair of models. Binding empties the destination, because its final format is known only when
 * a conversion is called; Execute then allocates it, builds a lookup table for indexed sources and
 * runs the kernel over bands of rows. The named converters reach Execute through Run, which
 * insists on the source model in their name, while the CONVERTto methods go through Dispatch,
 * which takes whatever model the source has. Masks and rectangles play no part here.
 */
#include <lqip/CLQIPColorConversion.h>

#include "LQColorKernels.h"
#include "LQHwyPixels.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQImage.h>

#include <cstring>
#include <vector>

namespace {

// Destinations from this size on are far larger than the caches.
constexpr std::size_t kStreamBytes = std::size_t(16) << 20;

// These are the targets for which Accepts is stricter about LOGL and LOGLUV sources.
bool Is16(int target) { return target == LQCM_GRAY16 || target == LQCM_RGB16 || target == LQCM_RGBA16; }

// The LOGL and LOGLUV members to 8-bit targets take either value of their pair.
bool Accepts(int member, int model, int target)
{
    // Relies on the second value of each pair directly following the first in the enumeration. For
    // example, LOGLtoGRAY8 accepts LQCM_LOGL and LQCM_LOGL + 1, but LOGLtoGRAY16 accepts only
    // LQCM_LOGL + 1.
    if (member == LQCM_LOGL || member == LQCM_LOGLUV)
        return model == member + 1 || (model == member && !Is16(target));
    return model == member;
}

// Output of every possible index: entries the palette lacks are black.
std::vector<BYTE> IndexTable(const CLQPalette& palette, int model, int target)
{
    // Models below 16 bits all get 256 entries, even those with fewer possible indices, so that
    // every byte value has an entry.
    const int size = model == LQCM_INDEX16 ? 65536 : 256;
    // A negative palette count is treated as 0, and entries beyond the index range are dropped:
    // 300 entries for an 8-bit index leave 256.
    const int count = std::min(std::max(palette.GetPaletteNum(), 0), size);
    const LQ_BGRA8* entries = palette.GetPalette();
    // Without palette data the result is still a full-sized table of zeros, 256 bytes for a GRAY8
    // target or 1024 for a colour one, so lookups stay inside it.
    if (!entries)
        return std::vector<BYTE>(target == LQCM_GRAY8 ? size : 4 * size, 0);
    // A grey table holds one byte per index, so the luma is worked out once per palette entry and
    // not once per pixel.
    if (target == LQCM_GRAY8) {
        std::vector<BYTE> table(size, 0);
        for (int i = 0; i < count; ++i)
            table[i] = static_cast<BYTE>(lqcc::Luma(entries[i].r, entries[i].g, entries[i].b));
        return table;
    }
    // Colour tables hold four bytes per index in the order blue, green, red, zero: index 5
    // occupies bytes 20 to 23. The layout is the same for RGB8 and RGBA8 targets.
    std::vector<BYTE> table(4 * static_cast<std::size_t>(size), 0);
    for (int i = 0; i < count; ++i) {
        table[4 * i] = entries[i].b;
        table[4 * i + 1] = entries[i].g;
        table[4 * i + 2] = entries[i].r;
    }
    return table;
}

// Re-creates the destination with the target model and the source's size. A destination that already has
// them (a conversion repeated on one binding) keeps its block: every byte of it is written again, and what
// Create would drop is dropped. No zero fill: the kernels write every byte, padding and alpha included.
bool Recreate(CLQImage& dst, int target, int width, int height)
{
    // A destination with an alpha buffer or codec information does not qualify for reuse and goes
    // through Create, since the branch below clears neither.
    if (dst.IsCreated() && dst.GetColorModel() == target && dst.Width() == width && dst.Height() == height &&
        !dst.GetAlphaBuffer() && !dst.GetImageCodecInfo()) {
        // These would otherwise still describe the picture from the previous conversion, as
        // reusing the block skips Create.
        dst.GetPalette().Remove();
        dst.SetImageCalibrationInfo(nullptr, 0);
        dst.RemoveAOI();
        dst.SetContext(nullptr);
        return true;
    }
    return dst.Create(target, width, height, 0) != 0;
}

} // namespace

int CLQIPColorConversion::SetImage(CLQImage* destination, CLQImage* source, CLQGImage*, CRect*)
{
    // The base method deals with null arguments: it releases the images bound before and returns
    // 0.
    if (!destination || !source)
        return CLQIPBase::SetImage(destination, source, nullptr, nullptr);
    if (destination == source) {
        // Removing the destination's pixels would remove the source's: read from a private copy.
        CLQIPBase::SetImage(source, 1, nullptr, nullptr);
        // This has to follow the binding above: once the copy is the source, emptying the caller's
        // image loses no pixels, and the converted picture can be written back into it.
        destination->Remove();
        return 1;
    }
    // The destination is made in the target's format by the conversion: no source-sized block first.
    destination->Remove();
    // With create false, Bind leaves the emptied destination unallocated; Recreate gives it its
    // model and size when a conversion runs.
    return Bind(destination, source, nullptr, nullptr, false);
}

int CLQIPColorConversion::SetImage(CLQImage* image, int inPlace, CLQGImage*, CRect*)
{
    // The base binds a destination of the source's format, either the caller's image with a
    // private copy as source, or a new image. Its pixels are dropped below because the conversion
    // allocates in the target's format. In both cases the source is a different object, so it
    // keeps its pixels.
    const int bound = CLQIPBase::SetImage(image, inPlace, nullptr, nullptr);
    if (bound)
        GetDstImage()->Remove();
    return bound;
}

// Expects both images to be bound, which the callers check. The factors are only borrowed, so the
// array must stay valid until this returns; a null pointer means that no factors are given.
void CLQIPColorConversion::Execute(int model, int target, const float* factors)
{
    const lqcc::RowFn kernel = lqcc::FindRowKernel(model, target);
    CLQImage& src = *GetSrcImage();
    CLQImage& dst = *GetDstImage();
    // The kernel is tested first, so a pair without one leaves the destination as it was.
    if (!kernel || !Recreate(dst, target, src.Width(), src.Height()))
        return;
    // Declared out here because job.lut points into it: the table must live until the last band is
    // finished.
    std::vector<BYTE> table;
    lqcc::RowJob job;
    job.factors = factors;
    // The range test needs the INDEX models to lie next to each other in the enumeration, from
    // LQCM_INDEX1 to LQCM_INDEX16. Other models have their values converted directly and need no
    // table.
    if (model >= LQCM_INDEX1 && model <= LQCM_INDEX16) {
        table = IndexTable(src.GetPalette(), model, target);
        job.lut = table.data();
    }
    const int width = dst.Width();
    // A row of 5 pixels at 3 bytes uses 15 bytes; with a stride of 16, one byte of padding is left
    // over.
    const std::size_t used = static_cast<std::size_t>(width) * dst.GetByteCount();
    const std::size_t padding = static_cast<std::size_t>(dst.GetStride()) - used;
    // The threshold is 16777216 bytes, padding included: a 2048 x 2048 destination at 4 bytes a
    // pixel just reaches it. The choice is made once for the whole image, so each row and the
    // fence at the end of each band agree on it.
    job.stream = static_cast<std::size_t>(dst.GetStride()) * dst.Height() >= kStreamBytes;
    lqip::ForEachRowBand(
        0, dst.Height(), width,
        [&](int first, int last) {
            lqip::ForEachRowInMemoryOrder(first, last, [&](int y) {
                BYTE* row = dst.GetLine(y);
                kernel(src.GetLine(y), row, width, job);
                // The block may be freshly allocated without a zero fill or reused from an earlier
                // conversion, so padding left alone would hold arbitrary or old bytes.
                if (padding)
                    std::memset(row + used, 0, padding);
            });
            // Streamed rows are in flight until fenced, and the band's rows are read after it ends.
            if (job.stream)
                lqip::FlushStreamedStores();
        },
        lqip::kPixelMapGrain);
}

int CLQIPColorConversion::Run(int member, int target, const float* factors)
{
    if (!GetSrcImage() || !GetDstImage())
        return 0;
    // The source's actual model is passed on, not the member's, because a LOGL or LOGLUV converter
    // may accept either of two models and the kernel has to match the one present.
    const int model = GetSrcImage()->GetColorModel();
    // A mismatch is refused before anything is written: RGB8toGRAY8 on a GRAY16 source returns 0
    // and leaves the destination alone.
    if (!Accepts(member, model, target) || !lqcc::FindRowKernel(model, target))
        return 0;
    Execute(model, target, factors);
    return 1;
}

int CLQIPColorConversion::RunFactors(int member, int target, float red, float green, float blue)
{
    // A local array is enough, since Run finishes the conversion before it returns.
    const float factors[3] = {red, green, blue};
    // Three exact ones change nothing, so they are passed as a null pointer, the same as Dispatch
    // does. The comparison is exact: 0.999 for one channel sends all three factors to the kernel.
    const bool unit = red == 1.0f && green == 1.0f && blue == 1.0f;
    return Run(member, target, unit ? nullptr : factors);
}

int CLQIPColorConversion::Dispatch(int target)
{
    CLQImage* src = GetSrcImage();
    CLQImage* dst = GetDstImage();
    if (!src || !dst)
        return 0;
    const int model = src->GetColorModel();
    // The source already has the wanted model, so the image is assigned whole and neither a kernel
    // nor Recreate is involved.
    if (model == target) {
        *dst = *src;
        return 1;
    }
    // Checked here as well as in Execute because Execute returns nothing: this is where an
    // unsupported pair turns into a 0 for the caller.
    if (!lqcc::FindRowKernel(model, target))
        return 0;
    Execute(model, target, nullptr);
    return 1;
}

// These six fix only the target. The source may be of any model that has a kernel for it, or of
// the target model itself, which gives a plain assignment.
int CLQIPColorConversion::CONVERTtoGRAY8() { return Dispatch(LQCM_GRAY8); }
int CLQIPColorConversion::CONVERTtoGRAY16() { return Dispatch(LQCM_GRAY16); }
int CLQIPColorConversion::CONVERTtoRGB8() { return Dispatch(LQCM_RGB8); }
int CLQIPColorConversion::CONVERTtoRGB16() { return Dispatch(LQCM_RGB16); }
int CLQIPColorConversion::CONVERTtoRGBA8() { return Dispatch(LQCM_RGBA8); }
int CLQIPColorConversion::CONVERTtoRGBA16() { return Dispatch(LQCM_RGBA16); }

// Unlike INDEX8toGRAY8, this neither compares the source's model nor reports a result: the pixels
// are read as 8-bit indices whatever the model says. The caller must therefore bind an 8-bit
// indexed source. The same holds for the two methods that follow.
void CLQIPColorConversion::INDEX8btoGRAY8()
{
    if (GetSrcImage() && GetDstImage())
        Execute(LQCM_INDEX8, LQCM_GRAY8, nullptr);
}
void CLQIPColorConversion::INDEX8btoRGB8()
{
    if (GetSrcImage() && GetDstImage())
        Execute(LQCM_INDEX8, LQCM_RGB8, nullptr);
}
void CLQIPColorConversion::INDEX8btoRGBA8()
{
    if (GetSrcImage() && GetDstImage())
        Execute(LQCM_INDEX8, LQCM_RGBA8, nullptr);
}

int CLQIPColorConversion::RGB8toLOGLUV() { return 0; }
int CLQIPColorConversion::RGB16toLOGLUV() { return 0; }
int CLQIPColorConversion::RGBA8toLOGLUV() { return 0; }
int CLQIPColorConversion::RGBA16toLOGLUV() { return 0; }
int CLQIPColorConversion::HSIAdjust(float, float, float) { return 0; }

// The named converters: each checks its own source model and runs the kernel of its pair.
#define LQ_CONVERT(S, T)                                                                                     \
    int CLQIPColorConversion::S##to##T() { return Run(LQCM_##S, LQCM_##T); }
// The form with one factor per colour channel. LQ_CONVERT_F(GRAY8, RGB8) defines GRAY8toRGB8(red,
// green, blue), which calls RunFactors with LQCM_GRAY8 and LQCM_RGB8. Both arguments are pasted
// into names, so they must match the LQCM_ constants and a method declared in the class letter for
// letter.
#define LQ_CONVERT_F(S, T)                                                                                   \
    int CLQIPColorConversion::S##to##T(float red, float green, float blue)                                   \
    {                                                                                                        \
        return RunFactors(LQCM_##S, LQCM_##T, red, green, blue);                                             \
    }

// Grey and LOGL sources going to RGB or RGBA targets use the factor form; every other pair uses
// the plain one. A line here only creates the method: the pair also needs a row kernel, or the
// call returns 0. The reverse holds too, as a pair not listed, such as GRAY8 to GRAY16, can still
// be requested through CONVERTtoGRAY16 and succeeds if a kernel exists.
LQ_CONVERT(GRAY1, GRAY8)
LQ_CONVERT_F(GRAY1, RGB8)
LQ_CONVERT_F(GRAY1, RGBA8)
LQ_CONVERT(GRAY2, GRAY8)
LQ_CONVERT_F(GRAY2, RGB8)
LQ_CONVERT_F(GRAY2, RGBA8)
LQ_CONVERT(GRAY3, GRAY8)
LQ_CONVERT_F(GRAY3, RGB8)
LQ_CONVERT_F(GRAY3, RGBA8)
LQ_CONVERT(GRAY4, GRAY8)
LQ_CONVERT_F(GRAY4, RGB8)
LQ_CONVERT_F(GRAY4, RGBA8)
LQ_CONVERT(GRAY5, GRAY8)
LQ_CONVERT_F(GRAY5, RGB8)
LQ_CONVERT_F(GRAY5, RGBA8)
LQ_CONVERT(GRAY6, GRAY8)
LQ_CONVERT_F(GRAY6, RGB8)
LQ_CONVERT_F(GRAY6, RGBA8)
LQ_CONVERT(GRAY7, GRAY8)
LQ_CONVERT_F(GRAY7, RGB8)
LQ_CONVERT_F(GRAY7, RGBA8)
LQ_CONVERT_F(GRAY8, RGB8)
LQ_CONVERT_F(GRAY8, RGBA8)
LQ_CONVERT(GRAY10, GRAY8)
LQ_CONVERT(GRAY10, GRAY16)
LQ_CONVERT_F(GRAY10, RGB8)
LQ_CONVERT_F(GRAY10, RGB16)
LQ_CONVERT_F(GRAY10, RGBA8)
LQ_CONVERT_F(GRAY10, RGBA16)
LQ_CONVERT(GRAY12, GRAY8)
LQ_CONVERT(GRAY12, GRAY16)
LQ_CONVERT_F(GRAY12, RGB8)
LQ_CONVERT_F(GRAY12, RGB16)
LQ_CONVERT_F(GRAY12, RGBA8)
LQ_CONVERT_F(GRAY12, RGBA16)
LQ_CONVERT(GRAY14, GRAY8)
LQ_CONVERT(GRAY14, GRAY16)
LQ_CONVERT_F(GRAY14, RGB8)
LQ_CONVERT_F(GRAY14, RGB16)
LQ_CONVERT_F(GRAY14, RGBA8)
LQ_CONVERT_F(GRAY14, RGBA16)
LQ_CONVERT(GRAY16, GRAY8)
LQ_CONVERT_F(GRAY16, RGB8)
LQ_CONVERT_F(GRAY16, RGB16)
LQ_CONVERT_F(GRAY16, RGBA8)
LQ_CONVERT_F(GRAY16, RGBA16)
LQ_CONVERT(GRAY24, GRAY8)
LQ_CONVERT(GRAY24, GRAY16)
LQ_CONVERT_F(GRAY24, RGB8)
LQ_CONVERT_F(GRAY24, RGB16)
LQ_CONVERT_F(GRAY24, RGBA8)
LQ_CONVERT_F(GRAY24, RGBA16)
LQ_CONVERT(GRAY32, GRAY8)
LQ_CONVERT(GRAY32, GRAY16)
LQ_CONVERT_F(GRAY32, RGB8)
LQ_CONVERT_F(GRAY32, RGB16)
LQ_CONVERT_F(GRAY32, RGBA8)
LQ_CONVERT_F(GRAY32, RGBA16)
LQ_CONVERT(GRAY64, GRAY8)
LQ_CONVERT(GRAY64, GRAY16)
LQ_CONVERT_F(GRAY64, RGB8)
LQ_CONVERT_F(GRAY64, RGB16)
LQ_CONVERT_F(GRAY64, RGBA8)
LQ_CONVERT_F(GRAY64, RGBA16)
LQ_CONVERT(GRAYA8, GRAY8)
LQ_CONVERT_F(GRAYA8, RGB8)
LQ_CONVERT_F(GRAYA8, RGBA8)
LQ_CONVERT(GRAYA16, GRAY8)
LQ_CONVERT(GRAYA16, GRAY16)
LQ_CONVERT_F(GRAYA16, RGB8)
LQ_CONVERT_F(GRAYA16, RGB16)
LQ_CONVERT_F(GRAYA16, RGBA8)
LQ_CONVERT_F(GRAYA16, RGBA16)
LQ_CONVERT(GRAYF, GRAY8)
LQ_CONVERT(GRAYF, GRAY16)
LQ_CONVERT_F(GRAYF, RGB8)
LQ_CONVERT_F(GRAYF, RGB16)
LQ_CONVERT_F(GRAYF, RGBA8)
LQ_CONVERT_F(GRAYF, RGBA16)
LQ_CONVERT(RGB1, GRAY8)
LQ_CONVERT(RGB1, RGB8)
LQ_CONVERT(RGB1, RGBA8)
LQ_CONVERT(RGB2, GRAY8)
LQ_CONVERT(RGB2, RGB8)
LQ_CONVERT(RGB2, RGBA8)
LQ_CONVERT(RGB4, GRAY8)
LQ_CONVERT(RGB4, RGB8)
LQ_CONVERT(RGB4, RGBA8)
LQ_CONVERT(RGB5, GRAY8)
LQ_CONVERT(RGB5, RGB8)
LQ_CONVERT(RGB5, RGBA8)
LQ_CONVERT(RGB565, GRAY8)
LQ_CONVERT(RGB565, RGB8)
LQ_CONVERT(RGB565, RGBA8)
LQ_CONVERT(RGB6, GRAY8)
LQ_CONVERT(RGB6, RGB8)
LQ_CONVERT(RGB6, RGBA8)
LQ_CONVERT(RGB8, GRAY8)
LQ_CONVERT(RGB8, RGBA8)
LQ_CONVERT(RGB10, GRAY8)
LQ_CONVERT(RGB10, GRAY16)
LQ_CONVERT(RGB10, RGB8)
LQ_CONVERT(RGB10, RGB16)
LQ_CONVERT(RGB10, RGBA8)
LQ_CONVERT(RGB10, RGBA16)
LQ_CONVERT(RGB12, GRAY8)
LQ_CONVERT(RGB12, GRAY16)
LQ_CONVERT(RGB12, RGB8)
LQ_CONVERT(RGB12, RGB16)
LQ_CONVERT(RGB12, RGBA8)
LQ_CONVERT(RGB12, RGBA16)
LQ_CONVERT(RGB14, GRAY8)
LQ_CONVERT(RGB14, GRAY16)
LQ_CONVERT(RGB14, RGB8)
LQ_CONVERT(RGB14, RGB16)
LQ_CONVERT(RGB14, RGBA8)
LQ_CONVERT(RGB14, RGBA16)
LQ_CONVERT(RGB16, GRAY8)
LQ_CONVERT(RGB16, GRAY16)
LQ_CONVERT(RGB16, RGB8)
LQ_CONVERT(RGB16, RGBA8)
LQ_CONVERT(RGB16, RGBA16)
LQ_CONVERT(RGBA1, GRAY8)
LQ_CONVERT(RGBA1, RGB8)
LQ_CONVERT(RGBA1, RGBA8)
LQ_CONVERT(RGBA2, GRAY8)
LQ_CONVERT(RGBA2, RGB8)
LQ_CONVERT(RGBA2, RGBA8)
LQ_CONVERT(RGBA4, GRAY8)
LQ_CONVERT(RGBA4, RGB8)
LQ_CONVERT(RGBA4, RGBA8)
LQ_CONVERT(RGBA5, GRAY8)
LQ_CONVERT(RGBA5, RGB8)
LQ_CONVERT(RGBA5, RGBA8)
LQ_CONVERT(RGBA6, GRAY8)
LQ_CONVERT(RGBA6, RGB8)
LQ_CONVERT(RGBA6, RGBA8)
LQ_CONVERT(RGBA8, GRAY8)
LQ_CONVERT(RGBA8, RGB8)
LQ_CONVERT(RGBA10, GRAY8)
LQ_CONVERT(RGBA10, GRAY16)
LQ_CONVERT(RGBA10, RGB8)
LQ_CONVERT(RGBA10, RGB16)
LQ_CONVERT(RGBA10, RGBA8)
LQ_CONVERT(RGBA10, RGBA16)
LQ_CONVERT(RGBA12, GRAY8)
LQ_CONVERT(RGBA12, GRAY16)
LQ_CONVERT(RGBA12, RGB8)
LQ_CONVERT(RGBA12, RGB16)
LQ_CONVERT(RGBA12, RGBA8)
LQ_CONVERT(RGBA12, RGBA16)
LQ_CONVERT(RGBA14, GRAY8)
LQ_CONVERT(RGBA14, GRAY16)
LQ_CONVERT(RGBA14, RGB8)
LQ_CONVERT(RGBA14, RGB16)
LQ_CONVERT(RGBA14, RGBA8)
LQ_CONVERT(RGBA14, RGBA16)
LQ_CONVERT(RGBA16, GRAY8)
LQ_CONVERT(RGBA16, GRAY16)
LQ_CONVERT(RGBA16, RGB8)
LQ_CONVERT(RGBA16, RGB16)
LQ_CONVERT(RGBA16, RGBA8)
LQ_CONVERT(CMYK8, GRAY8)
LQ_CONVERT(CMYK8, RGB8)
LQ_CONVERT(CMYK8, RGBA8)
LQ_CONVERT(CMYK16, GRAY8)
LQ_CONVERT(CMYK16, GRAY16)
LQ_CONVERT(CMYK16, RGB8)
LQ_CONVERT(CMYK16, RGB16)
LQ_CONVERT(CMYK16, RGBA8)
LQ_CONVERT(CMYK16, RGBA16)
LQ_CONVERT(HSI, GRAY8)
LQ_CONVERT(HSI, GRAY16)
LQ_CONVERT(HSV, GRAY8)
LQ_CONVERT(HSV, GRAY16)
LQ_CONVERT(HLS, GRAY8)
LQ_CONVERT(HLS, GRAY16)
LQ_CONVERT(YUV, GRAY8)
LQ_CONVERT(YUV, GRAY16)
LQ_CONVERT(YIQ, GRAY8)
LQ_CONVERT(YIQ, GRAY16)
LQ_CONVERT(YCbCr, GRAY8)
LQ_CONVERT(YCbCr, GRAY16)
LQ_CONVERT(LUV, GRAY8)
LQ_CONVERT(LUV, GRAY16)
LQ_CONVERT(Lab, GRAY8)
LQ_CONVERT(Lab, GRAY16)
LQ_CONVERT(RGB8, HSI)
LQ_CONVERT(RGB16, HSI)
LQ_CONVERT(RGBA8, HSI)
LQ_CONVERT(RGBA16, HSI)
LQ_CONVERT(HSI, RGB8)
LQ_CONVERT(HSI, RGB16)
LQ_CONVERT(HSI, RGBA8)
LQ_CONVERT(HSI, RGBA16)
LQ_CONVERT(RGB8, HSV)
LQ_CONVERT(RGB16, HSV)
LQ_CONVERT(RGBA8, HSV)
LQ_CONVERT(RGBA16, HSV)
LQ_CONVERT(HSV, RGB8)
LQ_CONVERT(HSV, RGB16)
LQ_CONVERT(HSV, RGBA8)
LQ_CONVERT(HSV, RGBA16)
LQ_CONVERT(RGB8, HLS)
LQ_CONVERT(RGB16, HLS)
LQ_CONVERT(RGBA8, HLS)
LQ_CONVERT(RGBA16, HLS)
LQ_CONVERT(HLS, RGB8)
LQ_CONVERT(HLS, RGB16)
LQ_CONVERT(HLS, RGBA8)
LQ_CONVERT(HLS, RGBA16)
LQ_CONVERT(RGB8, YUV)
LQ_CONVERT(RGB16, YUV)
LQ_CONVERT(RGBA8, YUV)
LQ_CONVERT(RGBA16, YUV)
LQ_CONVERT(YUV, RGB8)
LQ_CONVERT(YUV, RGB16)
LQ_CONVERT(YUV, RGBA8)
LQ_CONVERT(YUV, RGBA16)
LQ_CONVERT(RGB8, YIQ)
LQ_CONVERT(RGB16, YIQ)
LQ_CONVERT(RGBA8, YIQ)
LQ_CONVERT(RGBA16, YIQ)
LQ_CONVERT(YIQ, RGB8)
LQ_CONVERT(YIQ, RGB16)
LQ_CONVERT(YIQ, RGBA8)
LQ_CONVERT(YIQ, RGBA16)
LQ_CONVERT(RGB8, YCbCr)
LQ_CONVERT(RGB16, YCbCr)
LQ_CONVERT(RGBA8, YCbCr)
LQ_CONVERT(RGBA16, YCbCr)
LQ_CONVERT(YCbCr, RGB8)
LQ_CONVERT(YCbCr, RGB16)
LQ_CONVERT(YCbCr, RGBA8)
LQ_CONVERT(YCbCr, RGBA16)
LQ_CONVERT(RGB8, XYZ)
LQ_CONVERT(RGB16, XYZ)
LQ_CONVERT(RGBA8, XYZ)
LQ_CONVERT(RGBA16, XYZ)
LQ_CONVERT(XYZ, RGB8)
LQ_CONVERT(XYZ, RGB16)
LQ_CONVERT(XYZ, RGBA8)
LQ_CONVERT(XYZ, RGBA16)
LQ_CONVERT(RGB8, LUV)
LQ_CONVERT(RGB16, LUV)
LQ_CONVERT(RGBA8, LUV)
LQ_CONVERT(RGBA16, LUV)
LQ_CONVERT(LUV, RGB8)
LQ_CONVERT(LUV, RGB16)
LQ_CONVERT(LUV, RGBA8)
LQ_CONVERT(LUV, RGBA16)
LQ_CONVERT(RGB8, Lab)
LQ_CONVERT(RGB16, Lab)
LQ_CONVERT(RGBA8, Lab)
LQ_CONVERT(RGBA16, Lab)
LQ_CONVERT(Lab, RGB8)
LQ_CONVERT(Lab, RGB16)
LQ_CONVERT(Lab, RGBA8)
LQ_CONVERT(Lab, RGBA16)
LQ_CONVERT(XYZ, GRAY8)
LQ_CONVERT(XYZ, GRAY16)
LQ_CONVERT_F(LOGL, RGB8)
LQ_CONVERT_F(LOGL, RGB16)
LQ_CONVERT_F(LOGL, RGBA8)
LQ_CONVERT_F(LOGL, RGBA16)
LQ_CONVERT(LOGL, GRAY8)
LQ_CONVERT(LOGL, GRAY16)
LQ_CONVERT(LOGLUV, RGB8)
LQ_CONVERT(LOGLUV, RGB16)
LQ_CONVERT(LOGLUV, RGBA8)
LQ_CONVERT(LOGLUV, RGBA16)
LQ_CONVERT(LOGLUV, GRAY8)
LQ_CONVERT(LOGLUV, GRAY16)
LQ_CONVERT(INDEX1, GRAY8)
LQ_CONVERT(INDEX1, RGB8)
LQ_CONVERT(INDEX1, RGBA8)
LQ_CONVERT(INDEX2, GRAY8)
LQ_CONVERT(INDEX2, RGB8)
LQ_CONVERT(INDEX2, RGBA8)
LQ_CONVERT(INDEX3, GRAY8)
LQ_CONVERT(INDEX3, RGB8)
LQ_CONVERT(INDEX3, RGBA8)
LQ_CONVERT(INDEX4, GRAY8)
LQ_CONVERT(INDEX4, RGB8)
LQ_CONVERT(INDEX4, RGBA8)
LQ_CONVERT(INDEX5, GRAY8)
LQ_CONVERT(INDEX5, RGB8)
LQ_CONVERT(INDEX5, RGBA8)
LQ_CONVERT(INDEX6, GRAY8)
LQ_CONVERT(INDEX6, RGB8)
LQ_CONVERT(INDEX6, RGBA8)
LQ_CONVERT(INDEX7, GRAY8)
LQ_CONVERT(INDEX7, RGB8)
LQ_CONVERT(INDEX7, RGBA8)
LQ_CONVERT(INDEX8, GRAY8)
LQ_CONVERT(INDEX8, RGB8)
LQ_CONVERT(INDEX8, RGBA8)
LQ_CONVERT(INDEX16, GRAY8)
LQ_CONVERT(INDEX16, RGB8)
LQ_CONVERT(INDEX16, RGBA8)
