#include <lquimanager/CLQSkinSlider.h>

#include "CLQMemDC.h"
#include "UIResources.h"

#include <lquimanager/CLQSkinDialog.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>
#include <gdi/Painting.h>

#include <win32/Resource.h>

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A bitmap with the key colour (or the colour of its pixel at x, y) cut out.
QPixmap LoadSkin(UINT id, BOOL transparent, COLORREF colour, int x, int y)
{
    QPixmap pixmap = UILoadImage(id, RT_BITMAP);
    if (pixmap.isNull() || !transparent)
        return pixmap;
    const QImage image = pixmap.toImage();
    QColor key(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    if (colour == LQSKIN_PIXEL_COLOUR)
        key = image.valid(x, y) ? image.pixelColor(x, y) : QColor(Qt::magenta);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
    return pixmap;
}

// A bitmap and its optional active picture: both or neither.
bool LoadPair(UINT id, UINT active, BOOL transparent, COLORREF colour, int x, int y, QPixmap& normal,
              QPixmap& activePicture)
{
    normal = activePicture = QPixmap();
    if (!id)
        return true;
    QPixmap loaded = LoadSkin(id, transparent, colour, x, y);
    QPixmap loadedActive = active ? LoadSkin(active, transparent, colour, x, y) : QPixmap();
    if (loaded.isNull() || (active && loadedActive.isNull()))
        return false;
    normal = loaded;
    activePicture = loadedActive;
    return true;
}

} // namespace

CLQSkinSlider::CLQSkinSlider() { setFocusPolicy(Qt::StrongFocus); }

CLQSkinSlider::~CLQSkinSlider() = default;

void CLQSkinSlider::SetRange(int minimum, int maximum, BOOL redraw)
{
    m_nMin = minimum;
    m_nMax = maximum;
    if (redraw)
        update();
}

void CLQSkinSlider::SetPos(int position)
{
    m_nPos = std::clamp(position, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
    update();
}

void CLQSkinSlider::SetDrawFocusRect(BOOL draw, BOOL redraw)
{
    m_bDrawFocusRect = draw;
    if (redraw)
        update();
}

void CLQSkinSlider::EnableSlider(BOOL enable)
{
    m_bEnable = enable;
    if (!enable)
        m_bDragging = FALSE;
    update();
}

BOOL CLQSkinSlider::SetBitmapChannel(UINT channel, UINT active, BOOL transparent, COLORREF colour, int x,
                                     int y)
{
    m_bChannelTransparent = FALSE;
    if (!LoadPair(channel, active, transparent, colour, x, y, m_channel, m_channelActive))
        return FALSE;
    if (m_channel.isNull())
        return TRUE;
    m_bChannelTransparent = transparent;
    resize(m_channel.size());
    update();
    return TRUE;
}

BOOL CLQSkinSlider::SetBitmapThumb(UINT thumb, UINT active, BOOL transparent, COLORREF colour, int x, int y)
{
    if (!LoadPair(thumb, active, transparent, colour, x, y, m_thumb, m_thumbActive))
        return FALSE;
    update();
    return TRUE;
}

int CLQSkinSlider::GetThumbLength() const { return m_bVertical ? m_thumb.height() : m_thumb.width(); }

int CLQSkinSlider::Length() const
{
    return m_bVertical ? height() - m_nMarginTop - m_nMarginBottom : width() - m_nMarginLeft - m_nMarginRight;
}

int CLQSkinSlider::PixelOfPosition(int position) const
{
    const int start = GetThumbLength() / 2 + (m_bVertical ? m_nMarginTop : m_nMarginLeft);
    if (m_nMax == m_nMin)
        return start;
    const double share = static_cast<double>(position - m_nMin) / (m_nMax - m_nMin);
    return start + static_cast<int>(std::lround(share * (Length() - GetThumbLength())));
}

int CLQSkinSlider::PositionOfPixel(int pixel) const
{
    const int travel = Length() - GetThumbLength();
    if (m_nMax == m_nMin || travel <= 0)
        return m_nMin;
    const int start = GetThumbLength() / 2 + (m_bVertical ? m_nMarginTop : m_nMarginLeft);
    const double share = std::clamp(static_cast<double>(pixel - start) / travel, 0.0, 1.0);
    // Rounded, so the pixel of a position reads back as that position.
    return m_nMin + static_cast<int>(std::lround(share * (m_nMax - m_nMin)));
}

void CLQSkinSlider::Notify(UINT message)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(message, GetDlgCtrlID(), static_cast<LPARAM>(m_nPos));
}

void CLQSkinSlider::MoveTo(int pixel)
{
    const int half = GetThumbLength() / 2;
    const int low = half + (m_bVertical ? m_nMarginTop : m_nMarginLeft);
    const int high = (m_bVertical ? height() - m_nMarginBottom : width() - m_nMarginRight) - half;
    const int centre = std::clamp(pixel - m_nDragOffset, low, std::max(low, high));
    if (centre == PixelOfPosition(m_nPos))
        return;
    SetPos(PositionOfPixel(centre));
    Notify(LQWM_SKINSLIDER_MOVING);
}

void CLQSkinSlider::mousePressEvent(QMouseEvent* e)
{
    if (!m_bEnable || e->button() != Qt::LeftButton)
        return;
    grabMouse();
    setFocus();
    m_bDragging = TRUE;
    const int click = m_bVertical ? e->position().toPoint().y() : e->position().toPoint().x();
    const int centre = PixelOfPosition(m_nPos);
    // A grab on the thumb keeps its grab point; a click elsewhere makes the thumb jump there.
    m_nDragOffset = std::abs(click - centre) > GetThumbLength() / 2 ? 0 : click - centre;
    MoveTo(click);
    update();
}

void CLQSkinSlider::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bEnable || !m_bDragging)
        return;
    MoveTo(m_bVertical ? e->position().toPoint().y() : e->position().toPoint().x());
}

void CLQSkinSlider::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_bDragging || e->button() != Qt::LeftButton)
        return;
    releaseMouse();
    m_bDragging = FALSE;
    update();
    Notify(LQWM_SKINSLIDER_MOVED);
}

void CLQSkinSlider::keyPressEvent(QKeyEvent* e)
{
    if (!m_bEnable) {
        e->ignore();
        return;
    }
    int position = m_nPos;
    switch (e->key()) {
    case Qt::Key_PageUp:
        position -= m_nPage;
        break;
    case Qt::Key_PageDown:
        position += m_nPage;
        break;
    case Qt::Key_End:
        position = m_nMax;
        break;
    case Qt::Key_Home:
        position = m_nMin;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        ++position;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        --position;
        break;
    default:
        e->ignore();
        return;
    }
    SetPos(position);
    Notify(LQWM_SKINSLIDER_MOVED);
}

bool CLQSkinSlider::event(QEvent* e)
{
    // Tab still moves the focus; every other key is the slider's.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            e->accept();
    }
    return CStatic::event(e);
}

void CLQSkinSlider::focusInEvent(QFocusEvent* e)
{
    CStatic::focusInEvent(e);
    update();
}

void CLQSkinSlider::focusOutEvent(QFocusEvent* e)
{
    CStatic::focusOutEvent(e);
    update();
}

void CLQSkinSlider::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    // The window's pixels: what lies under the control on the parent's skin, else its colour.
    BITMAPINFO info{};
    info.bmiHeader =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width(), -height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP pixels = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    CDC window;
    if (!pixels || !window.CreateCompatibleDC(nullptr)) {
        if (pixels)
            ::DeleteObject(pixels);
        return;
    }
    HGDIOBJ old = window.SelectObject(pixels);
    {
        QImage under = GdiDCImage(window.GetSafeHdc());
        QPainter background(&under);
        background.fillRect(under.rect(), parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                         : palette().color(QPalette::Window));
        if (const auto* skin = dynamic_cast<const CLQSkinDialog*>(parentWidget());
            skin && !skin->GetSkin().isNull())
            background.drawPixmap(-pos(), skin->GetSkin());
    }
    {
        // A transparent channel lets the window's pixels show through.
        const CRect client(0, 0, width(), height());
        CLQMemDC memory(&window, &client, m_bChannelTransparent);
        QImage canvas = GdiDCImage(memory.GetSafeHdc());
        QPainter painter(&canvas);
        Draw(painter);
    }
    QPainter(this).drawImage(0, 0, GdiDCImage(window.GetSafeHdc()));
    window.SelectObject(old);
    ::DeleteObject(pixels);
}

void CLQSkinSlider::Draw(QPainter& painter)
{
    const int centre = PixelOfPosition(m_nPos);
    if (!m_channel.isNull()) {
        if (m_bChannelTransparent || m_channel.width() >= width()) {
            painter.drawPixmap(0, 0, m_channel);
        } else {
            // Stretch the middle, keep the 2-pixel end caps.
            const int w = m_channel.width();
            const int h = m_channel.height();
            painter.drawPixmap(QRect(0, 0, 2, h), m_channel, QRect(0, 0, 2, h));
            painter.drawPixmap(QRect(2, 0, width() - 4, h), m_channel, QRect(3, 0, std::max(1, w - 6), h));
            painter.drawPixmap(QRect(width() - 2, 0, 2, h), m_channel, QRect(w - 2, 0, 2, h));
        }
        if (!m_channelActive.isNull() && m_bEnable) {
            const QRect before = m_bVertical ? QRect(0, 0, width(), centre) : QRect(0, 0, centre, height());
            painter.drawPixmap(before, m_channelActive, before);
        }
    }
    if (!m_thumb.isNull() && m_bEnable) {
        const QPixmap& thumb = m_bDragging && !m_thumbActive.isNull() ? m_thumbActive : m_thumb;
        const QPoint at = m_bVertical ? QPoint((width() - thumb.width()) / 2, centre - thumb.height() / 2)
                                      : QPoint(centre - thumb.width() / 2, (height() - thumb.height()) / 2);
        painter.drawPixmap(at, thumb);
    }
    if (m_bDrawFocusRect && hasFocus() && m_bEnable) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
