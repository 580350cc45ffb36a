#include <lquimanager/CLQZoomWnd.h>

#include "LQPaneSupport.h"

#include <lqdisplay/CLQDisplayWnd.h>

#include <lqdata/LQColorModel.h>

#include <mfc/CSingleLock.h>
#include <mfcwnd/CPaintDC.h>

#include <gdi/Painting.h>

#include <QPainter>

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CLQZoomWnd, CLQDisplayViewFrame)

namespace {

// Inverts the pixels of one row or column, as an R2_NOT pen does.
void InvertLine(QImage& image, bool horizontal, int at)
{
    const int count = horizontal ? image.width() : image.height();
    if (at < 0 || at >= (horizontal ? image.height() : image.width()))
        return;
    for (int i = 0; i < count; ++i) {
        const int x = horizontal ? i : at;
        const int y = horizontal ? at : i;
        image.setPixel(x, y, ~image.pixel(x, y) | 0xFF000000u);
    }
}

} // namespace

CLQZoomWnd::CLQZoomWnd() = default;

CLQZoomWnd::~CLQZoomWnd() = default;

void CLQZoomWnd::SetProperty(const CLQZoomProperty& property)
{
    CSingleLock lock(&m_lock, TRUE);
    m_property = property;
    m_nZoomScale = std::max(1, m_property.GetZoomScale());
}

void CLQZoomWnd::UpdatePosition(CPoint point)
{
    if (!m_pDisplayWnd || !m_hWnd || !IsWindowVisible())
        return;
    {
        CSingleLock lock(&m_lock, TRUE);
        CLQDisplayWnd* display = m_pDisplayWnd;
        if (!display)
            return;
        m_nLastX = point.x;
        m_nLastY = point.y;
        m_nZoomScale = std::max(1, m_property.GetZoomScale());
        const int s = m_nZoomScale;
        CRect client;
        GetClientRect(&client);
        const int b = (client.Width() / s) / 2;
        const int c = client.Height() / s;
        m_rcSource = LQRect(point.x - b, point.y - c / 2, 2 * b, 2 * (c / 2));
        // Only the part inside the canvas is read; the rest stays black.
        const LQSize canvas = display->GetCanvasSize();
        LQRect inside;
        m_image.Remove();
        if (m_rcSource.Width > 0 && m_rcSource.Height > 0 &&
            m_image.Create(LQCM_RGBA8, m_rcSource.Width, m_rcSource.Height, 1) &&
            inside.IntersectRect(m_rcSource, LQRect(0, 0, canvas.Width, canvas.Height))) {
            CLQImage part;
            if (display->GetCanvasImage(part, inside, -1) && part.Width() == inside.Width &&
                part.Height() == inside.Height) {
                const int dx = inside.X - m_rcSource.X;
                const int dy = inside.Y - m_rcSource.Y;
                for (int y = 0; y < inside.Height; ++y)
                    std::memcpy(m_image.GetAt(dx, dy + y), part.GetLine(y),
                                static_cast<std::size_t>(inside.Width) * 4);
            }
        }
    }
    Invalidate(FALSE);
    UpdateWindow();
}

void CLQZoomWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDisplayViewFrame::OnSize(type, cx, cy);
    UpdatePosition(CPoint(m_nLastX, m_nLastY));
}

void CLQZoomWnd::OnPaint()
{
    CPaintDC dc(this);
    QImage target = GdiDCImage(dc.m_hDC);
    if (target.isNull())
        return;
    CSingleLock lock(&m_lock, TRUE);
    // Composed off screen and put on the window in one go, so following the cursor does not flicker.
    QImage buffer(target.size(), QImage::Format_RGB32);
    buffer.fill(QColor(0, 0, 0));
    if (m_pDisplayWnd) {
        const int s = m_nZoomScale;
        const int w = buffer.width();
        const int h = buffer.height();
        QPainter painter(&buffer);
        if (m_image.Width() > 0 && m_image.Height() > 0) {
            const QImage patch = LQF_ToQImage(m_image);
            // Nearest pixel, as COLORONCOLOR stretches.
            painter.drawImage(QRect(-s, -s, w + s, h + s), patch);
        }
        if (m_property.IsLineXOR()) {
            painter.end();
            InvertLine(buffer, true, h / 2);
            InvertLine(buffer, false, w / 2);
        } else {
            const Gdiplus::ARGB colour = m_property.GetLineColor();
            painter.setPen(
                QPen(QColor::fromRgb((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF), 0));
            painter.drawLine(0, h / 2, w - 1, h / 2);
            painter.drawLine(w / 2, 0, w / 2, h - 1);
        }
    }
    QPainter out(&target);
    out.drawImage(0, 0, buffer);
}
