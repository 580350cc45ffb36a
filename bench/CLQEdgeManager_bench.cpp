// Snap-to-edge of one click on a camera-sized gray image: the search alone, and the whole click as the edge
// tools make it (tracker refresh of the live frame around the point, then the search).

#include <lqip/CLQEdgeManager.h>
#include <lqip/CLQImageTracker.h>

#include <lqbase/CLQDIBHelper.h>
#include <lqdata/CLQGImage.h>
#include <mfc/CRect.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
// A vertical step at this column; the click lands a few pixels left of it.
constexpr int kEdge = 1300;
const LQPoint kClick(kEdge - 6, 970);

// The texture moves the strongest response along the step, never off it.
bool onEdge(LQPoint p) { return (p.X == kEdge - 1 || p.X == kEdge) && std::abs(p.Y - kClick.Y) <= 10; }

BYTE pixel(int x, int y) { return static_cast<BYTE>((x < kEdge ? 40 : 180) + ((x * 7 + y * 13) & 3)); }

void SnapSearch(benchmark::State& state)
{
    CLQGImage image;
    image.Create(kWidth, kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.SetAt(x, y, pixel(x, y));
    CLQGImage mask;
    mask.Create(kWidth, kHeight, 1);
    CRect rect;
    CLQEdgeManager manager;
    manager.SetImage(&image, &mask, &rect);
    if (!onEdge(manager.GetMaxEdgePoint(kClick, nullptr))) {
        state.SkipWithError("the search missed the edge");
        return;
    }
    for (auto _ : state) {
        LQPoint p = manager.GetMaxEdgePoint(kClick, nullptr);
        benchmark::DoNotOptimize(p);
    }
}

void SnapClickThroughTracker(benchmark::State& state)
{
    const int stride = CLQDIBHelper::WidthBytes(8, kWidth);
    std::vector<BYTE> dib(sizeof(BITMAPINFOHEADER) + 256 * 4 + static_cast<std::size_t>(stride) * kHeight);
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = kWidth;
    h->biHeight = kHeight;
    h->biPlanes = 1;
    h->biBitCount = 8;
    h->biClrUsed = 256;
    BYTE* pixels = CLQDIBHelper::DibPtr(h);
    for (int y = 0; y < kHeight; ++y) // bottom-up: picture row y is stored row height - 1 - y
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<std::size_t>(kHeight - 1 - y) * stride + x] = pixel(x, y);

    CLQImageTracker tracker;
    tracker.Initialize(LQITSM_DIB, 0);
    tracker.SetImage(reinterpret_cast<BITMAPINFOHEADER*>(dib.data()));
    auto click = [&] {
        tracker.SetAction(LQITA_EDGE);
        CRect around(kClick.X - 20, kClick.Y - 20, kClick.X + 20, kClick.Y + 20);
        tracker.UpdateTracker(&around, LQITAT_DEFAULT);
        return tracker.GetEdgeManager().GetMaxEdgePoint(kClick, nullptr);
    };
    if (!onEdge(click())) {
        state.SkipWithError("the click missed the edge");
        return;
    }
    for (auto _ : state) {
        LQPoint p = click();
        benchmark::DoNotOptimize(p);
    }
}

} // namespace

BENCHMARK(SnapSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(SnapClickThroughTracker)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
