/*
 * Draws a small picture of a display window's canvas with a frame around the part in view, and
 * scrolls that window when the user drags. ComputeCanvas fits the canvas into the client area and
 * derives m_fScale, which both the frame and the drag use. UpdateImage rebuilds the thumbnail,
 * UpdatePosition only the geometry, and UpdateLayout rebuilds when the source or its size differs
 * from the last build. A hidden window defers that work to OnPaint. These steps share their state
 * under m_lock.
 */
#include <lquimanager/CLQNavigatorWnd.h>

#include "LQPaneSupport.h"

#include <lqdisplay/CLQDisplayWnd.h>

#include <lqdata/LQColorModel.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/CPaintDC.h>

#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <win32/WindowInput.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_DYNCREATE(CLQNavigatorWnd, CLQDisplayViewFrame)

namespace {

// COLORREF holds red in its low byte, unlike Qt's packed RGB, so the channels are passed one by
// one.
QColor FromColorRef(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

CLQNavigatorWnd::CLQNavigatorWnd() = default;

CLQNavigatorWnd::~CLQNavigatorWnd() = default;

// Largest centered rectangle with the canvas's proportions. A 2000 by 1000 canvas in a 200 by 200
// client has ratios 10 and 5; the larger one wins, so the height is 100 and the result runs from
// (0, 50) to (200, 150). An empty input gives an empty rectangle.
CRect CLQNavigatorWnd::FitCanvas(int W, int H, int cw, int ch)
{
    if (W <= 0 || H <= 0 || cw <= 0 || ch <= 0)
        return CRect(0, 0, 0, 0);
    const double fw = static_cast<double>(W) / cw;
    const double fh = static_cast<double>(H) / ch;
    if (fw > fh) {
        const double height = H / fw;
        const int top = static_cast<int>((ch - height + 1) * 0.5);
        const int bottom = static_cast<int>(top + height + 0.5);
        return CRect(0, top, cw, bottom);
    }
    const double width = W / fh;
    const int left = static_cast<int>((cw - width + 1) * 0.5);
    const int right = static_cast<int>(left + width + 0.5);
    return CRect(left, 0, right, ch);
}

// The lock is needed because OnPaint reads the border color under it. Nothing is invalidated, so a
// new color shows at the next paint.
void CLQNavigatorWnd::SetProperty(const CLQNavigatorProperty& property)
{
    CSingleLock lock(&m_lock, TRUE);
    m_property = property;
}

// Gate for the functions that dereference m_pDisplayWnd unchecked. Force waives only the
// visibility test; both windows must exist and the client area must not be empty.
bool CLQNavigatorWnd::CanUpdate(BOOL force) const
{
    if (!m_pDisplayWnd || !m_pDisplayWnd->m_hWnd || !m_hWnd || (!force && !IsWindowVisible()))
        return false;
    CRect client;
    GetClientRect(&client);
    return !client.IsRectEmpty();
}

void CLQNavigatorWnd::ComputeCanvas()
{
    CRect client;
    GetClientRect(&client);
    const LQSize canvas = m_pDisplayWnd->GetCanvasSize();
    m_rcCanvas = FitCanvas(canvas.Width, canvas.Height, client.Width(), client.Height());
    const float zoom = m_pDisplayWnd->GetScale();
    // Navigator pixels per zoomed display pixel: a 2000-wide canvas at zoom 0.5 shown 200 wide
    // gives 200 / 1000 = 0.2. With no canvas width or no zoom the previous scale is kept.
    if (canvas.Width > 0 && zoom > 0)
        m_fScale = static_cast<float>(m_rcCanvas.Width()) / (zoom * static_cast<float>(canvas.Width));
}

bool CLQNavigatorWnd::RenderThumbnail(float factor)
{
    // The image window's own thumbnail of a layered canvas comes back unscaled and black (its resize
    // refuses the destination it made itself), so the thumbnail is sampled here from the canvas, at the
    // size the image window gave it, each pixel the nearest canvas pixel.
    const LQSize size = m_pDisplayWnd->GetCanvasSize();
    if (m_image.Width() <= 0 || m_image.Height() <= 0 || !(factor > 0) || m_image.GetByteCount() != 4)
        return false;
    // The canvas is read only on the rows the thumbnail samples: a frame-sized copy for each thumbnail
    // is most of its cost. A row that cannot be read alone (a video canvas offset from its layer) has
    // the whole canvas read once, as it always was.
    CLQImage canvas;
    auto readable = [&](int height) {
        return canvas.Width() == size.Width && canvas.Height() == height && canvas.GetByteCount() == 4;
    };
    // Canvas pixels per thumbnail pixel: at factor 0.25 the step is 4, so column 3 reads canvas
    // column 12. The clamp to the last column or row covers a thumbnail size that was rounded up.
    const double step = 1.0 / factor;
    std::vector<int> columns(static_cast<std::size_t>(m_image.Width()));
    for (int x = 0; x < m_image.Width(); ++x)
        columns[static_cast<std::size_t>(x)] = std::min(static_cast<int>(x * step), size.Width - 1);
    bool whole = false;
    int read = -1;
    for (int y = 0; y < m_image.Height(); ++y) {
        const int row = std::min(static_cast<int>(y * step), size.Height - 1);
        // An enlarged thumbnail asks for the same row several times in succession; it is read
        // once. After a whole-canvas read there are no further reads.
        if (!whole && row != read) {
            if (m_pDisplayWnd->GetCanvasImage(canvas, LQRect(0, row, size.Width, 1), -1) && readable(1))
                read = row;
            else if (m_pDisplayWnd->GetCanvasImage(canvas, LQRect(0, 0, size.Width, size.Height), -1) &&
                     readable(size.Height))
                whole = true;
            else
                return false;
        }
        const DWORD* from = reinterpret_cast<const DWORD*>(canvas.GetLine(whole ? row : 0));
        auto* to = reinterpret_cast<DWORD*>(m_image.GetLine(y));
        for (int x = 0; x < m_image.Width(); ++x)
            to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return true;
}

// Identifies what a thumbnail was built from: window, canvas size and fitted size. Pixel content
// is not part of it, so a changed picture needs UpdateImage.
CLQNavigatorWnd::ThumbnailSource CLQNavigatorWnd::CurrentSource() const
{
    const LQSize canvas = m_pDisplayWnd ? m_pDisplayWnd->GetCanvasSize() : LQSize(0, 0);
    return {m_pDisplayWnd.data(), canvas.Width, canvas.Height, m_rcCanvas.Width(), m_rcCanvas.Height()};
}

// Needs m_lock held and CanUpdate passed. The stale flag is cleared first, so a failed build is
// not repeated at each paint.
void CLQNavigatorWnd::BuildThumbnail()
{
    m_bThumbnailStale = false;
    ComputeCanvas();
    const LQSize canvas = m_pDisplayWnd->GetCanvasSize();
    const float factor = canvas.Width > 0 ? static_cast<float>(m_rcCanvas.Width()) / canvas.Width : 0.0f;
    bool made = canvas.Width > 0 && canvas.Height > 0 && !m_rcCanvas.IsRectEmpty();
    if (made && m_pDisplayWnd->IsVideoWindow()) {
        made = m_pDisplayWnd->GetThumbnailImage(m_image, factor, -1);
    } else if (made) {
        // The size the image window's thumbnail has; its pixels are all sampled below.
        const double w = std::trunc(canvas.Width * static_cast<double>(factor) + 0.5);
        const double h = std::trunc(canvas.Height * static_cast<double>(factor) + 0.5);
        // The byte count is computed in double, so huge dimensions cannot overflow before the
        // comparison with the limit.
        made = factor > 0 && w >= 1 && h >= 1 && w * h * 4 <= GDI_MAX_BITMAP_BYTES &&
               m_image.Create(155, static_cast<int>(w), static_cast<int>(h), 0);
    }
    if (made && RenderThumbnail(factor)) {
        m_built = CurrentSource();
        return;
    }
    // On failure the old picture goes too, and the emptied key makes the next UpdateLayout try
    // again.
    m_image.Remove();
    m_built = {};
}

void CLQNavigatorWnd::UpdateImage(BOOL force)
{
    {
        // This scope releases the lock before UpdateWindow, which runs OnPaint synchronously.
        CSingleLock lock(&m_lock, TRUE);
        if (!CanUpdate(force))
            return;
        BuildThumbnail();
    }
    Invalidate(FALSE);
    if (force)
        UpdateWindow();
}

// For scroll or zoom changes: the frame moves, but the thumbnail's pixels are kept.
void CLQNavigatorWnd::UpdatePosition(BOOL force)
{
    {
        CSingleLock lock(&m_lock, TRUE);
        if (!CanUpdate(force))
            return;
        ComputeCanvas();
    }
    Invalidate(FALSE);
    if (force)
        UpdateWindow();
}

void CLQNavigatorWnd::UpdateLayout(BOOL force)
{
    bool paintNow = force;
    {
        CSingleLock lock(&m_lock, TRUE);
        // Passes TRUE so that a hidden window still gets its geometry computed.
        if (!CanUpdate(TRUE))
            return;
        ComputeCanvas();
        if (m_bThumbnailStale || !(CurrentSource() == m_built)) {
            // Start-up sizes a hidden navigator many times before it is shown: one thumbnail, when painted.
            if (IsWindowVisible()) {
                BuildThumbnail();
            } else {
                m_bThumbnailStale = true;
                paintNow = false;
            }
        }
    }
    Invalidate(FALSE);
    if (paintNow)
        UpdateWindow();
}

void CLQNavigatorWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDisplayViewFrame::OnSize(type, cx, cy);
    UpdateLayout(TRUE);
}

// Maps the display window's view into navigator coordinates. At scale 0.2, with the canvas at left
// 0, a scroll of 300 and a view 500 wide give a frame from 60 to 160. If the zoomed canvas is
// smaller than the view in one direction, the frame spans the whole thumbnail in that direction.
CRect CLQNavigatorWnd::GetVisibleFrame() const
{
    // OnPaint calls this with m_lock already held, so the lock must allow re-entry by the same
    // thread.
    CSingleLock lock(&m_lock, TRUE);
    if (!m_pDisplayWnd)
        return CRect(0, 0, 0, 0);
    const CPoint scroll = m_pDisplayWnd->GetScrollPosition();
    CRect view;
    m_pDisplayWnd->GetClientRect(&view);
    const LQSize canvas = m_pDisplayWnd->GetCanvasSize();
    const float zoom = m_pDisplayWnd->GetScale();
    const int left = static_cast<int>(scroll.x * m_fScale + m_rcCanvas.left + 0.5f);
    const int top = static_cast<int>(scroll.y * m_fScale + m_rcCanvas.top + 0.5f);
    const int width = canvas.Width * zoom < view.Width() ? m_rcCanvas.Width()
                                                         : static_cast<int>(view.Width() * m_fScale + 0.5f);
    const int height = canvas.Height * zoom < view.Height()
                           ? m_rcCanvas.Height()
                           : static_cast<int>(view.Height() * m_fScale + 0.5f);
    return CRect(left, top, left + width, top + height);
}

void CLQNavigatorWnd::OnPaint()
{
    // Constructed before the early return, because it validates the update region; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    QImage target = GdiDCImage(dc.m_hDC);
    if (target.isNull())
        return;
    CSingleLock lock(&m_lock, TRUE);
    // Builds the thumbnail that UpdateLayout postponed while the window was hidden.
    if (m_bThumbnailStale && CanUpdate(TRUE))
        BuildThumbnail();
    const CRect frame = GetVisibleFrame();
    // Composed off screen and put on the window in one go, so scrolling does not flicker.
    QImage buffer(target.size(), QImage::Format_RGB32);
    buffer.fill(FromColorRef(GetSysColor(COLOR_BTNFACE)));
    if (m_pDisplayWnd) {
        QPainter painter(&buffer);
        const QRect canvas(m_rcCanvas.left, m_rcCanvas.top, m_rcCanvas.Width(), m_rcCanvas.Height());
        painter.fillRect(canvas, Qt::white);
        if (m_image.Width() > 0 && m_image.Height() > 0) {
            const QImage thumb = LQF_ToQImage(m_image);
            painter.drawImage(canvas.topLeft(), thumb);
        }
        // The black 3-D rectangle just outside the thumbnail.
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(canvas.adjusted(-1, -1, 0, 0));
        painter.setPen(QPen(FromColorRef(m_property.GetBorderColor()), 0));
        const QRect outer(frame.left, frame.top, frame.Width(), frame.Height());
        // Qt draws the right and bottom lines one pixel beyond the rectangle, so it is shrunk by
        // one to stay within the frame. The second, inset rectangle makes the border two pixels
        // thick.
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
        painter.drawRect(outer.adjusted(1, 1, -2, -2));
    }
    QPainter out(&target);
    out.drawImage(0, 0, buffer);
}

void CLQNavigatorWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pDisplayWnd) {
        CLQDisplayViewFrame::OnLButtonDown(nFlags, point);
        return;
    }
    m_nLastX = point.x;
    m_nLastY = point.y;
    m_bDragging = true;
    // With the mouse captured, the move and release messages arrive even when the pointer leaves
    // the navigator.
    SetCapture();
}

void CLQNavigatorWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // The positive scale test also protects the divisions below from zero.
    if (!m_bDragging || !(nFlags & MK_LBUTTON) || !m_pDisplayWnd || !(m_fScale > 0)) {
        CLQDisplayViewFrame::OnMouseMove(nFlags, point);
        return;
    }
    // Converts navigator movement to display pixels: 10 pixels at scale 0.2 scroll by 50. The last
    // point is then updated, so each move sends only its own distance.
    const int dx = static_cast<int>((point.x - m_nLastX) / m_fScale + 0.5f);
    const int dy = static_cast<int>((point.y - m_nLastY) / m_fScale + 0.5f);
    m_nLastX = point.x;
    m_nLastY = point.y;
    m_pDisplayWnd->Scroll(dx, dy);
    Invalidate(FALSE);
    UpdateWindow();
}

void CLQNavigatorWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Releases the capture only if a drag started here had taken it.
    if (m_bDragging) {
        m_bDragging = false;
        ReleaseCapture();
    }
    CLQDisplayViewFrame::OnLButtonUp(nFlags, point);
}
