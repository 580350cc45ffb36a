/*
 * Shows a stack of image layers in a window that scrolls and zooms, with graphic objects on top.
 * UpdateCanvas composes the layers into a 32-bit canvas of image size; DrawClient stretches its
 * visible part into the window and then lets the managers draw. Positions come as image pixels,
 * canvas positions (image times scale) and window positions (canvas plus centring offset less
 * scroll position), and the mapping methods convert between them. Mouse input is mapped back to
 * image pixels for the active manager. The paint lock guards the canvas, whose size must be set
 * before UpdateCanvas has any effect.
 */
#include <lqdisplay/CLQDisplayWnd.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQDisplayResources.h>

#include "LQDisplayCursors.h"
#include "LQLayerConversion.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQImageFormat.h>
#include <lqdata/LQLargeBlock.h>
#include <lqdata/LQRectF.h>

#include <mfcwnd/Cursor.h>

#include <gdi/GdiplusGraphics.h>
#include <gdi/Painting.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <typeinfo>
#include <mutex>

IMPLEMENT_DYNCREATE(CLQDisplayWnd, CLQScrollWnd)

namespace {

// Rounding half away from zero, and truncation toward zero, as the mapping rules use them.
int rnd(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }
int truncToInt(double v) { return static_cast<int>(v); }

// Canvas position of an image coordinate: where the window puts the pixel's leading edge.
int toCanvas(int p, float scale) { return truncToInt(static_cast<float>(p) * scale); }

// The image coordinate of the pixel that covers canvas position c, so that toImage(toCanvas(p)) is p
// whenever one window pixel shows at most one image pixel. When one window pixel shows several, it is
// one of those the window puts there, the one under the window pixel's centre.
int toImage(int c, float scale)
{
    // The centre of the window pixel is divided back. At scale 2, position 5 gives 5.5 / 2 = 2.75
    // and so pixel 2, which covers positions 4 and 5. At scale 0.5, pixels 10 and 11 both land on
    // position 5, and 5.5 / 0.5 picks 11.
    const double guess = std::floor((c + 0.5) / static_cast<double>(scale));
    // Bounded before the cast, since converting a double outside the range of int is undefined.
    int p = static_cast<int>(std::clamp(guess, -1e9, 1e9));
    // The guess is at most a pixel or two off (truncation toward zero, float products).
    for (int i = 0; i < 4 && toCanvas(p, scale) > c; ++i)
        --p;
    // Steps up only while the next pixel also starts at or before c, so the result still covers c.
    for (int i = 0; i < 4 && toCanvas(p, scale) < c && toCanvas(p + 1, scale) <= c; ++i)
        ++p;
    return p;
}

// The mapping divides by the scale, so zero, negative, infinite and NaN values are kept out.
bool usableScale(float scale) { return std::isfinite(scale) && scale > 0.0f; }

// The paint lock for a scope.
class PaintLock
{
public:
    explicit PaintLock(CCriticalSection& lock) : m_lock(lock) { m_lock.Lock(); }
    ~PaintLock() { m_lock.Unlock(); }
    // A copy would unlock a second time for a single Lock.
    PaintLock(const PaintLock&) = delete;
    PaintLock& operator=(const PaintLock&) = delete;

private:
    CCriticalSection& m_lock;
};

// The bytes of one band of the composition: a few rows that stay in the second-level cache.
constexpr int kComposeBandBytes = 1 << 18;

// The pixels follow the header directly, with no colour table between them; AllocateCanvas relies
// on the same layout when it aligns them.
BYTE* canvasBits(BITMAPINFOHEADER* h) { return reinterpret_cast<BYTE*>(h) + sizeof(BITMAPINFOHEADER); }

// Four bytes a pixel fill whole DWORDs, so the rows need no padding.
std::size_t canvasStride(const BITMAPINFOHEADER* h) { return static_cast<std::size_t>(h->biWidth) * 4; }

// The smallest rectangle holding both.
LQRect unionOf(const LQRect& a, const LQRect& b)
{
    const int left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
    const int right = std::max(a.X + a.Width, b.X + b.Width),
              bottom = std::max(a.Y + a.Height, b.Y + b.Height);
    return LQRect(left, top, right - left, bottom - top);
}

// A layer that UpdateCanvas may convert straight into the canvas rows of r: a plain layer, shown, not
// masked, without an alpha buffer, of a model with a row conversion, covering r.
bool convertsInPlace(CLQLayer* layer, const LQRect& r)
{
    // The exact type is asked for, because a derived layer may draw in its own way and has to go
    // through DrawLayer.
    if (!layer || typeid(*layer) != typeid(CLQLayer) || !layer->IsShow() || layer->IsApplyMask())
        return false;
    const CLQImage& image = layer->GetImage();
    const CLQImageBase* alpha = image.GetAlphaBuffer();
    if (!image.IsCreated() || (alpha && alpha->IsCreated()) || !LQF_GetRowConverter(image.GetColorModel()))
        return false;
    const LQRect bounds = layer->GetBoundRect();
    // The far edges are summed as long long, so that large positions do not overflow int.
    return bounds.X <= r.X && bounds.Y <= r.Y &&
           static_cast<long long>(bounds.X) + bounds.Width >= static_cast<long long>(r.X) + r.Width &&
           static_cast<long long>(bounds.Y) + bounds.Height >= static_cast<long long>(r.Y) + r.Height;
}

} // namespace

CLQDisplayWnd::CLQDisplayWnd() : m_managers(new CLQGraphicObjectManagerPtrArray)
{
    m_displayProperty.Initialize();
}

CLQDisplayWnd::~CLQDisplayWnd()
{
    FreeCanvas();
    delete m_managers;
    // The layers would otherwise be lost when the window never got WM_DESTROY.
    m_layerManager.RemoveAll();
}

// The window starts with an empty rectangle, and DrawClient paints nothing until it has been given
// a size.
LQStatus CLQDisplayWnd::Create(CWnd* parent)
{
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, parent, 0xE900)
               ? 1
               : 0;
}

// ---- managers --------------------------------------------------------------------------------------

int CLQDisplayWnd::AddGraphicManager(CLQGraphicObjectManager* manager)
{
    // A manager is held once at most; adding it again returns -1 and leaves the array as it was.
    for (INT_PTR i = 0; i < m_managers->GetCount(); ++i)
        if (m_managers->GetAt(i) == manager)
            return -1;
    // Adding does not make the manager active. MouseTarget routes nothing while no manager is
    // active, so one must be chosen with SetActiveGraphicManager before clicks can switch between
    // them.
    return static_cast<int>(m_managers->Add(manager));
}

LQStatus CLQDisplayWnd::RemoveGraphicManager(CLQGraphicObjectManager* manager)
{
    for (INT_PTR i = 0; i < m_managers->GetCount(); ++i)
        if (m_managers->GetAt(i) == manager) {
            // The managers behind it move down one index, so indexes kept from AddGraphicManager
            // may no longer fit.
            m_managers->RemoveAt(i);
            // No input goes to a detached manager.
            if (m_activeManager == manager)
                m_activeManager = nullptr;
            return 1;
        }
    return 0;
}

// An index out of range leaves the active manager as it is, as does an unknown id in the overload
// below.
void CLQDisplayWnd::SetActiveGraphicManager(int index)
{
    if (index >= 0 && index < m_managers->GetCount())
        m_activeManager = m_managers->GetAt(index);
}

void CLQDisplayWnd::SetActiveGraphicManager(const CLQGUID& id)
{
    if (CLQGraphicObjectManager* m = GetGraphicManager(id))
        m_activeManager = m;
}

CLQGraphicObjectManager* CLQDisplayWnd::GetGraphicManager(int index) const
{
    return index >= 0 && index < m_managers->GetCount() ? m_managers->GetAt(index) : nullptr;
}

CLQGraphicObjectManager* CLQDisplayWnd::GetGraphicManager(const CLQGUID& id) const
{
    for (INT_PTR i = 0; i < m_managers->GetCount(); ++i)
        if (CLQGraphicObjectManager* m = m_managers->GetAt(i); m && m->GetID() == id)
            return m;
    return nullptr;
}

void CLQDisplayWnd::RemoveAll()
{
    m_layerManager.RemoveAll();
    {
        // Painting and composing hold the same lock, so the canvas is not freed under them.
        PaintLock lock(m_paintLock);
        FreeCanvas();
    }
    m_activeManager = nullptr;
    m_managers->RemoveAll();
}

// ---- zoom ------------------------------------------------------------------------------------------

LQRect CLQDisplayWnd::ClientRect() const
{
    RECT r{0, 0, 0, 0};
    const_cast<CLQDisplayWnd*>(this)->GetClientRect(&r);
    return LQRect(0, 0, r.right, r.bottom);
}

// Inverse of the formula in Zoom, rounded to the nearest step. With a step of 0.1, scale 1.5 gives
// 5 and scale 0.5 gives -10. A step that is not positive gives 0 instead of a division by zero.
int CLQDisplayWnd::IndexForScale(float scale) const
{
    const float step = GetZoomStep();
    if (!(step > 0.0f))
        return 0;
    return scale >= 1.0f ? rnd((scale - 1.0f) / step) : rnd(-((1.0f / scale - 1.0f) / step));
}

// Fits the scroll range to the scale already stored and scrolls so that the image point anchor
// lies in the middle of the client area. Callers must work out the anchor before they change the
// scale, because the mapping uses the current one.
void CLQDisplayWnd::ApplyScaleAbout(LQPoint anchor, BOOL redraw)
{
    const float scale = GetScale();
    const LQSize& canvas = GetCanvasSize();
    SetScrollSizes(MM_TEXT, SIZE{rnd(canvas.Width * scale), rnd(canvas.Height * scale)}, sizeDefault,
                   sizeDefault);
    const LQRect client = ClientRect();
    const LQPoint c = MapToCanvas(anchor);
    // At scale 2, an anchor at 100 lies at canvas position 200; a client width of 300 then asks
    // for scroll position 50.
    int x = c.X - rnd(client.Width * 0.5), y = c.Y - rnd(client.Height * 0.5);
    // Read after SetScrollSizes, which may change the bars. A direction without a bar stays at 0,
    // and one with a bar is held between 0 and its limit.
    const DWORD style = GetStyle();
    x = (style & WS_HSCROLL) && x >= 0 ? std::min(x, GetScrollLimit(SB_HORZ)) : 0;
    y = (style & WS_VSCROLL) && y >= 0 ? std::min(y, GetScrollLimit(SB_VERT)) : 0;
    SetScrollPos(SB_HORZ, x, redraw);
    SetScrollPos(SB_VERT, y, redraw);
}

// Moves one step in or out about a window point, where (0, 0) stands for the middle of the client
// area. The limits are tested on the scale before the step.
void CLQDisplayWnd::Zoom(int in, LQPoint windowPoint)
{
    const float scale = GetScale();
    if ((in && scale >= GetZoomMax()) || (!in && scale <= GetZoomMin()))
        return;
    {
        PaintLock lock(m_paintLock);
        const LQPoint w = windowPoint.X == 0 && windowPoint.Y == 0 ? ClientRect().GetCenter() : windowPoint;
        // Mapped with the old scale, so this has to stay ahead of SetZoomScale.
        const LQPoint anchor = MapToBuffer(w, 1);
        m_zoomIndex += in ? 1 : -1;
        const float step = GetZoomStep();
        // Steps are even in the scale above 1 and even in its reciprocal below. With a step of
        // 0.1, index 5 gives 1.5, index 0 gives 1, and index -10 gives 1 / 2 = 0.5.
        const float next = m_zoomIndex >= 1 ? static_cast<float>(m_zoomIndex) * step + 1.0f
                                            : 1.0f / (static_cast<float>(-m_zoomIndex) * step + 1.0f);
        m_displayProperty.SetZoomScale(next);
        ApplyScaleAbout(anchor, TRUE);
        PrepareDrawPath();
    }
    Invalidate(FALSE);
}

// Sets any usable scale without applying the zoom limits, which also lets a window fit go beyond
// them.
void CLQDisplayWnd::Zoom(float scale)
{
    if (!usableScale(scale))
        return;
    {
        PaintLock lock(m_paintLock);
        const LQPoint anchor = MapToBuffer(ClientRect().GetCenter(), 1);
        m_displayProperty.SetZoomScale(scale);
        // Keeps the step counter at the nearest step, so that a later zoom by one step carries on
        // from here.
        m_zoomIndex = IndexForScale(scale);
        ApplyScaleAbout(anchor, TRUE);
        PrepareDrawPath();
    }
    Invalidate(FALSE);
}

LQStatus CLQDisplayWnd::ZoomRect(LQRect r)
{
    const LQRect client = ClientRect();
    // The ratio below divides by both client sides.
    if (client.Width <= 0 || client.Height <= 0)
        return 1;
    const LQPoint center = r.GetCenter();
    const LQPoint anchor = MapToBuffer(center, 1);
    // The side that fills more of the client area decides. A 200 x 100 rectangle in an 800 x 600
    // client gives max(0.25, 0.167) = 0.25, which adds 1 / 0.25 = 4 to the current scale, up to
    // the maximum.
    const float ratio =
        std::max(static_cast<float>(r.Width) / client.Width, static_cast<float>(r.Height) / client.Height);
    // A rectangle without extent, such as a plain click, zooms in by one step at its position.
    if (ratio == 0.0f) {
        Zoom(1, center);
        return 1;
    }
    {
        PaintLock lock(m_paintLock);
        const float zoomMax = GetZoomMax();
        float next = ratio > zoomMax ? zoomMax : GetScale() + 1.0f / ratio;
        if (next >= zoomMax)
            next = zoomMax;
        m_displayProperty.SetZoomScale(next);
        m_zoomIndex = IndexForScale(next);
        // Drawing is held back while the scroll range and both positions change, so the steps in
        // between do not show.
        LockWindowUpdate();
        ApplyScaleAbout(anchor, FALSE);
        PrepareDrawPath();
        UnlockWindowUpdate();
    }
    Invalidate(FALSE);
    return 1;
}

void CLQDisplayWnd::Zoom0()
{
    if (GetScale() == 1.0f)
        return;
    m_displayProperty.SetZoomScale(1.0f);
    m_zoomIndex = 0;
    const LQSize& canvas = GetCanvasSize();
    SetScrollSizes(MM_TEXT, SIZE{canvas.Width, canvas.Height}, sizeDefault, sizeDefault);
    SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) / 2, FALSE);
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) / 2, FALSE);
    PrepareDrawPath();
    Invalidate(FALSE);
}

void CLQDisplayWnd::FindWindowFitScale()
{
    const LQSize& canvas = GetCanvasSize();
    const LQRect client = ClientRect();
    if (canvas.Width <= 0 || canvas.Height <= 0 || client.Width <= 0 || client.Height <= 0)
        return;
    const float clientAspect = static_cast<float>(client.Width) / client.Height;
    const float canvasAspect = static_cast<float>(canvas.Width) / canvas.Height;
    // The tighter side sets the scale. A 1600 x 900 canvas in an 800 x 600 client has the wider
    // aspect, so 800 / 1600 = 0.5 is used and the image takes 800 x 450.
    const float fit = clientAspect >= canvasAspect ? static_cast<float>(client.Height) / canvas.Height
                                                   : static_cast<float>(client.Width) / canvas.Width;
    Zoom(fit);
}

void CLQDisplayWnd::SetWindowFit(int fit)
{
    m_displayProperty.SetWindowFit(fit);
    // Hidden before the fit is measured, since the bars take room from the client area.
    ShowScrollBar(SB_BOTH, fit == 0);
    const float before = GetScale();
    FindWindowFitScale();
    // The first pass changes the scroll sizes, so after a reduction the fit is measured once more
    // on the client area as it is then.
    if (fit && before > GetScale())
        FindWindowFitScale();
}

// Stores the scale and no more: scroll range, step counter and draw paths stay as they are, unlike
// with Zoom.
void CLQDisplayWnd::SetScale(float scale)
{
    if (usableScale(scale))
        m_displayProperty.SetZoomScale(scale);
}

// ---- canvas ----------------------------------------------------------------------------------------

void CLQDisplayWnd::SetCanvasSize(LQSize size)
{
    // Stored first, because UpdateCanvasSize reads the size back from the property.
    m_displayProperty.SetCanvasSize(size);
    UpdateCanvasSize();
}

// Only the block is memory of its own; m_canvas points into it and has to be cleared along with
// it. The block's size is kept because freeing it asks for it.
void CLQDisplayWnd::FreeCanvas()
{
    LQF_FreeBlock(m_canvasBlock, m_canvasBlockBytes);
    m_canvasBlock = nullptr;
    m_canvasBlockBytes = 0;
    m_canvas = nullptr;
    m_composite.Remove();
}

void CLQDisplayWnd::AllocateCanvas()
{
    FreeCanvas();
    const LQSize& size = GetCanvasSize();
    // Computed in 64 bits with negative sides taken as 0: 40000 x 40000 pixels need 6.4 billion
    // bytes, more than 32 bits hold.
    const ULONGLONG stride = static_cast<ULONGLONG>(std::max(size.Width, 0)) * 4;
    const ULONGLONG bytes = stride * static_cast<ULONGLONG>(std::max(size.Height, 0));
    // No canvas past the bitmap limit of the platform, nor for an empty size.
    if (bytes == 0 || bytes > GDI_MAX_BITMAP_BYTES)
        return;
    // Pixels that start on a cache line: rows that are written whole never store across two lines.
    constexpr std::size_t line = 64;
    // The extra line leaves room for the shift below, which is at most 63 bytes.
    const std::size_t blockBytes = bytes + sizeof(BITMAPINFOHEADER) + line;
    m_canvasBlock = static_cast<BYTE*>(LQF_AllocateBlock(blockBytes));
    m_canvasBlockBytes = blockBytes;
    std::memset(m_canvasBlock, 0, blockBytes);
    const auto bits = reinterpret_cast<std::uintptr_t>(m_canvasBlock) + sizeof(BITMAPINFOHEADER);
    // Moves the header so that the pixels behind it, not the header itself, are aligned. For a
    // block on a 64-byte boundary the pixels would start at 40, so the header moves to 24 and the
    // pixels to 64. The outer remainder turns a full line into no shift.
    m_canvas = reinterpret_cast<BITMAPINFOHEADER*>(m_canvasBlock + (line - bits % line) % line);
    *m_canvas = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER),  size.Width, size.Height, 1, 32, BI_RGB,
                                 static_cast<DWORD>(bytes), 0,          0,           0, 0};
}

void CLQDisplayWnd::UpdateCanvasSize()
{
    {
        PaintLock lock(m_paintLock);
        const float scale = GetScale();
        const LQSize& canvas = GetCanvasSize();
        SetScrollSizes(MM_TEXT, SIZE{rnd(canvas.Width * scale), rnd(canvas.Height * scale)}, sizeDefault,
                       sizeDefault);
        // A graphics-only window is painted with the background colour in DrawClient and needs no
        // pixels.
        if (!m_displayProperty.IsGraphicWndOnly())
            AllocateCanvas();
    }
    // The size may be set before the window exists; then there is nothing to repaint.
    if (m_hWnd)
        Invalidate(FALSE);
}

// ---- mapping ---------------------------------------------------------------------------------------

void CLQDisplayWnd::CentringOffset(int& offX, int& offY) const
{
    const LQRect client = ClientRect();
    const float scale = GetScale();
    const LQSize& canvas = GetCanvasSize();
    const float w = canvas.Width * scale, h = canvas.Height * scale;
    // Centred only while the scaled image is smaller than the client area; otherwise the scroll
    // position alone places it. A client width of 801 and an image width of 500 give 150.
    offX = client.Width > w ? truncToInt((client.Width - w) * 0.5f) : 0;
    offY = client.Height > h ? truncToInt((client.Height - h) * 0.5f) : 0;
}

LQPoint CLQDisplayWnd::MapToCanvas(LQPoint p) const
{
    const float scale = GetScale();
    return LQPoint(toCanvas(p.X, scale), toCanvas(p.Y, scale));
}

LQRect CLQDisplayWnd::MapToCanvas(LQRect r) const
{
    // Corners are mapped, not the size, as each edge is truncated on its own: at scale 1.5,
    // coordinates 1 and 2 land on 1 and 3, while a length of 1 would scale to 1.
    return LQRect(MapToCanvas(r.GetTopLeft()), MapToCanvas(r.GetBottomRight()));
}

LQSize CLQDisplayWnd::MapToCanvas(LQSize s) const
{
    const LQPoint p = MapToCanvas(LQPoint(s.Width, s.Height));
    return LQSize(p.X, p.Y);
}

LQPoint CLQDisplayWnd::MapToWindow(LQPoint p) const
{
    int offX = 0, offY = 0;
    CentringOffset(offX, offY);
    const float scale = GetScale();
    return LQPoint(offX + toCanvas(p.X, scale) - GetScrollPos(SB_HORZ),
                   offY + toCanvas(p.Y, scale) - GetScrollPos(SB_VERT));
}

LQRect CLQDisplayWnd::MapToWindow(LQRect r) const
{
    return LQRect(MapToWindow(r.GetTopLeft()), MapToWindow(r.GetBottomRight()));
}

LQSize CLQDisplayWnd::MapToWindow(LQSize s) const
{
    const LQPoint p = MapToWindow(LQPoint(s.Width, s.Height));
    return LQSize(p.X, p.Y);
}

// Inverse of MapToWindow for a point: scroll position and centring are undone before the scale is.
// Without clamp the result may lie outside the image, which lets GetMouseColor tell such points
// apart.
LQPoint CLQDisplayWnd::MapToBuffer(LQPoint w, int clamp) const
{
    int offX = 0, offY = 0;
    CentringOffset(offX, offY);
    const float scale = GetScale();
    int x = toImage(w.X - offX + GetScrollPos(SB_HORZ), scale);
    int y = toImage(w.Y - offY + GetScrollPos(SB_VERT), scale);
    if (clamp) {
        const LQSize& canvas = GetCanvasSize();
        // The lower bound is applied last, so an empty canvas gives 0 and not -1.
        x = std::max(0, std::min(x, canvas.Width - 1));
        y = std::max(0, std::min(y, canvas.Height - 1));
    }
    return LQPoint(x, y);
}

LQRect CLQDisplayWnd::MapToBuffer(LQRect r) const
{
    return LQRect(MapToBuffer(r.GetTopLeft(), 1), MapToBuffer(r.GetBottomRight(), 1));
}

LQSize CLQDisplayWnd::MapToBuffer(LQSize s) const
{
    const LQPoint p = MapToBuffer(LQPoint(s.Width, s.Height), 1);
    return LQSize(p.X, p.Y);
}

LQPoint CLQDisplayWnd::GetCursorPos(int clamp)
{
    POINT p{0, 0};
    ::GetCursorPos(&p);
    // The system reports screen coordinates, while the mapping expects client ones.
    ScreenToClient(&p);
    return MapToBuffer(LQPoint(p.x, p.y), clamp);
}

LQPoint CLQDisplayWnd::GetViewCenter() const { return MapToBuffer(ClientRect().GetCenter(), 1); }

// ---- painting --------------------------------------------------------------------------------------

void CLQDisplayWnd::PrepareDrawPath()
{
    for (INT_PTR i = 0; i < m_managers->GetCount(); ++i)
        if (CLQGraphicObjectManager* m = m_managers->GetAt(i))
            m->PrepareDrawPath();
}

// Paints the whole client area: outside colour, canvas or background, then the managers' objects.
// It returns 0 without painting when there is no window or no client area.
int CLQDisplayWnd::DrawClient()
{
    // Held for the entire paint, so that the canvas is neither rewritten nor freed while it is
    // being shown.
    PaintLock lock(m_paintLock);
    const LQRect client = ClientRect();
    if (client.Width <= 0 || client.Height <= 0 || !m_hWnd)
        return 0;
    // The window's DC is its back buffer, shown once it is released: the canvas and the overlays go
    // straight into it, one blit of the canvas a paint and no second buffer to copy.
    CDC* dc = GetDC();
    dc->SetViewportOrg(0, 0);

    const float scale = GetScale();
    const LQSize& canvas = GetCanvasSize();
    const int w = rnd(canvas.Width * scale), h = rnd(canvas.Height * scale);
    // The window position of the image's corner, which becomes negative once the image is
    // scrolled.
    const int x = w < client.Width ? (client.Width - w) / 2 : -GetScrollPos(SB_HORZ);
    const int y = h < client.Height ? (client.Height - h) / 2 : -GetScrollPos(SB_VERT);
    LQRect visible;
    LQRect source(0, 0, 0, 0);
    LQRect destination(0, 0, 0, 0);
    const bool shown = visible.IntersectRect(client, LQRect(x, y, w, h));
    if (shown) {
        // Whole pixels from the one that covers the first visible window pixel to the one that covers the
        // last, placed where the mapping puts them: a scroll position inside a pixel paints that pixel's
        // rest at the window's edge instead of shifting the image against the overlays and the picks.
        const int left = std::clamp(toImage(visible.X - x, scale), 0, canvas.Width - 1);
        const int top = std::clamp(toImage(visible.Y - y, scale), 0, canvas.Height - 1);
        const int right =
            std::clamp(toImage(visible.X + visible.Width - 1 - x, scale) + 1, left + 1, canvas.Width);
        const int bottom =
            std::clamp(toImage(visible.Y + visible.Height - 1 - y, scale) + 1, top + 1, canvas.Height);
        // At scale 4 and scroll position 10, a client width of 100 on a canvas 50 pixels wide
        // shows pixels 2 to 27. They go from -10 + 8 = -2 to -10 + 112 = 102, so the partly
        // visible pixels at both edges keep their full size and the window cuts them off.
        source = LQRect(left, top, right - left, bottom - top);
        const int destLeft = x + toCanvas(left, scale), destTop = y + toCanvas(top, scale);
        int destRight = x + toCanvas(right, scale), destBottom = y + toCanvas(bottom, scale);
        // The canvas's last pixel reaches the visible part's end, which rounds the canvas size.
        if (right == canvas.Width)
            destRight = std::max(destRight, visible.X + visible.Width);
        if (bottom == canvas.Height)
            destBottom = std::max(destBottom, visible.Y + visible.Height);
        destination = LQRect(destLeft, destTop, destRight - destLeft, destBottom - destTop);
    }
    const COLORREF outside = m_displayProperty.GetBKOutsideColor();
    const bool covered = shown && (m_displayProperty.IsGraphicWndOnly() || m_canvas) && source.X >= 0 &&
                         source.Y >= 0 && source.X + source.Width <= canvas.Width &&
                         source.Y + source.Height <= canvas.Height;
    if (covered) {
        // The image covers the visible part: only the strips around it get the outside colour.
        dc->FillSolidRect(0, 0, client.Width, visible.Y, outside);
        dc->FillSolidRect(0, visible.Y + visible.Height, client.Width,
                          client.Height - visible.Y - visible.Height, outside);
        dc->FillSolidRect(0, visible.Y, visible.X, visible.Height, outside);
        dc->FillSolidRect(visible.X + visible.Width, visible.Y, client.Width - visible.X - visible.Width,
                          visible.Height, outside);
    } else {
        // Without a canvas, or with the image out of view, the outside colour fills the window so
        // that no old content remains.
        dc->FillSolidRect(0, 0, client.Width, client.Height, outside);
    }
    if (shown) {
        if (m_displayProperty.IsGraphicWndOnly())
            dc->FillSolidRect(visible.X, visible.Y, visible.Width, visible.Height,
                              m_displayProperty.GetBKColor());
        else if (m_canvas)
            DrawCashedBIH(dc, destination, source); // partly shown edge pixels fall outside the bitmap
    }
    // With the origin at the image's corner, the managers draw in canvas positions and need not
    // know about scrolling or centring.
    dc->SetViewportOrg(x, y);
    if (m_managers->GetCount() > 0) {
        // Lives in this block alone, so it is destroyed before the DC it draws on is released.
        Gdiplus::Graphics graphics(dc->GetSafeHdc());
        for (INT_PTR i = 0; i < m_managers->GetCount(); ++i)
            if (CLQGraphicObjectManager* m = m_managers->GetAt(i))
                m->Draw(graphics, scale);
    }
    // Comes last and with the origin still at the image's corner, so it draws over the objects.
    DrawRemainder(dc, source);
    dc->SetViewportOrg(0, 0);
    ReleaseDC(dc);
    return 1;
}

void CLQDisplayWnd::DrawCashedBIH(CDC* dc, const LQRect& destination, const LQRect& source)
{
    if (!m_canvas || destination.Width <= 0 || destination.Height <= 0 || source.Width <= 0 ||
        source.Height <= 0)
        return;
    // This mode drops or repeats pixels without blending them, so enlarged pixels keep their exact
    // colours.
    const int oldMode = dc->SetStretchBltMode(COLORONCOLOR);
    // The header is changed for the call and put back after it, which is why callers need the
    // paint lock. For a height of 100, a source at row 10 with 20 rows is passed as 100 - 10 - 20
    // = 70.
    const LONG height = m_canvas->biHeight;
    // Negated for the call: the first stored row is the top; the source is counted from the bottom.
    m_canvas->biHeight = -height;
    ::StretchDIBits(dc->GetSafeHdc(), destination.X, destination.Y, destination.Width, destination.Height,
                    source.X, height - source.Y - source.Height, source.Width, source.Height,
                    canvasBits(m_canvas), reinterpret_cast<BITMAPINFO*>(m_canvas), DIB_RGB_COLORS, SRCCOPY);
    m_canvas->biHeight = height;
    if (oldMode)
        dc->SetStretchBltMode(oldMode);
}

// Recomposes the rectangle r of the canvas from the layers and repaints. A bottom layer that
// qualifies is converted straight into the canvas, and the remaining layers are blended over it in
// bands. An empty r stands for the whole canvas; without a canvas, or with r outside it, nothing
// is painted either.
void CLQDisplayWnd::UpdateCanvas(LQRect r)
{
    {
        PaintLock lock(m_paintLock);
        if (!m_canvas)
            return;
        const LQSize& canvas = GetCanvasSize();
        const LQRect whole(0, 0, canvas.Width, canvas.Height);
        if (r.Width <= 0 || r.Height <= 0)
            r = whole;
        // Clipped: rows outside the canvas are not its memory.
        LQRect clipped;
        if (!clipped.IntersectRect(r, whole))
            return;
        r = clipped;
        BYTE* bits = canvasBits(m_canvas);
        const std::size_t stride = canvasStride(m_canvas);
        // Takes a row of the canvas, not of r, and captures r by reference: once r is narrowed to
        // the cover below, the returned pointer starts at the new left edge.
        const auto canvasRow = [&](int y) {
            return bits + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(r.X) * 4;
        };
        const int count = m_layerManager.GetLayerCount();
        int first = 0;
        // The usual bottom layer, a frame under the whole rectangle, goes straight into the canvas rows.
        if (count > 0 && convertsInPlace(m_layerManager.GetLayerArray()->GetAt(0), r)) {
            CLQLayer& base = *m_layerManager.GetLayerArray()->GetAt(0);
            const CLQImage& image = base.GetImage();
            // The fourth byte is 0, as the composition's zeroed rows leave it: written so where the model
            // has a converter for it, else zeroed first.
            const LQRowConverter clear = LQF_GetClearRowConverter(image.GetColorModel());
            const LQRowConverter convert = clear ? clear : LQF_GetRowConverter(image.GetColorModel());
            // Canvas coordinates less the start point give the layer's own. convertsInPlace has
            // checked that the layer covers r, so these stay inside the frame.
            const LQPoint start = base.GetStartPoint();
            const int bpp = image.GetByteCount();
            // The frame's rows in their memory order, the canvas's then the other way up: reading the
            // rows against their order costs more than writing them so.
            const bool upward = image.Height() > 1 && image.GetLine(1) < image.GetLine(0);
            for (int i = 0; i < r.Height; ++i) {
                const int k = upward ? r.Height - 1 - i : i;
                BYTE* d = canvasRow(r.Y + k);
                if (!clear)
                    std::memset(d, 0, static_cast<std::size_t>(r.Width) * 4);
                convert(image.GetLine(r.Y + k - start.Y) + static_cast<std::ptrdiff_t>(r.X - start.X) * bpp,
                        d, r.Width, &image.GetPalette());
            }
            first = 1;
        }
        // Past an in-place bottom layer, only the part the other layers cover changes.
        if (first > 0 && first < count) {
            LQRect cover(0, 0, 0, 0);
            for (int i = first; i < count; ++i)
                if (CLQLayer* layer = m_layerManager.GetLayerArray()->GetAt(i)) {
                    LQRect part;
                    // Hidden layers and those that miss r add nothing. A width of 0 marks the
                    // cover as still empty, so the first part replaces it instead of being joined
                    // with the origin.
                    if (layer->IsShow() && part.IntersectRect(layer->GetBoundRect(), r))
                        cover = cover.Width > 0 ? unionOf(cover, part) : part;
                }
            // Nothing lies over the bottom layer, so the composition is skipped altogether.
            if (cover.Width <= 0)
                first = count;
            else
                r = cover;
        }
        if (first < count) {
            // The other layers are composed a band of rows at a time in a buffer that stays in the cache and
            // is kept between calls (a live canvas is recomposed at frame rate): no second canvas-sized
            // image.
            const int band = std::max(1, std::min(r.Height, kComposeBandBytes / std::max(1, r.Width * 4)));
            CLQImage& composite = m_composite;
            // Created anew only when width, band height or model differ. The copies below count on
            // four bytes a pixel in it.
            if (composite.Width() != r.Width || composite.Height() != band ||
                composite.GetColorModel() != 155) {
                if (!composite.Create(155, r.Width, band, 1))
                    return;
            }
            // A width of 1920 takes 7680 bytes a row, so a band has 262144 / 7680 = 34 rows; a
            // height of 1080 then needs 31 full bands and a last one of 26.
            for (int y0 = 0; y0 < r.Height; y0 += band) {
                const int rows = std::min(band, r.Height - y0);
                LQRect part(r.X, r.Y + y0, r.Width, rows);
                for (int k = 0; k < rows; ++k) {
                    // Above an in-place bottom layer the band starts from the canvas, so the
                    // others blend with it; otherwise it starts from zero, so nothing of the
                    // previous band shines through.
                    if (first)
                        std::memcpy(composite.GetLine(k), canvasRow(part.Y + k),
                                    static_cast<std::size_t>(r.Width) * 4);
                    else
                        std::memset(composite.GetLine(k), 0, static_cast<std::size_t>(r.Width) * 4);
                }
                // In array order, so later layers end up on top of earlier ones.
                for (int i = first; i < count; ++i)
                    if (CLQLayer* layer = m_layerManager.GetLayerArray()->GetAt(i))
                        layer->DrawLayer(composite, part);
                for (int k = 0; k < rows; ++k)
                    std::memcpy(canvasRow(part.Y + k), composite.GetLine(k),
                                static_cast<std::size_t>(r.Width) * 4);
            }
        }
    }
    // Called after the scope above has released the lock; DrawClient takes it for itself.
    DrawClient();
}

void CLQDisplayWnd::UpdateRect(LQRect* rects, int count)
{
    if (!rects)
        return;
    // The far corner is widened by one scaled image pixel, and each side by one more window pixel
    // against rounding. At scale 4 the far edges move out by 5 and the near ones by 1.
    const int grow = rnd(GetScale());
    for (int i = 0; i < count; ++i) {
        const LQPoint a = MapToWindow(rects[i].GetTopLeft()), b = MapToWindow(rects[i].GetBottomRight());
        const RECT r{a.X - 1, a.Y - 1, b.X + grow + 1, b.Y + grow + 1};
        InvalidateRect(&r, FALSE);
    }
}

// Each call with a nonzero value needs a later call with 0 on the same thread; until then painting
// on other threads waits.
void CLQDisplayWnd::LockPaint(int lock)
{
    if (lock)
        m_paintLock.Lock();
    else
        m_paintLock.Unlock();
}

// ---- images out of the window ------------------------------------------------------------------------

int CLQDisplayWnd::GetCanvasImage(CLQImage& out, LQRect r, int layerIndex)
{
    PaintLock lock(m_paintLock);
    // Without a video window the layers compose the image; with one, it is copied from the canvas
    // as last composed.
    if (!m_videoWindow) {
        m_layerManager.GetCanvasImage(out, r, layerIndex);
        return 1;
    }
    if (!m_canvas)
        return 0;
    const BYTE* bits = canvasBits(m_canvas);
    const std::size_t stride = canvasStride(m_canvas);
    const LQSize& canvas = GetCanvasSize();
    if (r.IsRectNull()) {
        if (!out.Create(155, canvas.Width, canvas.Height, 0))
            return 0;
        // The image has the canvas's width and four bytes a pixel, so whole rows can be copied.
        for (int k = 0; k < canvas.Height; ++k)
            std::memcpy(out.GetLine(k), bits + static_cast<std::size_t>(k) * stride, stride);
        return 1;
    }
    if (!out.Create(155, r.Width, r.Height, 0))
        return 0;
    CLQLayer* active = m_layerManager.GetActiveLayer();
    if (!active)
        return 0;
    const LQPoint start = active->GetStartPoint();
    LQRect overlap;
    if (!overlap.IntersectRect(LQRect(start.X, start.Y, canvas.Width, canvas.Height), r))
        return 0;
    // The same overlap seen from the output and from the canvas, which is taken to begin at the
    // active layer's start point. With a start at x = 10 and r from x = 15, the copy begins at
    // column 0 of the output and column 5 of the canvas.
    const LONGLONG ox = overlap.X - r.X, oy = overlap.Y - r.Y, cx = overlap.X - start.X,
                   cy = overlap.Y - start.Y;
    // Checks both ends of the copy below, which works on raw memory.
    if (ox < 0 || oy < 0 || ox + overlap.Width > out.Width() || oy + overlap.Height > out.Height() ||
        cx < 0 || cy < 0 || cx + overlap.Width > canvas.Width || cy + overlap.Height > canvas.Height)
        return 0;
    for (int k = 0; k < overlap.Height; ++k)
        std::memcpy(out.GetLine(static_cast<int>(oy) + k) + ox * 4,
                    bits + static_cast<std::size_t>(cy + k) * stride + static_cast<std::size_t>(cx) * 4,
                    static_cast<std::size_t>(overlap.Width) * 4);
    return 1;
}

int CLQDisplayWnd::GetThumbnailImage(CLQImage& out, float factor, int layerIndex)
{
    PaintLock lock(m_paintLock);
    if (!m_videoWindow)
        return m_layerManager.GetThumbnailImage(out, GetCanvasSize(), factor, GetBKColor(), layerIndex);
    if (!m_canvas || !usableScale(factor))
        return 0;
    const LQSize& canvas = GetCanvasSize();
    // Rounded as doubles and compared with the bitmap limit before the cast, so that a huge factor
    // cannot overflow int.
    const double w = std::trunc(canvas.Width * static_cast<double>(factor) + 0.5);
    const double h = std::trunc(canvas.Height * static_cast<double>(factor) + 0.5);
    if (w < 1 || h < 1 || w * h * 4 > GDI_MAX_BITMAP_BYTES ||
        !out.Create(155, static_cast<int>(w), static_cast<int>(h), 1))
        return 0;
    const BYTE* bits = canvasBits(m_canvas);
    const std::size_t stride = canvasStride(m_canvas);
    const double step = 1.0 / factor;
    for (int i = 0; i < out.Height(); ++i) {
        const std::size_t row = static_cast<std::size_t>(i * step) + 1;
        if (row * stride >= m_canvas->biSizeImage)
            continue;
        BYTE* d = out.GetLine(i);
        for (int j = 0; j < out.Width(); ++j) {
            // Picks a single canvas column with no averaging: at factor 0.25 the step is 4 and
            // output column 3 reads column 12. The bound keeps rounding from going past the last
            // column.
            const std::size_t col =
                std::min<std::size_t>(static_cast<std::size_t>(j * step), canvas.Width - 1);
            std::memcpy(d + j * 4, bits + row * stride + col * 4, 3);
        }
    }
    return 1;
}

// Draws the layers into a tiny image placed one pixel up and left of p, so p falls on its centre
// (1, 1). The colour comes from the layers, so it includes neither the canvas's zoom nor the
// graphic objects.
LQStatus CLQDisplayWnd::GetBufferColor(LQPoint p, LQ_BGRA8& out)
{
    PaintLock lock(m_paintLock);
    CLQImage pixel;
    pixel.Create(155, 3, 3, 1);
    LQRect r(p.X - 1, p.Y - 1, 2, 2);
    for (int i = 0; i < m_layerManager.GetLayerCount(); ++i)
        if (CLQLayer* layer = m_layerManager.GetLayerArray()->GetAt(i))
            layer->DrawLayer(pixel, r);
    std::memcpy(&out, pixel.GetAt(1, 1), sizeof out);
    return 1;
}

LQStatus CLQDisplayWnd::GetMouseColor(LQPoint windowPoint, LQ_BGRA8& out)
{
    // Not clamped, so a point beside the image gives 0 instead of the colour of the nearest edge
    // pixel.
    const LQPoint p = MapToBuffer(windowPoint, 0);
    const LQSize& canvas = GetCanvasSize();
    if (p.X < 0 || p.Y < 0 || p.X >= canvas.Width || p.Y >= canvas.Height)
        return 0;
    return GetBufferColor(p, out);
}

// ---- layers ----------------------------------------------------------------------------------------

void CLQDisplayWnd::DeleteLayer(int index)
{
    // The repaint shows the canvas as it is; it is UpdateCanvas that composes the layers into it.
    m_layerManager.DeleteLayer(index);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CLQDisplayWnd::DeleteAllLayers()
{
    m_layerManager.DeleteAllLayers();
    if (m_hWnd)
        Invalidate(FALSE);
}

void CLQDisplayWnd::ShowLayer(int index, int show)
{
    m_layerManager.ShowLayer(index, show);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CLQDisplayWnd::ShowAllLayer(int show)
{
    m_layerManager.ShowAllLayer(show);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CLQDisplayWnd::SetLayerArray(CLQLayerArray* layers)
{
    PaintLock lock(m_paintLock);
    // Takes the paint lock a second time on this thread, so the lock has to allow that. It also
    // drops the graphic managers and the active one, which must be added again afterwards.
    RemoveAll();
    m_layerManager.SetLayerArray(layers);
}

void CLQDisplayWnd::SetModified(int modified) { m_layerManager.SetModified(modified); }

int CLQDisplayWnd::IsModified() { return m_layerManager.IsModified(); }

int CLQDisplayWnd::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    m_displayProperty.Write(element);
    CLQArchiveElement* layers = element->AddChild("Layer");
    // The result is that of the layers; the properties have already been written when it fails.
    return layers ? m_layerManager.Write(layers) : 0;
}

int CLQDisplayWnd::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    const int result = m_displayProperty.Read(element);
    // An archive without this element is accepted and leaves the layers untouched.
    if (CLQArchiveElement* layers = element->GetChild("Layer"))
        m_layerManager.Read(layers);
    return result;
}

// ---- input -----------------------------------------------------------------------------------------

void CLQDisplayWnd::FindClickedGraphicManager(LQPoint& p)
{
    PaintLock lock(m_paintLock);
    // Objects hit-test in canvas pixels: the image-pixel square scaled.
    const float scale = GetScale();
    // For a click at image pixel (10, 20) and scale 2, the area starts at (18, 38) and is 4 x 4,
    // one image pixel to each side of the click.
    const LQRectF area((p.X - 1) * scale, (p.Y - 1) * scale, 2 * scale, 2 * scale);
    for (INT_PTR i = 0; i < m_managers->GetCount(); ++i) {
        CLQGraphicObjectManager* m = m_managers->GetAt(i);
        if (!m)
            continue;
        CLQGraphicObjectPtrArray objects;
        // The first manager in the array with an object in the area wins, even if later ones have
        // objects there too. With no hit the active manager stays.
        if (m->GetObjectsInArea(area, objects, 0) > 0) {
            // Clears the selection of the manager that loses the input, so two managers do not
            // both show one.
            if (m_activeManager && m_activeManager != m)
                m_activeManager->UnSelectObjects();
            m_activeManager = m;
            return;
        }
    }
}

CLQGraphicObjectManager* CLQDisplayWnd::MouseTarget(UINT message, CPoint point, bool autoSelect, LQPoint& p)
{
    if (message == WM_RBUTTONDOWN && m_actionMode == LQDWAM_HAND)
        SetCursor(LQF_DisplayCursor(IDC_LQ_HAND));
    // Tested before the automatic choice, so a click cannot pick a manager while none is active.
    if (!m_activeManager || m_actionMode == LQDWAM_NONE || m_actionMode == LQDWAM_HAND)
        return nullptr;
    p = MapToBuffer(LQPoint(point.x, point.y), 0);
    if (autoSelect && m_displayProperty.IsAutoSelectGraphicManager())
        FindClickedGraphicManager(p);
    return m_activeManager;
}

// Common path of the mouse messages: it finds the receiving manager, maps the client point to
// image pixels and calls the given member function. When MouseTarget returns null the message goes
// to the base class alone.
void CLQDisplayWnd::RouteMouse(UINT message, UINT nFlags, CPoint point,
                               void (CLQGraphicObjectManager::*handler)(UINT, const LQPointF&))
{
    // Clicks may choose the manager first; releases and moves go to the one chosen.
    const bool autoSelect =
        message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    LQPoint p;
    if (CLQGraphicObjectManager* m = MouseTarget(message, point, autoSelect, p))
        (m->*handler)(nFlags, LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
}

void CLQDisplayWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The manager gets the message ahead of the scroll window, which receives it in any case; the
    // other button and move handlers keep this order.
    RouteMouse(WM_LBUTTONDOWN, nFlags, point, &CLQGraphicObjectManager::OnLButtonDown);
    CLQScrollWnd::OnLButtonDown(nFlags, point);
}

void CLQDisplayWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    RouteMouse(WM_RBUTTONDOWN, nFlags, point, &CLQGraphicObjectManager::OnRButtonDown);
    CLQScrollWnd::OnRButtonDown(nFlags, point);
}

void CLQDisplayWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    RouteMouse(WM_LBUTTONDBLCLK, nFlags, point, &CLQGraphicObjectManager::OnLButtonDblClk);
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CLQDisplayWnd::OnContextMenu(CWnd* wnd, CPoint point)
{
    // The message carries screen coordinates; the mapping takes client ones.
    POINT client = point;
    ScreenToClient(&client);
    LQPoint p;
    if (CLQGraphicObjectManager* m = MouseTarget(WM_CONTEXTMENU, CPoint(client), true, p))
        m->OnContextMenu(wnd, LQPointF(static_cast<float>(p.X), static_cast<float>(p.Y)));
}

void CLQDisplayWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    RouteMouse(WM_LBUTTONUP, nFlags, point, &CLQGraphicObjectManager::OnLButtonUp);
    CLQScrollWnd::OnLButtonUp(nFlags, point);
}

void CLQDisplayWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    RouteMouse(WM_RBUTTONUP, nFlags, point, &CLQGraphicObjectManager::OnRButtonUp);
    CLQScrollWnd::OnRButtonUp(nFlags, point);
}

void CLQDisplayWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    RouteMouse(WM_MOUSEMOVE, nFlags, point, &CLQGraphicObjectManager::OnMouseMove);
    CLQScrollWnd::OnMouseMove(nFlags, point);
}

void CLQDisplayWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Keys depend on the active manager alone and reach it in every action mode, unlike mouse
    // input.
    if (m_activeManager)
        m_activeManager->OnKeyDown(nChar, nRepCnt, nFlags);
    CLQScrollWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CLQDisplayWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_activeManager)
        m_activeManager->OnKeyUp(nChar, nRepCnt, nFlags);
    CLQScrollWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CLQDisplayWnd::OnKillFocus(CWnd* newWnd)
{
    if (m_activeManager)
        m_activeManager->OnKillFocus(newWnd);
    CLQScrollWnd::OnKillFocus(newWnd);
}

BOOL CLQDisplayWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The hand and cross modes come first and hold for the whole window. After them the active
    // manager may choose a cursor inside the client area, and the base class decides the rest.
    // TRUE ends the search for a cursor.
    if (m_actionMode == LQDWAM_HAND || m_actionMode == LQDWAM_CROSS) {
        SetCursor(LQF_DisplayCursor(m_actionMode == LQDWAM_HAND ? IDC_LQ_HAND : IDC_LQ_CROSSHAIR));
        return TRUE;
    }
    if (hitTest == HTCLIENT && m_activeManager && m_activeManager->OnSetCursor(wnd, HTCLIENT, message))
        return TRUE;
    return CLQScrollWnd::OnSetCursor(wnd, hitTest, message);
}

void CLQDisplayWnd::OnSize(UINT type, int cx, int cy)
{
    if (m_activeManager)
        m_activeManager->OnSize(type, cx, cy);
    CLQScrollWnd::OnSize(type, cx, cy);
}

// ---- lifetime --------------------------------------------------------------------------------------

int CLQDisplayWnd::OnCreate(CREATESTRUCT* createStruct)
{
    CLQScrollWnd::OnCreate(createStruct);
    // A small start range; UpdateCanvasSize sets the real one once the canvas size is known.
    SetScrollSizes(MM_TEXT, SIZE{10, 10}, sizeDefault, sizeDefault);
    return 1;
}

void CLQDisplayWnd::OnDestroy()
{
    CLQScrollWnd::OnDestroy();
    // Has to run before RemoveAll, which empties the array, so that the managers no longer send
    // messages to a window that is gone.
    for (INT_PTR i = 0; i < m_managers->GetCount(); ++i)
        if (CLQGraphicObjectManager* m = m_managers->GetAt(i))
            m->SetMSGReceiveWnd(nullptr);
    RemoveAll();
}

void CLQDisplayWnd::OnPaint()
{
    // DrawClient gets its DC from GetDC, which does not validate the update region; the base
    // handler runs afterwards.
    DrawClient();
    CLQScrollWnd::OnPaint();
}

// DrawClient covers the whole client area, so erasing first would only add flicker.
BOOL CLQDisplayWnd::OnEraseBkgnd(CDC*) { return TRUE; }
