/*
 * Checks a navigator, which shows the whole canvas of an image window as a thumbnail with a frame
 * around the visible part, and a magnifier, which enlarges the canvas around a point. Display
 * paints a canvas whose pixel values tell their own coordinates, so a test can prove which canvas
 * pixel was sampled by comparing colours. Place creates and shows the window under test; it is
 * then linked with SetDisplayWnd and updated, and its rectangles, bitmaps and painted client area
 * are read back. The link is cleared before the window is destroyed.
 */
#include <lquimanager/CLQNavigatorWnd.h>
#include <lquimanager/CLQZoomWnd.h>

#include "PaneTestSupport.h"

#include <lqdisplay/CLQDisplayWnd.h>

#include <gdi/SysColor.h>

#include <win32/Message.h>
#include <win32/WindowInput.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// An image window whose canvas pixel (x, y) is (x, y, x + y) in its blue, green and red bytes.
struct Display : panetest::AppFirst
{
    CWnd parent;
    CLQDisplayWnd wnd;

    // The canvas size is set before the layer of the same size is added, and UpdateCanvas comes
    // last so that the canvas is composed from that layer.
    Display(int clientWidth, int clientHeight, int canvasWidth, int canvasHeight, bool video = false)
    {
        wnd.SetVideoWindow(video);
        parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 900, 700}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, clientWidth, clientHeight, FALSE);
        wnd.SetCanvasSize(LQSize(canvasWidth, canvasHeight));
        CLQImage image;
        image.Create(155, canvasWidth, canvasHeight, 1);
        for (int y = 0; y < canvasHeight; ++y)
            for (int x = 0; x < canvasWidth; ++x) {
                // The casts keep the low byte only, so values repeat every 256 pixels: at (200,
                // 133) the bytes are 200, 133 and 77, since 333 - 256 = 77.
                BYTE* p = image.GetAt(x, y);
                p[0] = static_cast<BYTE>(x);
                p[1] = static_cast<BYTE>(y);
                p[2] = static_cast<BYTE>(x + y);
            }
        wnd.AddLayer(image);
        wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
    }
};

// Blue ends up in the lowest byte, the same order as in a QRgb, so the result compares directly
// with a QImage pixel once its alpha is masked off.
DWORD Bgr(const BYTE* p) { return p[0] | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16); }

// What Display puts at canvas pixel (x, y).
DWORD CanvasPixel(int x, int y)
{
    return DWORD(x & 0xFF) | (DWORD(y & 0xFF) << 8) | (DWORD((x + y) & 0xFF) << 16);
}

// A failed ASSERT leaves only this helper, not the test that called it.
template <class Frame> void Place(Frame& frame, CWnd& parent, int width, int height)
{
    ASSERT_TRUE(frame.Create(&parent));
    frame.MoveWindow(0, 0, width, height, TRUE);
    frame.ShowWindow(SW_SHOW);
}

} // namespace

TEST(CLQNavigatorWnd, TheCanvasIsFittedWithTheDesignsRounding)
{
    // For 400 x 300 in 300 x 300 the scale is 0.75, the height 225 and the margin 37.5, rounded up
    // to 38, so the bottom is 38 + 225 = 263. For 101 x 50 in 40 x 40 the height 19.8 becomes 20
    // and the top 10. A canvas or client width of zero gives an empty rectangle.
    const struct
    {
        int W, H, cw, ch;
        CRect expected;
    } cases[] = {{400, 300, 300, 300, CRect(0, 38, 300, 263)},  {300, 400, 300, 300, CRect(38, 0, 263, 300)},
                 {2592, 1944, 300, 225, CRect(0, 0, 300, 225)}, {101, 50, 40, 40, CRect(0, 10, 40, 30)},
                 {100, 100, 0, 40, CRect(0, 0, 0, 0)},          {0, 100, 40, 40, CRect(0, 0, 0, 0)}};
    for (const auto& c : cases)
        EXPECT_EQ(CLQNavigatorWnd::FitCanvas(c.W, c.H, c.cw, c.ch), c.expected) << c.W << " x " << c.H;
}

TEST(CLQNavigatorWnd, WithoutAnImageWindowItShowsTheButtonFaceAndIgnoresTheMouse)
{
    panetest::AppFirst app;
    CWnd parent;
    parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 400, 400}, nullptr, 0);
    CLQNavigatorWnd nav;
    Place(nav, parent, 120, 90);
    nav.UpdateImage(TRUE);
    nav.Invalidate(FALSE);
    nav.UpdateWindow();
    const QImage shown = nav.ClientBufferImage();
    ASSERT_FALSE(shown.isNull());
    const QRgb face = qRgb(GetRValue(GetSysColor(COLOR_BTNFACE)), GetGValue(GetSysColor(COLOR_BTNFACE)),
                           GetBValue(GetSysColor(COLOR_BTNFACE)));
    // Every seventh pixel in both directions is enough to find a stray drawing. The alpha byte is
    // forced on because qRgb gives an opaque colour.
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7)
            ASSERT_EQ(shown.pixel(x, y) | 0xFF000000u, face) << x << "," << y;
    ::SendMessageA(nav.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    ::SendMessageA(nav.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 50));
    ::SendMessageA(nav.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(60, 50));
    // After the press, move and release no mouse capture may be left behind.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    nav.DestroyWindow();
}

TEST(CLQNavigatorWnd, TheThumbnailAndFrameFollowTheImageWindowAndADragScrollsIt)
{
    Display d(200, 150, 400, 300);
    CLQNavigatorWnd nav;
    Place(nav, d.parent, 300, 300);
    nav.SetDisplayWnd(&d.wnd);
    nav.UpdateImage(TRUE);
    EXPECT_EQ(nav.GetCanvasRect(), CRect(0, 38, 300, 263));
    // The navigator scale relates to the canvas as the image window displays it, so that window's
    // own scale is divided out: 300 / 400 = 0.75 when it is 1.
    EXPECT_FLOAT_EQ(nav.GetNavigatorScale(), 300.0f / (d.wnd.GetScale() * 400.0f));
    ASSERT_EQ(nav.GetThumbnail().Width(), 300);
    ASSERT_EQ(nav.GetThumbnail().Height(), 225);
    // The canvas scaled by the canvas rectangle's width over the canvas width.
    EXPECT_EQ(Bgr(nav.GetThumbnail().GetAt(150, 100)), CanvasPixel(200, 133));
    // The thumbnail, drawn at the canvas rectangle.
    const QImage shown = nav.ClientBufferImage();
    // The painted picture is the thumbnail moved down by 38, the top of the canvas rectangle.
    for (const auto& [x, y] : {std::pair{10, 10}, {150, 100}, {290, 200}}) {
        EXPECT_EQ(shown.pixel(x, 38 + y) & 0xFFFFFF, Bgr(nav.GetThumbnail().GetAt(x, y))) << x << "," << y;
    }
    const float scale = nav.GetNavigatorScale();
    const CRect frame = nav.GetVisibleFrame();
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 38);
    CRect view;
    // The visible size is read from the window instead of taken as 200 x 150, so the expected
    // frame follows the client area it really has.
    d.wnd.GetClientRect(&view);
    EXPECT_EQ(frame.Width(), static_cast<int>(view.Width() * scale + 0.5f));
    EXPECT_EQ(frame.Height(), static_cast<int>(view.Height() * scale + 0.5f));

    ::SendMessageA(nav.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    ::SendMessageA(nav.m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(130, 115));
    ::SendMessageA(nav.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(130, 115));
    // The drag went 30 right and 15 down in navigator pixels. Divided by a scale of 0.75 that is a
    // scroll of 40 and 20, and the frame's left edge then lies at 40 * 0.75 = 30.
    const CPoint scrolled = d.wnd.GetScrollPosition();
    EXPECT_EQ(scrolled.x, static_cast<int>(30 / scale + 0.5f));
    EXPECT_EQ(scrolled.y, static_cast<int>(15 / scale + 0.5f));
    const CRect moved = nav.GetVisibleFrame();
    EXPECT_EQ(moved.left, static_cast<int>(scrolled.x * scale + 0.5f));
    nav.SetDisplayWnd(nullptr);
    nav.DestroyWindow();
}

TEST(CLQNavigatorWnd, ASizeChangeKeepsACurrentThumbnailAndAHiddenNavigatorMakesItsOwnWhenPainted)
{
    Display d(200, 150, 400, 300);
    CLQNavigatorWnd nav;
    Place(nav, d.parent, 300, 300);
    nav.SetDisplayWnd(&d.wnd);
    nav.UpdateImage(TRUE);
    ASSERT_EQ(CanvasPixel(200, 133), Bgr(nav.GetThumbnail().GetAt(150, 100)));
    // Without layers the canvas is black; only an explicit update shows a content change.
    d.wnd.DeleteAllLayers();
    // The navigator still has its old size, so the layout update has to keep the thumbnail with
    // the former pixels although the canvas has changed.
    nav.UpdateLayout(TRUE);
    EXPECT_EQ(Bgr(nav.GetThumbnail().GetAt(150, 100)), CanvasPixel(200, 133));

    nav.ShowWindow(SW_HIDE);
    // Hidden and moved without a repaint, the navigator keeps its 300 pixel wide thumbnail; the
    // new one is due when it is next painted.
    nav.MoveWindow(0, 0, 200, 200, FALSE);
    EXPECT_EQ(nav.GetThumbnail().Width(), 300) << "made while hidden";
    nav.ShowWindow(SW_SHOW);
    nav.UpdateWindow();
    const QImage shown = nav.ClientBufferImage();
    ASSERT_FALSE(shown.isNull());
    // 400 x 300 in 200 x 200 gives a scale of 0.5, so the picture is 150 high and starts at (200 -
    // 150) / 2 = 25. Being made anew, it now also shows the black canvas.
    EXPECT_EQ(nav.GetCanvasRect(), CRect(0, 25, 200, 175));
    ASSERT_EQ(nav.GetThumbnail().Width(), 200);
    ASSERT_EQ(nav.GetThumbnail().Height(), 150);
    EXPECT_EQ(Bgr(nav.GetThumbnail().GetAt(100, 75)), 0u);
    EXPECT_EQ(shown.pixel(100, 25 + 75) & 0xFFFFFF, 0u);
    nav.SetDisplayWnd(nullptr);
    nav.DestroyWindow();
}

TEST(CLQNavigatorWnd, TheThumbnailSamplesTheNearestCanvasPixelOfAVideoAndOfALayeredCanvas)
{
    for (const bool video : {false, true}) {
        Display d(200, 150, 400, 300, video);
        CLQNavigatorWnd nav;
        Place(nav, d.parent, 130, 130);
        nav.SetDisplayWnd(&d.wnd);
        nav.UpdateImage(TRUE);
        const CLQImage& thumb = nav.GetThumbnail();
        ASSERT_EQ(thumb.Width(), 130) << video;
        ASSERT_EQ(thumb.Height(), 97) << video; // 300 times the float 0.325, rounded
        // Coordinates are multiplied by 400 / 130, about 3.077, and truncated: thumbnail pixel (5,
        // 3) shows canvas pixel (15, 9). The step comes from the widths and serves for both
        // directions.
        const double step = 400.0 / 130.0;
        for (int y = 0; y < thumb.Height(); y += 3)
            for (int x = 0; x < thumb.Width(); x += 5)
                ASSERT_EQ(Bgr(thumb.GetAt(x, y)),
                          CanvasPixel(static_cast<int>(x * step), static_cast<int>(y * step)))
                    << video << " " << x << "," << y;
        nav.SetDisplayWnd(nullptr);
        nav.DestroyWindow();
    }
}

TEST(CLQZoomWnd, TheMagnifierCopiesTheCanvasAroundThePointAndClipsAtItsEdge)
{
    Display d(200, 150, 400, 300);
    CLQZoomWnd zoom;
    Place(zoom, d.parent, 100, 80);
    CLQZoomProperty property;
    property.SetZoomIndex(0);
    zoom.SetProperty(property);
    const int s = property.GetZoomScale();
    zoom.SetDisplayWnd(&d.wnd);

    zoom.UpdatePosition(CPoint(50, 40));
    // Halving in whole numbers and doubling again gives an even size, which puts the point at
    // patch pixel (b, c / 2). With a factor of 2, b is 25 and c is 40, so the source starts at
    // (25, 20) and measures 50 x 40.
    const int b = (100 / s) / 2;
    const int c = 80 / s;
    EXPECT_EQ(zoom.GetSourceRect(), LQRect(50 - b, 40 - c / 2, 2 * b, 2 * (c / 2)));
    const CLQImage& patch = zoom.GetPatch();
    ASSERT_EQ(patch.Width(), 2 * b);
    EXPECT_EQ(Bgr(patch.GetAt(0, 0)), CanvasPixel(50 - b, 40 - c / 2));
    EXPECT_EQ(Bgr(patch.GetAt(b, c / 2)), CanvasPixel(50, 40));

    // Partly outside the canvas: what lies outside stays black, the rest is the canvas.
    zoom.UpdatePosition(CPoint(2, 1));
    // Held by value because it is compared again after the hidden window has been told of another
    // point. With a factor of 2 it starts at (-23, -19), so canvas pixel (0, 0) lies at patch
    // pixel (23, 19).
    const LQRect source = zoom.GetSourceRect();
    ASSERT_LT(source.X, 0);
    ASSERT_LT(source.Y, 0);
    EXPECT_EQ(Bgr(zoom.GetPatch().GetAt(0, 0)), 0u);
    const int ix = -source.X, iy = -source.Y;
    EXPECT_EQ(Bgr(zoom.GetPatch().GetAt(ix, iy)), CanvasPixel(0, 0));
    EXPECT_EQ(Bgr(zoom.GetPatch().GetAt(ix + 3, iy + 2)), CanvasPixel(3, 2));

    // A hidden magnifier ignores the cursor.
    zoom.ShowWindow(SW_HIDE);
    zoom.UpdatePosition(CPoint(200, 150));
    EXPECT_EQ(zoom.GetSourceRect(), source);
    zoom.SetDisplayWnd(nullptr);
    zoom.DestroyWindow();
}

TEST(CLQZoomWnd, ThePaintShowsZoomedPixelsAndACrosshairThroughTheMiddle)
{
    Display d(200, 150, 400, 300);
    CLQZoomWnd zoom;
    Place(zoom, d.parent, 100, 80);
    CLQZoomProperty property;
    property.SetZoomIndex(0);
    // The colour has alpha in its top byte, then red, green and blue, so the painted lines read
    // 0xFF0000 once the alpha is masked off.
    property.SetLineColor(0xFFFF0000);
    zoom.SetProperty(property);
    zoom.SetDisplayWnd(&d.wnd);
    zoom.UpdatePosition(CPoint(100, 100));
    const QImage shown = zoom.ClientBufferImage();
    ASSERT_EQ(shown.width(), 100);
    // In a client area of 100 x 80 the lines cross at (50, 40): the first point lies on the
    // horizontal line, the second on the vertical one.
    EXPECT_EQ(shown.pixel(10, 40) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(50, 10) & 0xFFFFFF, 0xFF0000u);
    // Away from the lines, the zoomed canvas: neighbouring pixels of one source pixel agree.
    EXPECT_EQ(shown.pixel(20, 20), shown.pixel(21, 20));
    zoom.SetDisplayWnd(nullptr);
    zoom.DestroyWindow();
}

TEST(CLQNavigatorWnd, BothWindowsAreMadeByTheirRunTimeClass)
{
    panetest::AppFirst app;
    for (const char* name : {"CLQZoomWnd", "CLQNavigatorWnd"}) {
        const CRuntimeClass* type = CRuntimeClass::FromName(name);
        ASSERT_NE(type, nullptr) << name;
        // CreateObject hands over a new object that the caller must delete, hence the unique_ptr.
        // No window is created for it here.
        std::unique_ptr<CObject> made(type->CreateObject());
        ASSERT_NE(made, nullptr) << name;
        EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CLQDisplayViewFrame))) << name;
    }
    EXPECT_EQ(CLQZoomWnd::GetThisClass(), RUNTIME_CLASS(CLQZoomWnd));
    std::unique_ptr<CObject> zoom(CLQNavigatorWnd::GetThisClass()->CreateObject());
    EXPECT_NE(dynamic_cast<CLQNavigatorWnd*>(zoom.get()), nullptr);
}
