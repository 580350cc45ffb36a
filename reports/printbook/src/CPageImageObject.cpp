/*
 * Draws a bitmap held in the caller's memory, scaled into the object's rectangle, with an optional
 * caption below it. SetBitmaps checks the handles and passes their bits to SetPixels, which keeps
 * a header and bare pointers; drawing, copying, caption text and proportional resizing all work
 * from these. The pixels are not copied on the way in, so their owner must keep them alive as long
 * as this object may draw or be asked for an image.
 */
#include "CPageImageObject.h"

#include <gdi/GdiObject.h>
#include <gdi/GdiObjects.h>
#include <gdi/Text.h>

#include <QFontMetrics>
#include <QLocale>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The negative height asks for a character height of 200 logical units. The painter works in
// twips, so that is 200 / 20 = 10 points.
LOGFONTA CaptionFont()
{
    LOGFONTA lf{};
    lf.lfHeight = -200;
    lf.lfWeight = 400;
    lf.lfOutPrecision = 4; // TrueType output
    switch (QLocale::system().language()) {
    case QLocale::Chinese:
        lf.lfCharSet = 136;
        break;
    case QLocale::Japanese:
        lf.lfCharSet = 128;
        break;
    case QLocale::Korean:
        lf.lfCharSet = 129;
        break;
    default:
        break;
    }
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

// Adding a half before the cut rounds non-negative values to the nearest whole number: 2.5 becomes
// 3 and 2.4 becomes 2.
int Round(double v) { return static_cast<int>(v + 0.5); }

} // namespace

bool CPageImageObject::SetPixels(const BITMAPINFOHEADER& header, const void* image, const void* overlay)
{
    // A negative height marks top-down rows. Widening before taking the absolute value matters
    // because the lowest 32-bit value has no positive counterpart in 32 bits.
    const long long height = std::llabs(static_cast<long long>(header.biHeight));
    if (!image || (header.biBitCount != 24 && header.biBitCount != 32) || header.biWidth <= 0 ||
        height == 0 || header.biWidth > 65536 || height > 65536)
        return false;
    // Nothing has been changed up to here, so a refused bitmap leaves the earlier one in place.
    // The header is rebuilt from zero and takes only size and depth from the caller.
    m_header = BITMAPINFOHEADER{};
    m_header.biSize = 40;
    m_header.biWidth = header.biWidth;
    m_header.biHeight = header.biHeight;
    m_header.biPlanes = 1;
    m_header.biBitCount = header.biBitCount;
    // Rows are padded to four bytes: 10 pixels at 24 bits need 30 bytes but take (240 + 31) / 32 *
    // 4 = 32.
    m_header.biSizeImage = static_cast<DWORD>(height * DibRowBytes(header.biWidth, header.biBitCount));
    m_imageBits = image;
    m_overlayBits = overlay;
    // The top left corner stays: a 100 x 50 bitmap on an object at (20, 30) gives the rectangle
    // (20, 30, 120, 80).
    m_rect.SetRect(m_rect.left, m_rect.top, m_rect.left + header.biWidth,
                   m_rect.top + static_cast<int>(height));
    return true;
}

bool CPageImageObject::SetBitmaps(HBITMAP image, HBITMAP overlay)
{
    DIBSECTION plain{};
    // GetObjectA fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns a
    // smaller size, which this comparison turns away.
    if (!image || GetObjectA(image, sizeof plain, &plain) != static_cast<int>(sizeof plain))
        return false;
    const void* bits = GetDIBSectionBits(image);
    // Wrap later computes the row length from width and depth alone, so a bitmap with another
    // stride would be read askew.
    if (plain.dsBm.bmWidthBytes != DibRowBytes(plain.dsBmih.biWidth, plain.dsBmih.biBitCount))
        return false;
    const void* overlayBits = nullptr;
    DIBSECTION over{};
    // The overlay shares the image's header, so it must agree in size, sign of height, depth and
    // stride. One that does not is dropped and the plain image is still taken.
    if (overlay && GetObjectA(overlay, sizeof over, &over) == static_cast<int>(sizeof over) &&
        over.dsBmih.biWidth == plain.dsBmih.biWidth && over.dsBmih.biHeight == plain.dsBmih.biHeight &&
        over.dsBmih.biBitCount == plain.dsBmih.biBitCount &&
        over.dsBm.bmWidthBytes == plain.dsBm.bmWidthBytes)
        overlayBits = GetDIBSectionBits(overlay);
    return SetPixels(plain.dsBmih, bits, overlayBits);
}

// Half the width that goes with a caption's height at the bitmap's proportions. For 200 x 100 it
// is 200 * 15 / 100 * 0.5 = 15 on each side, so 200 x 100 becomes 170 x 85 and stays 2:1.
int CPageImageObject::CaptionShrink() const
{
    const long long h = std::llabs(static_cast<long long>(m_header.biHeight));
    if (h == 0)
        return 0;
    return static_cast<int>(m_header.biWidth * static_cast<double>(kCaptionHeight) / h * 0.5);
}

void CPageImageObject::SetCaptions(int showName, int showSize)
{
    const bool before = m_showName || m_showSize;
    const bool after = showName || showSize;
    m_showName = showName;
    m_showSize = showSize;
    // The rectangle changes only on the step between no caption and some caption. Adding the size
    // to a name already shown must not shrink it a second time, and with m_captionBelow set
    // GetOuterRect adds the room instead.
    if (m_captionBelow || before == after)
        return;
    const int k = CaptionShrink();
    if (after)
        m_rect.SetRect(m_rect.left + k, m_rect.top, m_rect.right - k, m_rect.bottom - kCaptionHeight);
    else
        m_rect.SetRect(m_rect.left - k, m_rect.top, m_rect.right + k, m_rect.bottom + kCaptionHeight);
}

CString CPageImageObject::CaptionText() const
{
    const long long h = std::llabs(static_cast<long long>(m_header.biHeight));
    if (m_showName && m_showSize)
        return CString(QStringLiteral("%1 - (%2 x %3)")
                           .arg(QString::fromUtf8(m_name.GetString()))
                           .arg(m_header.biWidth)
                           .arg(h)
                           .toUtf8()
                           .constData());
    if (m_showSize)
        return CString(QStringLiteral("(%1 x %2)").arg(m_header.biWidth).arg(h).toUtf8().constData());
    return m_name;
}

CRect CPageImageObject::GetOuterRect() const
{
    CRect r = m_rect;
    // HitTest works with this rectangle, so a click on a caption below the image counts as a click
    // on the object.
    if (m_captionBelow && (m_showName || m_showSize))
        r.bottom += kCaptionHeight;
    return r;
}

namespace {

// The pixels as they lie, rows bottom-up when the height is positive; no copy.
QImage Wrap(const BITMAPINFOHEADER& header, const void* bits)
{
    const int w = header.biWidth;
    const int h = static_cast<int>(std::llabs(static_cast<long long>(header.biHeight)));
    const auto row = static_cast<qsizetype>(DibRowBytes(w, header.biBitCount));
    // 24-bit DIB pixels lie blue first, hence BGR888. RGB32 ignores the fourth byte, so whatever
    // it holds does not act as transparency.
    return QImage(static_cast<const uchar*>(bits), w, h, row,
                  header.biBitCount == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
}

} // namespace

QImage CPageImageObject::ToImage(bool overlay) const
{
    const void* bits = overlay && m_overlayBits ? m_overlayBits : m_imageBits;
    if (!bits)
        return {};
    const QImage image = Wrap(m_header, bits);
    // The wrapped image only points into the caller's memory; the flip or the copy gives the
    // result pixels of its own.
    return m_header.biHeight > 0 ? image.mirrored(false, true) : image.copy();
}

void CPageImageObject::Draw(QPainter& dc, float s)
{
    if (!m_imageBits)
        return;
    // An item without an overlay copy shows its plain image.
    const void* bits = m_useOverlay && m_overlayBits ? m_overlayBits : m_imageBits;
    const QImage image = Wrap(m_header, bits);
    const QRectF target(s * m_rect.left, s * m_rect.top, s * (m_rect.Width() - 1), s * (m_rect.Height() - 1));
    dc.save();
    dc.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (m_header.biHeight > 0) {
        // Bottom-up rows: draw mirrored instead of copying the image.
        dc.translate(0, target.top() + target.bottom());
        dc.scale(1, -1);
    }
    dc.drawImage(target, image);
    dc.restore();
    if (!m_showName && !m_showSize)
        return;
    // The caption comes after the restore, because under the mirrored transform its text would
    // stand upside down.
    dc.save();
    dc.setFont(GdiQFont(CaptionFont()));
    dc.setPen(Qt::black);
    const QString text = QString::fromUtf8(CaptionText().GetString());
    const double width = dc.fontMetrics().horizontalAdvance(text);
    const double left = (s * m_rect.Width() - width) * 0.5 + s * m_rect.left;
    // drawText places the baseline, so the ascent is added to put the top of the text 2 units
    // below the image.
    dc.drawText(QPointF(left, s * (m_rect.bottom + 2) + dc.fontMetrics().ascent()), text);
    dc.restore();
}

void CPageImageObject::ResizeByHandle(int index, int dx, int dy)
{
    // Handle numbers name corners by position, so a rectangle turned inside out must be put right
    // before an edge is picked.
    m_rect.NormalizeRect();
    const long long h = std::llabs(static_cast<long long>(m_header.biHeight));
    const double m = (m_header.biWidth == 0 || h == 0) ? 1.0 : static_cast<double>(m_header.biWidth) / h;
    // The larger movement leads and the other side follows from the ratio, with the opposite
    // corner fixed; a tie goes to dy. For a 200 x 100 image at (0, 0), dragging handle 4 by (20,
    // 5) sets right to 220 and bottom to 220 / 2 = 110.
    const bool xDominates = std::abs(dy) < std::abs(dx);
    CRect& r = m_rect;
    switch (index) {
    case 0:
        if (xDominates) {
            r.left += dx;
            r.top = r.bottom - Round(r.Width() / m);
        } else {
            r.top += dy;
            r.left = r.right - Round(m * r.Height());
        }
        break;
    case 2:
        if (xDominates) {
            r.right += dx;
            r.top = r.bottom - Round(r.Width() / m);
        } else {
            r.top += dy;
            r.right = r.left + Round(m * r.Height());
        }
        break;
    case 4:
        if (xDominates) {
            r.right += dx;
            r.bottom = r.top + Round(r.Width() / m);
        } else {
            r.bottom += dy;
            r.right = r.left + Round(m * r.Height());
        }
        break;
    case 6:
        if (xDominates) {
            r.left += dx;
            r.bottom = r.top + Round(r.Width() / m);
        } else {
            r.bottom += dy;
            r.left = r.right - Round(m * r.Height());
        }
        break;
    // Handles in the middle of a side go to the base class, without the ratio applied here.
    default:
        CPageObject::ResizeByHandle(index, dx, dy);
        break;
    }
}
