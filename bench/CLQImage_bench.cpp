// Copy, store and read back of a camera-sized RGB image, against a raw memory copy of the same bytes.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQImage.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Each benchmark builds the same patterned image before its timed loop and reports bytes per
// second, so rates compare directly. The two image benchmarks check their final result after
// timing and report a mismatch as an error.
constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

CLQImage makeImage()
{
    CLQImage img;
    img.Create(LQCM_RGB8, kWidth, kHeight, 0);
    // 31 is odd, so the bytes run through all 256 values before repeating: 0, 31, 62, ..., 248,
    // 23.
    for (std::size_t i = 0; i < img.GetDataSize(); ++i)
        img.GetData()[i] = static_cast<BYTE>(i * 31);
    return img;
}

void RawMemcpy(benchmark::State& state)
{
    const CLQImage src = makeImage();
    std::vector<BYTE> dst(src.GetDataSize());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.GetData(), src.GetDataSize());
        benchmark::DoNotOptimize(dst.data());
        // Makes the compiler treat the copied bytes as read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    // Counts each byte once per iteration, though a copy both reads and writes it.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * src.GetDataSize());
}

void ImageCopy(benchmark::State& state)
{
    const CLQImage src = makeImage();
    CLQImage dst;
    for (auto _ : state) {
        dst = src;
        benchmark::DoNotOptimize(dst.GetData());
    }
    if (std::memcmp(dst.GetData(), src.GetData(), src.GetDataSize()) != 0)
        state.SkipWithError("copy differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * src.GetDataSize());
}

void ImageStoreAndRead(benchmark::State& state)
{
    const CLQImage src = makeImage();
    CLQImage back;
    for (auto _ : state) {
        // A fresh element per iteration keeps its construction and destruction inside the timing.
        CLQArchiveElement element;
        src.Write(&element);
        back.Read(&element);
        benchmark::DoNotOptimize(back.GetData());
    }
    // IsCreated comes first so that memcmp is skipped when no image was read back.
    if (!back.IsCreated() || std::memcmp(back.GetData(), src.GetData(), src.GetDataSize()) != 0)
        state.SkipWithError("read back differs");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * src.GetDataSize());
}

} // namespace

BENCHMARK(RawMemcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageStoreAndRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
