/*
 * Drives a display window from end to end: zoom, scrolling, coordinate mapping, layer composition,
 * painting, message routing, cursors and archiving. Layers are composed into a 32-bit canvas that
 * sits behind a BITMAPINFOHEADER, and that canvas is painted, scaled and then scrolled or centred,
 * into a client buffer. The fixture fills the canvas with pixels that encode their own coordinates
 * and reads both ends of this path in the same 0xRRGGBB form, so they compare directly. Order
 * matters: canvas size first, then layers, then UpdateCanvas, and ForceInvalidate before the
 * client buffer is read.
 */
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>

#include <lqdata/CLQArchiveElement.h>

#include <mfcwnd/Cursor.h>

#include <testsupport/TestApp.h>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records what the window routes to it; reports one object under the canvas point `hit`.
class CRecordingManager : public CLQGraphicObjectManager
{
public:
    // Handler names in order of arrival. Key events add a name but no point, so an index into
    // `calls` matches one into `points` only while no key has been recorded.
    std::vector<std::string> calls;
    std::vector<LQPointF> points;
    // The rectangles the window searched, in canvas coordinates, which means image pixels times
    // the scale.
    std::vector<LQRectF> areas;
    bool hasHit = false;
    LQPointF hit;

    // Both edges of the area count as inside. The entry added is null because the tests look at
    // which manager became active, not at the object. The result is the size of the whole array,
    // including entries the caller had already put there.
    int GetObjectsInArea(LQRectF area, CLQGraphicObjectPtrArray& objects, int) override
    {
        areas.push_back(area);
        if (hasHit && hit.X >= area.X && hit.X <= area.X + area.Width && hit.Y >= area.Y &&
            hit.Y <= area.Y + area.Height)
            objects.Add(nullptr);
        return static_cast<int>(objects.GetCount());
    }
    void OnLButtonDown(UINT, const LQPointF& p) override { record("LButtonDown", p); }
    void OnLButtonUp(UINT, const LQPointF& p) override { record("LButtonUp", p); }
    void OnLButtonDblClk(UINT, const LQPointF& p) override { record("LButtonDblClk", p); }
    void OnRButtonDown(UINT, const LQPointF& p) override { record("RButtonDown", p); }
    void OnRButtonUp(UINT, const LQPointF& p) override { record("RButtonUp", p); }
    void OnMouseMove(UINT, const LQPointF& p) override { record("MouseMove", p); }
    void OnContextMenu(CWnd*, const LQPointF& p) override { record("ContextMenu", p); }
    void OnKeyDown(UINT, UINT, UINT) override { calls.push_back("KeyDown"); }
    void OnKeyUp(UINT, UINT, UINT) override { calls.push_back("KeyUp"); }

private:
    void record(const char* what, const LQPointF& p)
    {
        calls.emplace_back(what);
        points.push_back(p);
    }
};

// A base class is constructed before the members of the derived one, so the application exists by
// the time Display's two windows are constructed.
struct AppFirst
{
    AppFirst() { lqtest::TestApp(); }
};

// A display window of the given client size in a shown top-level window that outlives it.
struct Display : AppFirst
{
    // Declared before `wnd`: members are destroyed in reverse order, so the child window goes
    // first and its parent after it.
    CWnd parent;
    CLQDisplayWnd wnd;

    // The size is that of the whole child window. Scroll bars are taken out of it, so the client
    // area is smaller when the canvas does not fit.
    Display(int w, int h)
    {
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, w, h, FALSE);
    }
    // A canvas of w x h filled from one 32-bit layer whose pixel (x, y) is (x, y, x + y).
    void Canvas(int w, int h)
    {
        // The canvas needs its size before anything can be composed into it; the layer added below
        // only becomes visible in it through UpdateCanvas.
        wnd.SetCanvasSize(LQSize(w, h));
        CLQImage image;
        image.Create(155, w, h, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                BYTE* p = image.GetAt(x, y);
                // Values wrap at 256, so on a 300-pixel canvas column 256 looks like column 0. The
                // windows used with this pattern show at most 120 neighbouring pixels at once, so
                // two visible pixels on a row still differ.
                p[0] = static_cast<BYTE>(x);
                p[1] = static_cast<BYTE>(y);
                p[2] = static_cast<BYTE>(x + y);
            }
        wnd.AddLayer(image);
        // An empty rectangle stands for the whole canvas.
        wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
    }
    // Reads a canvas pixel as 0xRRGGBB: the bytes lie blue, green, red, and a little-endian DWORD
    // puts blue lowest. Rows are counted from the top although biHeight is positive. Coordinates
    // are not checked, so the caller keeps them inside the canvas.
    DWORD At(int x, int y) const
    {
        const BITMAPINFOHEADER* h = const_cast<CLQDisplayWnd&>(wnd).GetCanvasBIH();
        const BYTE* bits = reinterpret_cast<const BYTE*>(h) + sizeof(BITMAPINFOHEADER);
        DWORD v;
        std::memcpy(&v, bits + (static_cast<size_t>(y) * h->biWidth + x) * 4, 4);
        return v & 0xFFFFFF;
    }
    // QImage::pixel returns 0xAARRGGBB; with alpha masked off it has the same layout as the result
    // of At.
    DWORD Shown(const QImage& buffer, int x, int y) const { return buffer.pixel(x, y) & 0xFFFFFF; }
};

} // namespace

TEST(CLQDisplayWnd, CanvasHeaderAndRefusedSizes)
{
    Display d(100, 100);
    d.wnd.SetCanvasSize(LQSize(3, 2));
    const BITMAPINFOHEADER* h = d.wnd.GetCanvasBIH();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->biSize, 40u);
    EXPECT_EQ(h->biWidth, 3);
    EXPECT_EQ(h->biHeight, 2);
    EXPECT_EQ(h->biPlanes, 1);
    EXPECT_EQ(h->biBitCount, 32);
    EXPECT_EQ(h->biCompression, BI_RGB);
    EXPECT_EQ(h->biSizeImage, 3u * 4 * 2);
    EXPECT_EQ(h->biClrUsed, 0u);
    // At 4 bytes a pixel this would take 40,000,000,000 bytes, more than a 32-bit size can hold. A
    // refused size also drops the 3 x 2 canvas set before, hence the null header instead of the
    // old one.
    d.wnd.SetCanvasSize(LQSize(100000, 100000));
    EXPECT_EQ(d.wnd.GetCanvasBIH(), nullptr);
    d.wnd.SetCanvasSize(LQSize(0, 5));
    EXPECT_EQ(d.wnd.GetCanvasBIH(), nullptr);
}

TEST(CLQDisplayWnd, StepZoomReachesItsLimitsAndScaleZoomSetsTheIndex)
{
    Display d(200, 200);
    d.wnd.SetCanvasSize(LQSize(100, 100));
    // The default step is 0.1, so 150 steps in lead from 1 to 1 + 150 x 0.1 = 16, the upper limit.
    // Further steps change neither scale nor index.
    for (int i = 0; i < 150; ++i)
        d.wnd.Zoom(1, LQPoint(0, 0));
    EXPECT_EQ(d.wnd.GetScale(), 16.0f);
    d.wnd.Zoom(1, LQPoint(0, 0));
    EXPECT_EQ(d.wnd.GetScale(), 16.0f);
    EXPECT_EQ(d.wnd.GetZoomIndex(), 150);
    // 300 steps lead from index 150 through 0 to -150. Below zero the scale is the reciprocal, 1 /
    // (1 + 150 x 0.1) = 1 / 16 = 0.0625.
    for (int i = 0; i < 300; ++i)
        d.wnd.Zoom(0, LQPoint(0, 0));
    EXPECT_EQ(d.wnd.GetScale(), 0.0625f);
    d.wnd.Zoom(0, LQPoint(0, 0));
    EXPECT_EQ(d.wnd.GetZoomIndex(), -150);

    struct Case
    {
        float scale;
        int index;
    };
    // The index is derived from the scale by the same rule: 2 = 1 + 10 x 0.1 gives 10, and 0.5 = 1
    // / (1 + 10 x 0.1) gives -10. For 0.01 it is 1 / (1 + 990 x 0.1), so -990: a scale set
    // directly may go below the limit that stepping stops at.
    for (const Case c : {Case{2.0f, 10}, Case{0.5f, -10}, Case{0.01f, -990}}) {
        d.wnd.Zoom(c.scale);
        EXPECT_EQ(d.wnd.GetZoomIndex(), c.index) << c.scale;
        EXPECT_EQ(d.wnd.GetScale(), c.scale);
    }
    // A known state, scale 0.5 and index -10, which each refused value below has to leave as it
    // is.
    d.wnd.Zoom(0.5f);
    for (const float bad :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        d.wnd.Zoom(bad);
        d.wnd.SetScale(bad);
        EXPECT_EQ(d.wnd.GetScale(), 0.5f) << bad;
        EXPECT_EQ(d.wnd.GetZoomIndex(), -10);
    }
}

TEST(CLQDisplayWnd, ZoomAboutAPointCentresItWithinTheScrollLimits)
{
    Display d(200, 200);
    d.wnd.SetCanvasSize(LQSize(1000, 1000));
    // The image pixel is taken before the zoom, since afterwards the same window point lies over
    // another one.
    const LQPoint anchor = d.wnd.MapToBuffer(LQPoint(150, 50), 1);
    EXPECT_EQ(anchor.X, 150); // the pixel under the point, not its right neighbour
    d.wnd.Zoom(1, LQPoint(150, 50));
    const LQPoint shown = d.wnd.MapToWindow(anchor);
    RECT client;
    // Read after the zoom because scroll bars are taken out of the client, and the centre is that
    // of the area left.
    d.wnd.GetClientRect(&client);
    EXPECT_EQ(shown.X, (client.right + 1) / 2);
    // At scale 1.1 the anchor's row is at 50 x 1.1 = 55, less than half the client height, so
    // centring it would need a scroll position below 0.
    EXPECT_EQ(d.wnd.GetScrollPos(SB_VERT), 0); // y would go negative: clamped

    d.wnd.Zoom(1.0f);
    // A rectangle without an area has no ratio to zoom by and counts as one step in: index 0
    // becomes 1, scale 1 becomes 1.1.
    d.wnd.ZoomRect(LQRect(50, 50, 0, 0));
    EXPECT_EQ(d.wnd.GetZoomIndex(), 1);
    d.wnd.GetClientRect(&client);
    d.wnd.ZoomRect(LQRect(0, 0, 100, 50)); // scale + 1 / ratio
    // The ratio is the rectangle's width over the client's. With a client 180 wide, for example,
    // 100 / 180 adds 1.8 and the scale becomes 2.9. The tolerance allows for float rounding.
    EXPECT_NEAR(d.wnd.GetScale(), 1.1f + client.right / 100.0f, 1e-5);
    d.wnd.Zoom0();
    EXPECT_EQ(d.wnd.GetScale(), 1.0f);
    EXPECT_EQ(d.wnd.GetZoomIndex(), 0);
}

TEST(CLQDisplayWnd, WindowFitNeedsACanvasAndAClientArea)
{
    Display d(200, 100);
    // Without a canvas there is nothing to divide the client by, so the scale stays at 1.
    d.wnd.FindWindowFitScale();
    EXPECT_EQ(d.wnd.GetScale(), 1.0f);
    d.wnd.SetCanvasSize(LQSize(400, 400));
    d.wnd.SetWindowFit(1);
    // The smaller ratio wins so that the whole canvas is visible: 200 / 400 = 0.5 across, 100 /
    // 400 = 0.25 down.
    EXPECT_EQ(d.wnd.GetScale(), 0.25f);
    EXPECT_EQ(d.wnd.IsWindowFit(), 1);
    // With an empty client the fitting scale would come out as 0, which is not a usable scale; the
    // 1.0 set next has to survive the call.
    d.wnd.MoveWindow(0, 0, 0, 0, FALSE);
    d.wnd.Zoom(1.0f);
    d.wnd.FindWindowFitScale();
    EXPECT_EQ(d.wnd.GetScale(), 1.0f);
}

TEST(CLQDisplayWnd, MappingRoundsAsDesigned)
{
    Display d(50, 50);
    d.wnd.SetCanvasSize(LQSize(100, 100));
    // At 100 % window pixel 0 is image pixel 0 (it once came out as 1).
    EXPECT_EQ(d.wnd.MapToBuffer(LQPoint(0, 0), 0), LQPoint(0, 0));
    // The second argument chooses clamping: with 1 the result is held to 0..99 on this canvas,
    // with 0 a point outside keeps its true position, here -5.
    EXPECT_EQ(d.wnd.MapToBuffer(LQPoint(-5, 0), 1).X, 0);
    EXPECT_EQ(d.wnd.MapToBuffer(LQPoint(500, 0), 1).X, 99);
    EXPECT_EQ(d.wnd.MapToBuffer(LQPoint(-5, 0), 0).X, -5);

    // A canvas 2 wide at scale 1.7 in a 9-pixel client: painted at 3, mapped with offset 2.
    Display small(9, 9);
    small.Canvas(2, 2);
    small.wnd.Zoom(1.7f);
    EXPECT_EQ(small.wnd.MapToWindow(LQPoint(0, 0)).X, 2);
    small.wnd.ForceInvalidate();
    // The scaled canvas is 3.4 pixels wide. Column 2 still shows the background although pixel 0
    // maps to it, and canvas pixels begin in column 3, so mapping and painting may differ by one
    // pixel at fractional scales. Row 4 still falls in canvas row 0.
    const QImage buffer = small.wnd.ClientBufferImage();
    EXPECT_EQ(small.Shown(buffer, 2, 4), RGB(128, 128, 128) & 0xFFFFFF);
    EXPECT_EQ(small.Shown(buffer, 3, 4), small.At(0, 0));
}

TEST(CLQDisplayWnd, APixelPickIsThePixelUnderTheCursorAtEveryScaleAndOffset)
{
    struct Case
    {
        float scale;
        int canvas; // square, image pixels
        int scroll; // both directions; 0 where the canvas is centred
    };
    const Case cases[] = {
        {1.0f, 300, 0},  {1.0f, 300, 37}, {1.0f, 20, 0},   {2.0f, 300, 0},  {2.0f, 300, 41},
        {3.0f, 300, 29}, {4.0f, 300, 77}, {1.1f, 300, 13}, {1.5f, 300, 0},  {1.7f, 300, 23},
        {2.5f, 300, 9},  {1.7f, 10, 0},   {0.5f, 300, 0},  {0.3f, 900, 31}, {0.7f, 30, 0},
    };
    for (const Case& c : cases) {
        Display d(120, 120);
        d.wnd.SetCanvasSize(LQSize(c.canvas, c.canvas));
        d.wnd.Zoom(c.scale);
        d.wnd.ScrollToPosition(POINT{c.scroll, c.scroll});
        // Makes sure the position was accepted. A position cut back to the scroll range would
        // quietly test another offset than the case names.
        ASSERT_EQ(d.wnd.GetScrollPos(SB_HORZ), c.scroll) << c.scale;
        const std::string what = "scale " + std::to_string(c.scale) + " scroll " + std::to_string(c.scroll);
        // Runs five pixels past both ends, since unclamped mapping has to stay reversible outside
        // the image too.
        for (int p = -5; p < c.canvas + 5; ++p) {
            const LQPoint w = d.wnd.MapToWindow(LQPoint(p, p));
            const LQPoint back = d.wnd.MapToBuffer(w, 0);
            // From scale 1 up each image pixel owns at least one window pixel, so the way there
            // and back is exact. For example, at scale 2 and scroll 41 pixel 25 starts at 50 - 41
            // = 9, and (9 + 41) / 2 is 25 again.
            if (c.scale >= 1.0f)
                ASSERT_EQ(back, LQPoint(p, p)) << what << " pixel " << p;
            else // several pixels share a window pixel: one of them, shown where p is
                ASSERT_EQ(d.wnd.MapToWindow(back), w) << what << " pixel " << p;
        }
        // Every window pixel over the image picks a pixel that the window puts under it.
        const LQPoint first = d.wnd.MapToWindow(LQPoint(0, 0));
        const LQPoint end = d.wnd.MapToWindow(LQPoint(c.canvas, c.canvas));
        for (int w = std::max(first.X, 0); w < std::min(end.X, 120); ++w) {
            const int p = d.wnd.MapToBuffer(LQPoint(w, w), 0).X;
            // Pixel p covers the window pixels from `from` up to but not including `to`, where its
            // right neighbour starts.
            const int from = d.wnd.MapToWindow(LQPoint(p, p)).X,
                      to = d.wnd.MapToWindow(LQPoint(p + 1, p + 1)).X;
            if (c.scale >= 1.0f)
                ASSERT_TRUE(from <= w && w < to) << what << " window " << w << " pixel " << p;
            else
                ASSERT_EQ(from, w) << what << " window " << w << " pixel " << p;
        }
    }

    // At whole scales the pick is the pixel painted there, scrolled or centred: the image is painted from
    // the pixel that covers the first window pixel, also when the scroll position splits a pixel.
    for (const Case& c : {Case{1.0f, 300, 37}, Case{1.0f, 20, 0}, Case{2.0f, 300, 41}, Case{3.0f, 300, 29},
                          Case{4.0f, 300, 77}, Case{2.0f, 20, 0}}) {
        Display d(120, 120);
        d.Canvas(c.canvas, c.canvas);
        d.wnd.Zoom(c.scale);
        d.wnd.ScrollToPosition(POINT{c.scroll, c.scroll});
        d.wnd.ForceInvalidate();
        const QImage buffer = d.wnd.ClientBufferImage();
        for (int w = 0; w < buffer.width(); ++w) {
            const LQPoint p = d.wnd.MapToBuffer(LQPoint(w, w), 0);
            // Around a centred canvas the pick lies outside the image, where At must not read.
            // Checking X is enough, as canvas, window and scroll are the same in both directions
            // and w runs along the diagonal.
            if (p.X >= 0 && p.X < c.canvas) {
                ASSERT_EQ(d.Shown(buffer, w, w), d.At(p.X, p.Y))
                    << c.scale << " " << c.canvas << " window " << w;
            }
        }
    }
}

TEST(CLQDisplayWnd, PaintingShowsTheCanvasAtScaleOneNearestAtScaleTwoAndCentresSmallCanvases)
{
    // Both bars are shown: the client is 64 x 48.
    Display d(64 + CWnd::SCROLLBAR_EXTENT, 48 + CWnd::SCROLLBAR_EXTENT);
    d.Canvas(128, 96);
    d.wnd.ForceInvalidate();
    QImage buffer = d.wnd.ClientBufferImage();
    // Confirms that both bars were taken out of the window; the loops below rely on this size.
    ASSERT_EQ(buffer.size(), QSize(64, 48));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(d.Shown(buffer, x, y), d.At(x, y)) << x << "," << y;

    d.wnd.Zoom(2.0f);
    d.wnd.ScrollToPosition(POINT{0, 0});
    d.wnd.ForceInvalidate();
    buffer = d.wnd.ClientBufferImage();
    const BITMAPINFOHEADER* h = d.wnd.GetCanvasBIH();
    // Wraps the canvas memory without copying it, so the canvas has to stay alive and unresized
    // while `canvas` is in use. The rows are packed, which is the stride cv::Mat assumes by
    // default.
    cv::Mat canvas(h->biHeight, h->biWidth, CV_8UC4,
                   const_cast<BYTE*>(reinterpret_cast<const BYTE*>(h) + sizeof(BITMAPINFOHEADER)));
    cv::Mat expected;
    // At scale 2 a client of 64 x 48 shows 32 x 24 canvas pixels, each as a block of 2 x 2.
    cv::resize(canvas(cv::Rect(0, 0, 32, 24)), expected, cv::Size(64, 48), 0, 0, cv::INTER_NEAREST);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const cv::Vec4b e = expected.at<cv::Vec4b>(y, x);
            // The vector holds blue, green, red, alpha and is packed as 0xRRGGBB to match what
            // Shown returns.
            ASSERT_EQ(d.Shown(buffer, x, y), RGB(e[2], e[1], e[0]) == 0 ? 0 : (e[2] << 16 | e[1] << 8 | e[0]))
                << x << "," << y;
        }

    Display c(30, 30);
    c.Canvas(10, 10);
    c.wnd.ForceInvalidate();
    buffer = c.wnd.ClientBufferImage();
    // The margin is (30 - 10) / 2 = 10, so the canvas fills 10..19 in both directions and pixels 9
    // and 20 are background.
    EXPECT_EQ(c.Shown(buffer, 9, 9), 0x808080u);
    EXPECT_EQ(c.Shown(buffer, 10, 10), c.At(0, 0));
    EXPECT_EQ(c.Shown(buffer, 19, 19), c.At(9, 9));
    EXPECT_EQ(c.Shown(buffer, 20, 20), 0x808080u);
}

TEST(CLQDisplayWnd, UpdateCanvasClipsItsRectangle)
{
    Display d(20, 20);
    d.wnd.SetCanvasSize(LQSize(10, 10));
    CLQImage white;
    white.Create(155, 10, 10, 1);
    white.SetAll(BYTE(255));
    d.wnd.AddLayer(white);
    // Reaches past the canvas and is cut to 5..9, so the last pixel turns white while (4, 4) keeps
    // its zero.
    d.wnd.UpdateCanvas(LQRect(5, 5, 100, 100));
    EXPECT_EQ(d.At(9, 9), 0xFFFFFFu);
    EXPECT_EQ(d.At(4, 4), 0u);
    // The right and bottom ends are exclusive: -50 + 51 = 1, so just pixel (0, 0) is left after
    // clipping.
    d.wnd.UpdateCanvas(LQRect(-50, -50, 51, 51));
    EXPECT_EQ(d.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(d.At(1, 1), 0u);
    d.wnd.UpdateCanvas(LQRect(20, 20, 5, 5)); // all outside: nothing
}

// The canvas after UpdateCanvas against the layers drawn in order into a zeroed 32-bit image, every byte:
// a bottom frame that is converted straight into the canvas (gray, 24-bit, 32-bit) or is not (masked,
// short of the rectangle), with and without a masked overlay over a part, over several bands of rows, for
// the whole canvas and a part of it (the rest keeping what was there).
TEST(CLQDisplayWnd, CompositionMatchesTheLayersDrawnInOrder)
{
    const int w = 300, h = 500;
    struct Case
    {
        int model;
        // Where the bottom layer begins. At (5, 9) the first 5 columns and 9 rows of the canvas
        // have no layer under them and have to come out as zero.
        LQPoint start;
        bool masked;
        bool overlay;
        LQRect rect;
    };
    const LQRect whole(0, 0, w, h), part(17, 230, 150, 240);
    const Case cases[] = {
        {8, LQPoint(0, 0), false, false, whole},  {8, LQPoint(0, 0), false, true, whole},
        {106, LQPoint(0, 0), false, true, whole}, {155, LQPoint(0, 0), false, true, part},
        {8, LQPoint(0, 0), true, true, whole},    {106, LQPoint(5, 9), false, true, whole},
        {8, LQPoint(0, 0), false, true, part},    {106, LQPoint(0, 0), false, false, part},
    };
    for (const Case& c : cases) {
        Display d(120, 90);
        d.wnd.SetCanvasSize(LQSize(w, h));
        // What an earlier update left, which a part update keeps outside its rectangle.
        CLQImage before;
        before.Create(155, w, h, 1);
        before.SetAll(BYTE(33));
        d.wnd.AddLayer(before);
        d.wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
        // Takes the grey layer out of the list but leaves its pixels in the canvas, so 33 marks
        // what the next update did not touch.
        d.wnd.GetLayerManager().RemoveAll();
        auto* base = new CLQLayer;
        CLQImage frame;
        frame.Create(c.model, w, h, 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * frame.GetByteCount(); ++x)
                frame.GetLine(y)[x] = static_cast<BYTE>(x * 7 + y * 3);
        base->SetImage(frame);
        base->SetStartPoint(c.start);
        if (c.masked) {
            // The mask takes its size from the image, so SetImage has to come first.
            base->GetMask().SetAll(BYTE(200));
            base->SetApplyMask(1);
        }
        d.wnd.AddLayer(base);
        if (c.overlay) {
            auto* overlay = new CLQLayer;
            CLQImage top;
            top.Create(155, 120, 260, 1);
            top.SetAll(BYTE(230));
            overlay->SetImage(top);
            CLQImage& mask = overlay->GetMask();
            for (int y = 0; y < mask.Height(); ++y)
                for (int x = 0; x < mask.Width(); ++x)
                    *mask.GetAt(x, y) = static_cast<BYTE>(x + y);
            overlay->SetApplyMask(1);
            // The overlay covers columns 60..179 and rows 200..459, the part rectangle columns
            // 17..166 and rows 230..469. Each reaches past the other, so clipping is tested as
            // well as blending.
            overlay->SetStartPoint(LQPoint(60, 200));
            d.wnd.AddLayer(overlay);
        }
        LQRect rect = c.rect;
        d.wnd.UpdateCanvas(rect);
        CLQImage expected;
        expected.Create(155, w, h, 1);
        LQRect all = whole;
        // Layer 0 goes first and the overlay onto it; the reverse order would blend the overlay
        // into an empty image and then cover it.
        base->DrawLayer(expected, all);
        if (c.overlay)
            d.wnd.GetLayerArray()->GetAt(1)->DrawLayer(expected, all);
        const BITMAPINFOHEADER* header = d.wnd.GetCanvasBIH();
        const BYTE* bits = reinterpret_cast<const BYTE*>(header) + sizeof(BITMAPINFOHEADER);
        // Differences are counted and reported once per case; 150,000 single checks would flood
        // the log.
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= c.rect.X && x < c.rect.X + c.rect.Width && y >= c.rect.Y &&
                                    y < c.rect.Y + c.rect.Height;
                const BYTE* want = inside ? expected.GetLine(y) + x * 4 : before.GetLine(y) + x * 4;
                differ += std::memcmp(bits + (static_cast<size_t>(y) * w + x) * 4, want, 4) != 0;
            }
        EXPECT_EQ(differ, 0) << "model " << c.model << " start " << c.start.X << " masked " << c.masked
                             << " overlay " << c.overlay << " rect " << c.rect.Width;
    }
}

TEST(CLQDisplayWnd, MouseReachesManagersOnlyInPassingModesKeysAlways)
{
    Display d(100, 100);
    d.wnd.SetCanvasSize(LQSize(200, 200));
    CRecordingManager m;
    EXPECT_EQ(d.wnd.AddGraphicManager(&m), 0);
    // A manager already in the list is refused with -1, so the count stays at 1.
    EXPECT_EQ(d.wnd.AddGraphicManager(&m), -1);
    EXPECT_EQ(d.wnd.GetGraphicManagerCount(), 1);
    d.wnd.SetActiveGraphicManager(0);
    const std::vector<UINT> mouse = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                     WM_RBUTTONUP,   WM_MOUSEMOVE, WM_LBUTTONDBLCLK};
    for (const LQDisplayWndActionMode mode : {LQDWAM_NONE, LQDWAM_HAND}) {
        d.wnd.SetActionMode(mode);
        for (const UINT message : mouse)
            d.wnd.SendMessage(message, 0, MAKELPARAM(10, 10));
        d.wnd.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
        d.wnd.SendMessage(WM_KEYUP, VK_DELETE, 1);
    }
    EXPECT_EQ(m.calls, (std::vector<std::string>{"KeyDown", "KeyUp", "KeyDown", "KeyUp"}));
    m.calls.clear();
    d.wnd.SetActionMode(LQDWAM_CROSS);
    for (const UINT message : mouse)
        d.wnd.SendMessage(message, 0, MAKELPARAM(10, 20));
    // Six messages give seven calls: releasing the right button also asks for the context menu,
    // directly after RButtonUp.
    EXPECT_EQ(m.calls, (std::vector<std::string>{"LButtonDown", "LButtonUp", "RButtonDown", "RButtonUp",
                                                 "ContextMenu", "MouseMove", "LButtonDblClk"}));
    // The pixel under the mouse (these once came a pixel right and down of it).
    EXPECT_EQ(m.points[0].X, 10.0f);
    EXPECT_EQ(m.points[0].Y, 20.0f);
    EXPECT_EQ(m.points[4].X, 10.0f); // the context menu's screen point is mapped from the client

    // Removing the active manager also leaves the window without an active one; removing it again
    // reports 0.
    EXPECT_EQ(d.wnd.RemoveGraphicManager(&m), 1);
    EXPECT_EQ(d.wnd.GetActiveGraphicManager(), nullptr);
    EXPECT_EQ(d.wnd.RemoveGraphicManager(&m), 0);
}

TEST(CLQDisplayWnd, AutoSelectionHitTestsInCanvasPixelsAtEveryZoom)
{
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Display d(100, 100);
        d.wnd.SetCanvasSize(LQSize(400, 400));
        d.wnd.Zoom(scale);
        d.wnd.ScrollToPosition(POINT{0, 0});
        CRecordingManager first, second;
        d.wnd.AddGraphicManager(&first);
        d.wnd.AddGraphicManager(&second);
        // The first manager starts active and has nothing under the mouse, so the press has to
        // look in the second one and activate it before the event is passed on.
        d.wnd.SetActiveGraphicManager(0);
        d.wnd.SetActionMode(LQDWAM_CROSS);
        second.hasHit = true;
        // The object sits at image (30, 20): canvas (30, 20) x scale.
        second.hit = LQPointF(30 * scale, 20 * scale);
        const LQPoint window = d.wnd.MapToWindow(LQPoint(30, 20));
        d.wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(window.X, window.Y));
        EXPECT_EQ(d.wnd.GetActiveGraphicManager(), &second);
        ASSERT_EQ(second.calls.size(), 1u);
        EXPECT_TRUE(first.calls.empty());
        ASSERT_FALSE(first.areas.empty());
        // The search area is two image pixels wide at either zoom: 2 canvas units at scale 1, 4 at
        // scale 2.
        EXPECT_EQ(first.areas[0].Width, 2 * scale);
    }
}

TEST(CLQDisplayWnd, ALiveWriterAndThePainterNeverMixFrames)
{
    Display d(64, 32);
    d.wnd.SetVideoWindow(1);
    d.wnd.SetCanvasSize(LQSize(64, 32));
    BITMAPINFOHEADER* h = d.wnd.GetCanvasBIH();
    ASSERT_NE(h, nullptr);
    // The writer thread keeps this pointer, so the canvas must not be resized until the thread has
    // been joined.
    BYTE* bits = reinterpret_cast<BYTE*>(h) + sizeof(BITMAPINFOHEADER);
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        // A frame is one value in all its pixels, so two values in one painted or copied image
        // mean that two frames were mixed.
        for (DWORD frame = 1; !stop; ++frame) {
            // The lock is held for the whole frame. Taken per row instead, it would let the
            // painter in between two rows.
            d.wnd.LockPaint(1);
            for (int y = 0; y < h->biHeight; ++y) {
                auto* row = reinterpret_cast<DWORD*>(bits + static_cast<size_t>(y) * 64 * 4);
                std::fill(row, row + 64, frame & 0xFFFFFF);
                // Gives the other thread a chance to run in the middle of a frame, which makes a
                // missing lock show up sooner.
                std::this_thread::yield();
            }
            d.wnd.LockPaint(0);
        }
    });
    for (int i = 0; i < 100; ++i) {
        d.wnd.ForceInvalidate();
        const QImage shown = d.wnd.ClientBufferImage();
        const QRgb first = shown.pixel(0, 0) & 0xFFFFFF;
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(shown.pixel(63, y) & 0xFFFFFF, first) << "painted row " << y;
        CLQImage copy;
        ASSERT_EQ(d.wnd.GetCanvasImage(copy, LQRect(0, 0, 0, 0), -1), 1);
        const DWORD value = *reinterpret_cast<const DWORD*>(copy.GetAt(0, 0)) & 0xFFFFFF;
        for (int y = 0; y < 32; ++y)
            ASSERT_EQ(*reinterpret_cast<const DWORD*>(copy.GetAt(63, y)) & 0xFFFFFF, value)
                << "copied row " << y;
    }
    // Has to come before join, as the writer loops until it sees the flag.
    stop = true;
    writer.join();
}

TEST(CLQDisplayWnd, VideoThumbnailAndColoursUnderTheMouse)
{
    Display d(200, 200);
    d.Canvas(101, 51);
    d.wnd.SetVideoWindow(1);
    CLQImage thumb;
    EXPECT_EQ(d.wnd.GetThumbnailImage(thumb, 0.5f, -1), 1);
    // Halves are rounded up: 101 x 0.5 = 50.5 gives 51 and 51 x 0.5 = 25.5 gives 26. The size has
    // to be the same with video mode on and off.
    EXPECT_EQ(thumb.Width(), 51);
    EXPECT_EQ(thumb.Height(), 26);
    EXPECT_EQ(d.wnd.GetThumbnailImage(thumb, 0.0f, -1), 0);
    d.wnd.SetVideoWindow(0);
    EXPECT_EQ(d.wnd.GetThumbnailImage(thumb, 0.5f, -1), 1);
    EXPECT_EQ(thumb.Height(), 26);

    LQ_BGRA8 colour{};
    EXPECT_EQ(d.wnd.GetBufferColor(LQPoint(7, 3), colour), 1);
    // The point is an image position, so the fixture's pattern returns it: blue is x = 7, green is
    // y = 3.
    EXPECT_EQ(colour.b, 7);
    EXPECT_EQ(colour.g, 3);
    EXPECT_EQ(d.wnd.GetMouseColor(LQPoint(0, 0), colour), 0); // left of the centred canvas
}

TEST(CLQDisplayWnd, SettingsAndLayersRoundTrip)
{
    Display d(50, 50);
    d.Canvas(4, 4);
    d.wnd.GetDisplayProperty().SetZoomStep(0.25f);
    CLQArchiveElement element;
    ASSERT_EQ(d.wnd.Write(&element), 1);
    Display r(50, 50);
    ASSERT_EQ(r.wnd.Read(&element), 1);
    EXPECT_EQ(r.wnd.GetZoomStep(), 0.25f);
    ASSERT_EQ(r.wnd.GetLayerCount(), 1);
    // The first byte of pixel (3, 2) is its x, which shows that pixels came through the archive
    // along with the settings.
    EXPECT_EQ(r.wnd.GetLayer(0)->GetImage().GetAt(3, 2)[0], 3);
}

TEST(CLQDisplayWnd, ActionModesSetTheLibraryCursors)
{
    Display d(50, 50);
    CRecordingManager m;
    d.wnd.AddGraphicManager(&m);
    d.wnd.SetActiveGraphicManager(0);
    // WM_SETCURSOR carries the hit-test code in the low word and the mouse message that caused it
    // in the high word.
    const LPARAM client = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    const WPARAM self = reinterpret_cast<WPARAM>(d.wnd.GetSafeHwnd());
    d.wnd.SetActionMode(LQDWAM_NONE);
    EXPECT_EQ(d.wnd.SendMessage(WM_SETCURSOR, self, client), FALSE); // the manager declines
    d.wnd.SetActionMode(LQDWAM_HAND);
    EXPECT_EQ(d.wnd.SendMessage(WM_SETCURSOR, self, client), TRUE);
    const HCURSOR hand = LoadCursor(nullptr, IDC_LQ_HAND);
    ASSERT_NE(hand, nullptr);
    // Comparing handles works because loading the same library cursor again yields the same
    // handle.
    EXPECT_EQ(GetCursor(), hand);
    EXPECT_EQ(CursorFromHandle(hand).hotSpot(), QPoint(8, 8));
    d.wnd.SetActionMode(LQDWAM_CROSS);
    EXPECT_EQ(d.wnd.SendMessage(WM_SETCURSOR, self, client), TRUE);
    EXPECT_EQ(CursorFromHandle(GetCursor()).hotSpot(), QPoint(5, 5));
    EXPECT_EQ(CursorFromHandle(GetCursor()).pixmap().size(), QSize(32, 32));
}
