// The graphic object manager with 10 000 and 100 000 lines or hexagons spread over a 1920 x 1080 image in
// a display window: rebuilding every path after a zoom step, drawing them all into a 1920 x 1080 buffer,
// one click (press and release, selecting the object under the cursor) and one rubber-band selection.
// Times per call. No library does the same, so there is no ratio.

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/GdiplusGraphics.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

enum Kind
{
    kLines = 0,
    kPolygons = 1,
};

// A display window over a 1920 x 1080 image with a manager of `count` objects of one kind in
// [100, 1820] x [100, 980]; the margin stays empty so a press there starts a rubber band. The first
// object lies alone about (kFirstX, kFirstY): a click on it tests every object above it first.
class Scene
{
public:
    static constexpr float kFirstX = 60.0f, kFirstY = 60.0f;

    Scene(int count, Kind kind)
    {
        parent.Create(nullptr, "", 0, RECT{0, 0, 800, 600}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, 640, 480, FALSE);
        wnd.SetCanvasSize(LQSize(kWidth, kHeight));
        wnd.AddGraphicManager(&manager);
        manager.SetDisplayWnd(&wnd);
        CLQGraphicObjectLineProperty property;
        property.SetLineColor(Gdiplus::Color(255, 0, 160, 255));
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(100.0f, kWidth - 100.0f), y(100.0f, kHeight - 100.0f);
        std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
        for (int i = 0; i < count; ++i) {
            const float cx = i == 0 ? kFirstX : x(random), cy = i == 0 ? kFirstY : y(random);
            const float a = turn(random);
            CLQGraphicObjectBase* object = nullptr;
            if (kind == kLines) {
                object = new CLQGraphicObjectLine(&manager);
                object->AddPoint_Manual(LQPointF(cx - 12 * std::cos(a), cy - 12 * std::sin(a)));
                object->AddPoint_Manual(LQPointF(cx + 12 * std::cos(a), cy + 12 * std::sin(a)));
            } else {
                object = new CLQGraphicObjectPolygon(&manager);
                for (int k = 0; k < 6; ++k)
                    object->AddPoint_Manual(LQPointF(cx + 10 * std::cos(a + k * 1.0471976f),
                                                     cy + 10 * std::sin(a + k * 1.0471976f)));
            }
            object->SetObjectProperty(&property);
            object->SetFinished(1);
            object->PrepareDrawPath();
            manager.AddObject(object);
        }
        // Kept out of the click's way: the first object is the only one under its point.
        manager.SetUseOverlappedMenu(0, 0);
    }
    ~Scene()
    {
        manager.RemoveAll();
        wnd.RemoveGraphicManager(&manager);
    }

    CWnd parent;
    CLQDisplayWnd wnd;
    CLQGraphicObjectManager manager;
};

// A 32-bit top-down 1920 x 1080 buffer selected into a memory DC.
class Buffer
{
public:
    Buffer()
    {
        BITMAPINFO info{};
        info.bmiHeader =
            BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        m_section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        m_dc = CreateCompatibleDC(nullptr);
        m_old = SelectObject(m_dc, m_section);
    }
    ~Buffer()
    {
        SelectObject(m_dc, m_old);
        DeleteDC(m_dc);
        DeleteObject(m_section);
    }
    HDC Dc() const { return m_dc; }
    void Clear() { std::memset(m_bits, 0xFF, static_cast<std::size_t>(kWidth) * kHeight * 4); }
    // Pixels that are no longer white.
    long Drawn() const
    {
        long n = 0;
        const auto* p = static_cast<const DWORD*>(m_bits);
        for (long i = 0; i < static_cast<long>(kWidth) * kHeight; ++i)
            n += (p[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }

private:
    HBITMAP m_section = nullptr;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
    void* m_bits = nullptr;
};

void BM_PrepareDrawPathAfterZoomStep(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), static_cast<Kind>(state.range(1)));
    int step = 0;
    for (auto _ : state) {
        scene.wnd.SetScale(++step % 2 ? 1.25f : 1.0f);
        scene.manager.PrepareDrawPath();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DrawInto1920x1080(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), static_cast<Kind>(state.range(1)));
    Buffer buffer;
    for (auto _ : state) {
        state.PauseTiming();
        buffer.Clear();
        state.ResumeTiming();
        Gdiplus::Graphics graphics(buffer.Dc());
        scene.manager.Draw(graphics, 1.0f);
    }
    if (buffer.Drawn() < state.range(0))
        state.SkipWithError("too few pixels drawn");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Click(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), static_cast<Kind>(state.range(1)));
    // On the outline of the first object: a polygon is hit near its outline only.
    const LQPointF first = scene.manager.GetObject(0)->GetPoint(0), empty(20.0f, 20.0f);
    for (auto _ : state) {
        // The object at the bottom of the list, then empty space: each click changes the selection.
        scene.manager.OnLButtonDown(MK_LBUTTON, first);
        scene.manager.OnLButtonUp(0, first);
        if (scene.manager.GetSelectedObjectCount() != 1) {
            state.SkipWithError("the click selected nothing");
            break;
        }
        state.PauseTiming();
        scene.manager.OnLButtonDown(MK_LBUTTON, empty);
        scene.manager.OnLButtonUp(0, empty);
        state.ResumeTiming();
    }
}

void BM_RubberBand(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)), static_cast<Kind>(state.range(1)));
    const LQPointF from(10.0f, 10.0f), to(kWidth / 2.0f, kHeight / 2.0f);
    int selected = 0;
    for (auto _ : state) {
        scene.manager.OnLButtonDown(MK_LBUTTON, from);
        scene.manager.OnMouseMove(MK_LBUTTON, to);
        scene.manager.OnLButtonUp(0, to);
        selected = scene.manager.GetSelectedObjectCount();
    }
    if (selected < state.range(0) / 8)
        state.SkipWithError("the band selected too few objects");
    state.counters["selected"] = selected;
}

void Scenes(benchmark::internal::Benchmark* b)
{
    for (const int kind : {kLines, kPolygons})
        for (const int count : {10000, 100000})
            b->Args({count, kind});
    b->ArgNames({"objects", "polygons"});
}

} // namespace

BENCHMARK(BM_PrepareDrawPathAfterZoomStep)->Apply(Scenes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawInto1920x1080)->Apply(Scenes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Click)->Apply(Scenes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RubberBand)->Apply(Scenes)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
