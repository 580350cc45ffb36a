/*
 * Shows a live preview of a frame and turns a click on it into a white balance point. SetGrabImage
 * stores the frame's address, size and lock and starts a timer; on each tick TakeFrame copies the
 * frame, and paintEvent draws the last good copy scaled to the box. Releasing the left button
 * posts the point in frame pixels to the parent and ends the updates.
 */
#include <lquimanager/CAWBBox.h>

#include <mfc/CCriticalSection.h>

#include <win32/WindowInput.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {
constexpr UINT kWhiteBalanceAt = 0x401; // WM_USER + 1
constexpr UINT kTimerMs = 300;
constexpr int kSpot = 10;
} // namespace

CAWBBox::CAWBBox() = default;

CAWBBox::~CAWBBox() = default;

QImage CAWBBox::CopyFrame(const void* data, std::size_t bytes)
{
    BITMAPINFOHEADER header{};
    if (!data || bytes < sizeof header)
        return QImage();
    // Copied out, so the buffer needs no particular alignment.
    std::memcpy(&header, data, sizeof header);
    const long long width = header.biWidth;
    // Widened before the sign changes, because the lowest 32-bit height has no positive
    // counterpart in 32 bits.
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if (header.biSize != sizeof header || header.biBitCount != 32 || width <= 0 || height <= 0 ||
        width > kMaxSide || height > kMaxSide)
        return QImage();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Subtracting cannot wrap, as the buffer was found to hold at least the header. A 640 x 480
    // frame needs 1,228,800 bytes after it.
    if (pixels > bytes - sizeof header)
        return QImage();
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const auto* source = static_cast<const unsigned char*>(data) + sizeof header;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y),
                    source + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4,
                    static_cast<std::size_t>(width) * 4);
    return image;
}

CRect CAWBBox::WhiteBalanceRect(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return CRect(0, 0, 0, 0);
    // Each edge is clipped to the frame by itself: point (5, 100) in 640 x 480 gives left 0, top
    // 90, right 15, bottom 110. A point far outside gives an empty rectangle.
    const int left = std::clamp(x - kSpot, 0, width);
    const int top = std::clamp(y - kSpot, 0, height);
    const int right = std::clamp(x + kSpot, 0, width);
    const int bottom = std::clamp(y + kSpot, 0, height);
    return CRect(left, top, right, bottom);
}

void CAWBBox::SetGrabImage(const BITMAPINFOHEADER* frame, std::size_t bytes, CCriticalSection* lock)
{
    // Only the address is kept, so the frame and the lock have to live until another call replaces
    // them. Before the window exists the values are stored but no timer starts.
    m_pFrame = frame;
    m_nBytes = frame ? bytes : 0;
    m_pLock = lock;
    if (!GetSafeHwnd())
        return;
    if (frame)
        SetTimer(kTimer, kTimerMs, nullptr);
    else
        KillTimer(kTimer);
}

BOOL CAWBBox::TakeFrame()
{
    if (!m_pFrame)
        return FALSE;
    // The live thread rewrites the frame under this lock; the copy is taken whole inside it.
    if (m_pLock)
        m_pLock->Lock();
    QImage copy = CopyFrame(m_pFrame, m_nBytes);
    if (m_pLock)
        m_pLock->Unlock();
    // A frame that cannot be copied leaves the previous picture on show.
    if (copy.isNull())
        return FALSE;
    m_image = std::move(copy);
    update();
    return TRUE;
}

LRESULT CAWBBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kTimer) {
        TakeFrame();
        return 0;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CAWBBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_image.isNull())
        painter.drawImage(QRect(0, 0, kWidth, kHeight), m_image);
}

void CAWBBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_image.isNull())
        return;
    const QPoint at = e->position().toPoint();
    // The button may be released outside the box, since Qt keeps sending mouse events to the
    // widget that was pressed; hence the clamp. A release halfway across gives half the frame's
    // width.
    const long long x = static_cast<long long>(std::clamp(at.x(), 0, kWidth)) * m_image.width() / kWidth;
    const long long y = static_cast<long long>(std::clamp(at.y(), 0, kHeight)) * m_image.height() / kHeight;
    if (CWnd* parent = GetParent())
        parent->PostMessage(kWhiteBalanceAt, static_cast<WPARAM>(x), static_cast<LPARAM>(y));
    // Stops the timer and forgets the frame; the picture already copied stays visible.
    SetGrabImage(nullptr, 0, nullptr);
}
