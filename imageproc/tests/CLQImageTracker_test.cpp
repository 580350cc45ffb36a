#include <lqip/CLQImageTracker.h>

#include <lqip/LQLineBestFitHT.h>

#include <lqbase/CLQDIBHelper.h>
#include <lqdata/CLQImage.h>

#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

// A packed DIB: 40-byte header, for 8 bits a 256-entry gray table, then rows padded to 4 bytes.
// A negative height makes it top-down.
struct Dib
{
    Dib(int width, int height, int bits)
    {
        const int colours = bits <= 8 ? (1 << bits) : 0;
        stride = CLQDIBHelper::WidthBytes(bits, width);
        rows = height < 0 ? -height : height;
        bytes.assign(sizeof(BITMAPINFOHEADER) + colours * 4 + static_cast<std::size_t>(stride) * rows, 0);
        BITMAPINFOHEADER* h = header();
        h->biSize = sizeof(BITMAPINFOHEADER);
        h->biWidth = width;
        h->biHeight = height;
        h->biPlanes = 1;
        h->biBitCount = static_cast<WORD>(bits);
        h->biClrUsed = static_cast<DWORD>(colours);
        for (int i = 0; i < colours; ++i)
            std::memset(&bytes[sizeof(BITMAPINFOHEADER) + i * 4], i, 3);
    }
    BITMAPINFOHEADER* header() { return reinterpret_cast<BITMAPINFOHEADER*>(bytes.data()); }
    // Stored row, in the order the DIB keeps its rows.
    BYTE* Stored(int row)
    {
        return CLQDIBHelper::DibPtr(header()) + static_cast<std::ptrdiff_t>(row) * stride;
    }

    std::vector<BYTE> bytes;
    int stride = 0;
    int rows = 0;
};

struct Calls
{
    std::atomic<int> count{0};
    UINT code = 0;
    UINT wParam = 99;
    LPARAM lParam = 99;
};

LRESULT CALLBACK Record(void* user, UINT code, UINT wParam, LPARAM lParam)
{
    auto* c = static_cast<Calls*>(user);
    ++c->count;
    c->code = code;
    c->wParam = wParam;
    c->lParam = lParam;
    return code == LQIT_MSG_UPDATE ? 1 : 0;
}

TEST(CLQImageTracker, LifecycleAndAction)
{
    CLQImageTracker t;
    EXPECT_EQ(t.CheckInitialized(), 0);
    EXPECT_EQ(t.Suspend(), 0);
    EXPECT_EQ(t.SetAction(LQITA_PROFILE), LQITA_NONE);
    EXPECT_EQ(t.SetAction(LQITA_EDGE), LQITA_PROFILE);
    EXPECT_EQ(t.SendMessageA(LQIT_MSG_UPDATE, 0, 0), 0);

    CLQGImage image = lqtest::MakeColumnStep(10, 8, 5, 0, 200);
    EXPECT_EQ(t.Initialize(LQITSM_IMAGE, 25), 1);
    EXPECT_EQ(t.CheckInitialized(), 1);
    EXPECT_EQ(t.GetUpdateInterval(), 25u);
    t.SetImage(&image);
    ASSERT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.Release(), 1);
    EXPECT_EQ(t.CheckInitialized(), 0);
    EXPECT_EQ(t.GetImage(), &image);
    EXPECT_EQ(t.GetGrayImage().Width(), 10);
    EXPECT_EQ(t.GetAOIImage().Width(), 10);
    // The borrowed image is never deleted: dropping it leaves the caller's image intact.
    t.SetImage(static_cast<CLQImage*>(nullptr));
    EXPECT_EQ(image.GetAt(7, 3), 200);
}

TEST(CLQImageTracker, SetAOIClipsAndAddsToTheMask)
{
    CLQImageTracker t;
    CLQGImage image = lqtest::MakeGray(10, 10, [](int, int) { return 0; });
    t.SetSrcMode(LQITSM_IMAGE);
    EXPECT_EQ(t.SetAOI(CRect(0, 0, 2, 2), LQITAT_DEFAULT), 0); // nothing to size a mask from
    t.SetImage(&image);
    ASSERT_EQ(t.SetAOI(CRect(-5, -5, 20, 20), LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.GetAOIRect(), CRect(0, 0, 10, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(t.GetAOIImage().GetAt(x, y), 255);
    ASSERT_EQ(t.SetAOI(CRect(0, 0, 2, 2), LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.GetAOIRect(), CRect(0, 0, 2, 2));
    EXPECT_EQ(t.GetAOIImage().GetAt(9, 9), 255);
    t.SetImage(static_cast<CLQImage*>(nullptr));
}

// A whole-frame refresh marks every mask pixel again, also single ones that were cleared in marked rows.
TEST(CLQImageTracker, RefreshMarksClearedPixelsOfMarkedRows)
{
    CLQGImage image = lqtest::MakeColumnStep(37, 6, 10, 0, 200);
    CLQImageTracker t;
    t.SetSrcMode(LQITSM_IMAGE);
    t.SetImage(&image);
    ASSERT_EQ(t.SetAOI(CRect(0, 0, 37, 6), LQITAT_DEFAULT), 1);
    const CPoint cleared[] = {{0, 0}, {36, 0}, {17, 3}, {35, 5}};
    for (const CPoint& p : cleared)
        t.GetAOIImage().SetAt(p.x, p.y, 0);
    t.UpdateTracker(nullptr, LQITAT_DEFAULT);
    for (const CPoint& p : cleared)
        EXPECT_EQ(t.GetAOIImage().GetAt(p.x, p.y), 255) << p.x << "," << p.y;
    t.SetImage(static_cast<CLQImage*>(nullptr));
}

TEST(CLQImageTracker, UpdateFailures)
{
    CLQImageTracker t;
    Calls calls;
    t.SetCallback(&calls, Record);
    // No image yet: the owner still hears of the update.
    EXPECT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 0);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.code, LQIT_MSG_UPDATE);
    static_assert(LQIT_MSG_UPDATE == 7026); // the owner message number is fixed
    EXPECT_EQ(calls.wParam, 0u);
    EXPECT_EQ(calls.lParam, 0);
    EXPECT_EQ(t.SendMessageA(5, 0, 0), 0);

    for (int bits : {1, 4, 16}) {
        Dib dib(8, 6, bits);
        t.SetImage(dib.header());
        EXPECT_EQ(t.UpdateImage(), 0) << bits;
        EXPECT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 0) << bits;
    }
    // A header that no frame can have is refused before any row is read.
    Dib bad(8, 6, 8);
    bad.header()->biPlanes = 3;
    t.SetImage(bad.header());
    EXPECT_EQ(t.UpdateImage(), 0);
    t.SetImage(static_cast<BITMAPINFOHEADER*>(nullptr));
    EXPECT_EQ(t.UpdateImage(), 0);
    t.SetSrcMode(static_cast<LQITrackerSrcMode>(2));
    EXPECT_EQ(t.UpdateAOI(), 0);
    EXPECT_EQ(t.UpdateImage(), 0);
}

TEST(CLQImageTracker, ActionDecidesTheFinder)
{
    CLQImageTracker t;
    CLQGImage image = lqtest::MakeColumnStep(30, 20, 15, 10, 90);
    t.Initialize(LQITSM_IMAGE, 0);
    t.SetImage(&image);
    // Action 3 refreshes but feeds nobody.
    EXPECT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 0);
    EXPECT_EQ(t.GetGrayImage().GetAt(20, 5), 90);
    EXPECT_EQ(t.GetEdgeManager().GetImage(), nullptr);

    t.SetAction(LQITA_PROFILE);
    EXPECT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.GetProfileManager().GetImage(), &t.GetGrayImage());

    t.SetAction(LQITA_EDGE);
    CRect around(5, 5, 25, 15);
    EXPECT_EQ(t.UpdateTracker(&around, LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.GetEdgeManager().GetImage(), &t.GetGrayImage());
    EXPECT_EQ(t.GetEdgeManager().GetMaxEdgePoint(LQPoint(12, 10), nullptr), LQPoint(14, 10));

    // The focus action prepares its work image at every new image.
    t.SetAction(LQITA_FOCUS);
    t.SetImage(&image);
    EXPECT_EQ(t.GetFocusManager().GetWorkImage().Width(), 30);
    EXPECT_EQ(t.GetFocusManager().GetAOIImage(), &t.GetAOIImage());
    EXPECT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 0);
    t.SetImage(static_cast<CLQImage*>(nullptr));
}

// Our images keep rows in display order (row 0 on top) over a bottom-up block. Whatever order a frame
// stores its rows in, the gray copy must show the picture upright.
TEST(CLQImageTracker, FramesOfBothRowOrdersCopyUpright)
{
    // The display canvas's rows are top-first under a positive height.
    const struct
    {
        int sign;
        LQITrackerDibRows rows;
    } cases[] = {{1, LQITDR_BY_HEIGHT}, {-1, LQITDR_BY_HEIGHT}, {1, LQITDR_TOP_FIRST}};
    for (const auto& c : cases) {
        const int sign = c.sign;
        SCOPED_TRACE(sign * (c.rows + 1));
        const bool bottomUp = sign > 0 && c.rows == LQITDR_BY_HEIGHT;
        Dib dib(5, 4 * sign, 8);
        // Picture row r (0 = top) holds 10 + r in every column.
        for (int r = 0; r < 4; ++r)
            std::memset(dib.Stored(bottomUp ? 3 - r : r), 10 + r, 5);
        CLQImageTracker t;
        t.Initialize(LQITSM_DIB, 0);
        if (c.rows == LQITDR_BY_HEIGHT)
            t.SetImage(dib.header());
        else
            t.SetImage(dib.header(), c.rows);
        EXPECT_EQ(t.GetAOIRect(), CRect(0, 0, 5, 4));
        ASSERT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 0);
        ASSERT_EQ(t.GetGrayImage().Height(), 4);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(t.GetGrayImage().GetAt(2, r), 10 + r) << r;
        // A bottom-up frame gives the same block as ours, so the display shows both alike.
        if (bottomUp) {
            EXPECT_EQ(std::memcmp(t.GetImage()->GetData(), dib.Stored(0), dib.stride * 4), 0);
        }
    }
}

TEST(CLQImageTracker, CopiesOnlyTheAreaOfInterestAndConvertsToGray)
{
    Dib dib(6, 5, 24);
    for (int r = 0; r < 5; ++r)
        for (int x = 0; x < 6; ++x) {
            BYTE* p = dib.Stored(r) + x * 3;
            p[0] = 30;  // blue
            p[1] = 100; // green
            p[2] = 200; // red
        }
    CLQImageTracker t;
    t.SetImage(dib.header());
    CRect part(1, 1, 4, 3);
    ASSERT_EQ(t.UpdateTracker(&part, LQITAT_DEFAULT), 0);
    ASSERT_EQ(t.GetImage()->GetColorModel(), LQCM_RGB8);
    const int luma = (307 * 200 + 604 * 100 + 113 * 30) >> 10;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            ASSERT_EQ(t.GetGrayImage().GetAt(x, y), inside ? luma : 0) << x << "," << y;
        }
}

TEST(CLQImageTracker, FrameOfAnotherSizeRecreatesImageAndMask)
{
    CLQImageTracker t;
    t.SetAction(LQITA_EDGE);
    Dib small(8, 6, 32);
    t.SetImage(small.header());
    CRect part(2, 2, 4, 4);
    ASSERT_EQ(t.UpdateTracker(&part, LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.GetImage()->GetColorModel(), LQCM_RGBA8);
    EXPECT_EQ(t.GetAOIRect(), part);

    Dib large(20, 16, 8);
    std::memset(large.Stored(0), 77, large.stride * 16);
    t.SetImage(large.header());
    EXPECT_EQ(t.GetAOIRect(), CRect(0, 0, 20, 16));
    EXPECT_EQ(t.GetAOIImage().Width(), 20);
    EXPECT_EQ(t.GetAOIImage().Height(), 16);
    EXPECT_EQ(t.GetAOIImage().GetAt(3, 3), 0); // a new mask, not the old marks
    ASSERT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 1);
    EXPECT_EQ(t.GetImage()->Width(), 20);
    EXPECT_EQ(t.GetImage()->GetColorModel(), LQCM_GRAY8);
    EXPECT_EQ(t.GetGrayImage().Height(), 16);
    EXPECT_EQ(t.GetGrayImage().GetAt(19, 15), 77);
}

// The acquisition side writes frames on its own thread under the tracker's lock; every gray copy must be
// one whole frame, never rows of two.
TEST(CLQImageTracker, NoTornFrameWhileAWriterThreadWrites)
{
    constexpr int kWidth = 64, kHeight = 48;
    Dib dib(kWidth, kHeight, 8);
    CLQImageTracker t;
    t.Initialize(LQITSM_DIB, 0);
    t.SetAction(LQITA_PROFILE);
    t.SetImage(dib.header());

    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    std::thread writer([&] {
        int value = 0;
        while (!stop.load()) {
            value = (value + 1) % 251;
            CCriticalSection& lock = LQF_GetImageTrackerLock();
            lock.Lock();
            for (int r = 0; r < kHeight; ++r) // row by row, so a reader without the lock would see a mix
                std::memset(dib.Stored(r), value, kWidth);
            lock.Unlock();
            frames.fetch_add(1);
        }
    });
    int torn = 0;
    for (int i = 0; i < 2000 || frames.load() < 50; ++i) {
        ASSERT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 1);
        const CLQGImage& g = t.GetGrayImage();
        const BYTE first = g.GetAt(0, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                torn += g.GetAt(x, y) != first;
    }
    stop = true;
    writer.join();
    EXPECT_EQ(torn, 0);
}

TEST(CLQImageTracker, WorkerRefreshesWhileInitialised)
{
    CLQGImage image = lqtest::MakeColumnStep(10, 8, 5, 0, 200);
    Calls calls;
    {
        CLQImageTracker t;
        t.SetSrcMode(LQITSM_IMAGE);
        t.SetImage(&image);
        t.SetAction(LQITA_PROFILE);
        t.Initialize(LQITSM_IMAGE, 1);
        t.SetCallback(&calls, Record);
        t.GetThread().Start(&t);
        // The second update has begun, so the first one has finished.
        while (calls.count.load() < 2)
            std::this_thread::yield();
        t.GetThread().Stop();
        EXPECT_EQ(t.GetGrayImage().GetAt(6, 2), 200);
        t.Release();
        calls.count = 0;
        t.GetThread().Start(&t);
        // Not initialised: the body waits without updating; the destructor stops it.
    }
    EXPECT_EQ(calls.count, 0);
}

// The edge tools' path end to end: a live frame with a straight edge at a known sub-pixel position, blurred
// and noisy, goes through the tracker to the profile box scan; the line fitted through the edge points must
// lie close to the true line over the scanned stretch.
TEST(CLQImageTracker, EdgePointsOfABlurredNoisyEdgeFitTheTrueLine)
{
    constexpr int kWidth = 200, kHeight = 160;
    // True edge: x = 100.37 + 0.05 y (picture rows, y down), dark 60 left of it, bright 180 right.
    const double x0 = 100.37, slope = 0.05, norm = std::sqrt(1 + slope * slope);
    const double blur = 1.2, noise = 3.0;
    auto trueX = [&](double y) { return x0 + slope * y; };

    // Fixed-seed noise (Box-Muller over a 64-bit LCG) so the image is the same on every platform.
    std::uint64_t state = 12345;
    auto uniform = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return ((state >> 11) + 0.5) / 9007199254740992.0;
    };
    auto gauss = [&] {
        return std::sqrt(-2 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
    };

    Dib dib(kWidth, kHeight, 24);
    for (int y = 0; y < kHeight; ++y) {
        BYTE* row = dib.Stored(kHeight - 1 - y);
        for (int x = 0; x < kWidth; ++x) {
            const double d = (x - trueX(y)) / norm;
            const double v = 60 + 120 * 0.5 * std::erfc(-d / (blur * std::sqrt(2.0))) + noise * gauss();
            std::memset(row + x * 3, static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))), 3);
        }
    }

    CLQImageTracker t;
    t.Initialize(LQITSM_DIB, 0);
    t.SetAction(LQITA_PROFILE);
    t.SetImage(dib.header());
    CRect around(60, 10, 140, 150);
    ASSERT_EQ(t.UpdateTracker(&around, LQITAT_DEFAULT), 1);

    // Scan lines across the edge (p2 -> p3) every 2 pixels from row 20 to row 140.
    CLQProfileManagerInfo info;
    info.SetScanInterval(2);
    LQPointFArray points;
    ASSERT_EQ(t.GetProfileManager().FindProfileBox(points, LQPointF(80.f, 20.f), LQPointF(80.f, 140.f),
                                                   LQPointF(120.f, 140.f), &info),
              1);
    ASSERT_GE(points.GetSize(), 50);

    // Distance of a line through a and b from the true line, at the rows that bound the scan.
    auto worstOffset = [&](double ax, double ay, double bx, double by) {
        double worst = 0;
        for (double y : {20.0, 140.0}) {
            const double x = ax + (bx - ax) * (y - ay) / (by - ay);
            worst = std::max(worst, std::abs(x - trueX(y)) / norm);
        }
        return worst;
    };

    // Least squares x = a + b y through the edge points: within 0.1 pixel of the true line.
    double sy = 0, sx = 0, syy = 0, sxy = 0;
    const int n = static_cast<int>(points.GetSize());
    for (int i = 0; i < n; ++i) {
        sy += points[i].Y;
        sx += points[i].X;
        syy += double(points[i].Y) * points[i].Y;
        sxy += double(points[i].X) * points[i].Y;
    }
    const double b = (n * sxy - sx * sy) / (n * syy - sy * sy), a = (sx - b * sy) / n;
    EXPECT_LT(worstOffset(a, 0, a + b, 1), 0.1);

    // The engine's robust fit (720 angle bins, 1600 raster cells, 1 unit per pixel): within 0.5 pixel,
    // the resolution of its one-pixel distance cells.
    LQPointF first, second;
    ASSERT_EQ(LQF_GetLineBestFitHT(first, second, points.GetData(), n, 720, 1600, 1.f), 2);
    EXPECT_LT(worstOffset(first.X, first.Y, second.X, second.Y), 0.5);
}

// The gray copy of a gray image is that image's copy on every refresh: its pixels, its palette and what
// else it carries, also when the source gains or loses a calibration block or an area of interest between
// refreshes.
TEST(CLQImageTracker, GrayCopyOfAGrayImageFollowsTheSourceOnEveryRefresh)
{
    CLQGImage image = lqtest::MakeColumnStep(12, 9, 6, 10, 240);
    CLQImageTracker t;
    t.SetSrcMode(LQITSM_IMAGE);
    t.SetImage(&image);
    t.SetAction(LQITA_PROFILE);
    const struct
    {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"plain", [] {}},
        {"pixels", [&] { image.SetAt(3, 4, 77); }},
        {"palette", [&] { image.GetPalette().Create(256), image.GetPalette().SetGrayPalette(); }},
        {"calibration", [&] { image.SetImageCalibrationInfo(std::calloc(1, 12), 12); }},
        {"no calibration", [&] { image.SetImageCalibrationInfo(nullptr, 0); }},
        {"area", [&] { image.SetAOIRect(LQRect(1, 1, 4, 4)); }},
        {"no area", [&] { image.RemoveAOI(), image.SetAt(11, 8, 5); }},
    };
    for (const auto& s : steps) {
        s.change();
        ASSERT_EQ(t.UpdateTracker(nullptr, LQITAT_DEFAULT), 1) << s.step;
        const CLQGImage& g = t.GetGrayImage();
        ASSERT_EQ(g.Width(), 12) << s.step;
        ASSERT_EQ(g.GetColorModel(), LQCM_GRAY8) << s.step;
        EXPECT_EQ(std::memcmp(g.GetData(), image.GetData(), image.GetDataSize()), 0) << s.step;
        EXPECT_EQ(g.GetPalette().GetPaletteNum(), image.GetPalette().GetPaletteNum()) << s.step;
        EXPECT_EQ(g.GetImageCalibrationSize(), image.GetImageCalibrationSize()) << s.step;
        EXPECT_EQ(g.GetAOIRegion() != nullptr, image.GetAOIRegion() != nullptr) << s.step;
    }
    t.SetImage(static_cast<CLQImage*>(nullptr));
}

TEST(CLQImageTracker, OneTrackerPerProcess)
{
    EXPECT_EQ(&LQF_GetImageTracker(), &LQF_GetImageTracker());
    EXPECT_EQ(&LQF_GetImageTrackerLock(), &LQF_GetImageTrackerLock());
}

} // namespace
