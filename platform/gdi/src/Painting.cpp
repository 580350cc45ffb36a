/*
 * Carries out GDI drawing calls on the bitmap selected into a memory DC. To reach pixels, a call
 * looks up the DC and then its bitmap, and fails if either is missing; a screen DC can hold points
 * and modes but is not drawn on. The viewport origin is added to coordinates before they meet the
 * bitmap. Stretching and wide lines go through QPainter on the image from viewOf, which needs a
 * top-down, uncompressed 32-bit bitmap, while fills, thin lines and single pixels are written
 * directly.
 */
#include <gdi/Painting.h>

#include "GdiInternal.h"

#include <gdi/Text.h>

#include <win32/LastError.h>

#include <QPainter>

#include <cstdlib>
#include <utility>

namespace {

// Gives null for a screen DC or a failed lookup. selectedBitmap accepts that null, so callers test
// only the bitmap.
DcObject* memoryDc(HDC dc)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    return d && !d->m_screen ? d : nullptr;
}

BitmapObject* selectedBitmap(DcObject* d)
{
    return d ? GdiFindObjectAs<BitmapObject>(d->m_selected[OBJ_BITMAP]) : nullptr;
}

QImage viewOf(BitmapObject* b)
{
    if (!b || b->m_bitCount != 32 || !b->m_topDown || b->m_compression != BI_RGB || b->m_bits.empty())
        return {};
    // The image shares the bitmap's memory, so painting on it changes the bitmap, which must
    // outlive it.
    return QImage(b->m_bits.data(), b->m_width, b->m_height, static_cast<qsizetype>(b->m_stride),
                  QImage::Format_RGB32);
}

QColor qColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// 0x00RRGGBB as a 32-bit pixel stores it (blue in the low byte).
DWORD pixelOf(COLORREF c)
{
    // The top byte is set because Format_RGB32 expects it to be 0xFF. RGB(255, 128, 0) becomes
    // 0xFFFF8000.
    return 0xFF000000u | (static_cast<DWORD>(GetRValue(c)) << 16) | (static_cast<DWORD>(GetGValue(c)) << 8) |
           GetBValue(c);
}

void fillPixels(BitmapObject* b, LONGLONG left, LONGLONG top, LONGLONG right, LONGLONG bottom, DWORD pixel)
{
    left = std::max<LONGLONG>(left, 0);
    top = std::max<LONGLONG>(top, 0);
    right = std::min<LONGLONG>(right, b->m_width);
    bottom = std::min<LONGLONG>(bottom, b->m_height);
    for (LONGLONG y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<DWORD*>(b->Row(static_cast<int>(y)));
        // After clipping, left can exceed right when the rectangle lies beside the bitmap; the max
        // turns that into an empty range.
        std::fill(row + left, row + std::max(left, right), pixel);
    }
}

} // namespace

namespace {

// Stores one of a DC's points, handing back the previous one.
BOOL exchangePoint(HDC dc, POINT DcObject::*field, int x, int y, POINT* previous)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    if (!d)
        return FALSE;
    if (previous)
        *previous = d->*field;
    d->*field = POINT{x, y};
    return TRUE;
}

} // namespace

namespace {

// Stores one of a DC's modes when it lies in lowest..highest; the previous mode, 0 on failure.
int exchangeMode(HDC dc, int DcObject::*field, int mode, int lowest, int highest)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    // A refused mode leaves the stored one in place.
    if (!d || mode < lowest || mode > highest)
        return 0;
    return std::exchange(d->*field, mode);
}

int modeOf(HDC dc, int DcObject::*field)
{
    auto* d = GdiFindObjectAs<DcObject>(dc);
    return d ? d->*field : 0;
}

} // namespace

int SetStretchBltMode(HDC dc, int mode)
{
    return exchangeMode(dc, &DcObject::m_stretchMode, mode, BLACKONWHITE, HALFTONE);
}

int GetStretchBltMode(HDC dc) { return modeOf(dc, &DcObject::m_stretchMode); }

int SetMapMode(HDC dc, int mode)
{
    return exchangeMode(dc, &DcObject::m_mapMode, mode, MM_TEXT, MM_ANISOTROPIC);
}

int GetMapMode(HDC dc) { return modeOf(dc, &DcObject::m_mapMode); }

BOOL FillSolidRect(HDC dc, const RECT* rect, COLORREF color)
{
    DcObject* d = memoryDc(dc);
    BitmapObject* b = selectedBitmap(d);
    if (!b || !rect)
        return FALSE;
    // Held in 64 bits so that adding the origin to extreme rectangle edges cannot overflow.
    const LONGLONG ox = d->m_viewportOrg.x, oy = d->m_viewportOrg.y;
    if (b->m_bitCount == 32) {
        fillPixels(b, rect->left + ox, rect->top + oy, rect->right + ox, rect->bottom + oy, pixelOf(color));
        return TRUE;
    }
    const DWORD rgb =
        (static_cast<DWORD>(GetRValue(color)) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    // Other depths are filled pixel by pixel through SetColor, with the loop bounds clipping to
    // the bitmap.
    for (LONGLONG y = std::max<LONGLONG>(rect->top + oy, 0);
         y < std::min<LONGLONG>(rect->bottom + oy, b->m_height); ++y)
        for (LONGLONG x = std::max<LONGLONG>(rect->left + ox, 0);
             x < std::min<LONGLONG>(rect->right + ox, b->m_width); ++x)
            b->SetColor(static_cast<int>(x), static_cast<int>(y), rgb);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    LOGBRUSH lb{};
    // A handle that does not yield a full LOGBRUSH is not a usable brush.
    if (GetObjectA(brush, sizeof(lb), &lb) != sizeof(lb))
        return 0;
    // A null brush paints nothing yet counts as success, whatever the DC and rectangle are.
    if (lb.lbStyle == BS_NULL)
        return 1;
    return FillSolidRect(dc, rect, lb.lbColor);
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT, DWORD rop)
{
    DcObject* d = memoryDc(dc);
    QImage target = viewOf(selectedBitmap(d));
    if (target.isNull() || !bits || !info || rop != SRCCOPY || destWidth <= 0 || destHeight <= 0 ||
        srcWidth <= 0 || srcHeight <= 0)
        return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biCompression != BI_RGB || (h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth <= 0 ||
        h.biHeight == 0)
        return 0;
    // Widened before taking the absolute value, because the lowest 32-bit height has no positive
    // 32-bit counterpart.
    const LONGLONG height = std::llabs(static_cast<LONGLONG>(h.biHeight));
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
    // gives 16 bytes.
    const LONGLONG stride = (static_cast<LONGLONG>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    if (stride * height > static_cast<LONGLONG>(GDI_MAX_BITMAP_BYTES))
        return 0;
    const QImage source(static_cast<const uchar*>(bits), h.biWidth, static_cast<int>(height),
                        static_cast<qsizetype>(stride),
                        h.biBitCount == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, d->m_stretchMode == HALFTONE);
    const QRect destRect(xDest + d->m_viewportOrg.x, yDest + d->m_viewportOrg.y, destWidth, destHeight);
    if (h.biHeight < 0) {
        // Stored top row first; the source rectangle still counts from the bottom.
        const QRect srcRect(xSrc, static_cast<int>(height - ySrc - srcHeight), srcWidth, srcHeight);
        painter.drawImage(destRect, source, srcRect);
    } else {
        // Bottom-up rows look upside down to QImage, so the painter is mirrored about the middle
        // of the destination: y becomes 2 * top + height - y, and for top 10 and height 20 the
        // edges 10 and 30 trade places. ySrc already counts from the first stored row and is used
        // as it is.
        painter.translate(0, 2 * destRect.top() + destHeight);
        painter.scale(1, -1);
        painter.drawImage(destRect, source, QRect(xSrc, ySrc, srcWidth, srcHeight));
    }
    return srcHeight;
}

namespace {

// The dashes of a 1-pixel pen, in pixels: on, off, on, off...
struct LinePattern
{
    int lengths[6] = {};
    int count = 0;
    int period = 0;
    bool on(int step) const
    {
        // An empty pattern is an unbroken line; leaving here also avoids a modulo by a zero
        // period.
        if (count == 0)
            return true;
        // Even runs are dashes and odd runs are gaps. For {18, 6}, step 44 gives 44 % 24 = 20,
        // which is 2 into run 1, so it is off.
        int at = step % period;
        for (int i = 0; i < count; ++i) {
            if (at < lengths[i])
                return i % 2 == 0;
            at -= lengths[i];
        }
        return true;
    }
};

// The period must equal the sum of the lengths, as in 9 + 6 + 3 + 6 = 24. Styles not listed, solid
// among them, get the empty pattern.
LinePattern linePattern(UINT style)
{
    switch (style) {
    case PS_DASH:
        return {{18, 6}, 2, 24};
    case PS_DOT:
        return {{3, 3}, 2, 6};
    case PS_DASHDOT:
        return {{9, 6, 3, 6}, 4, 24};
    case PS_DASHDOTDOT:
        return {{9, 3, 3, 3, 3, 3}, 6, 24};
    default:
        return {};
    }
}

} // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    return exchangePoint(dc, &DcObject::m_currentPos, x, y, previous);
}

BOOL LineTo(HDC dc, int x, int y)
{
    DcObject* d = memoryDc(dc);
    BitmapObject* b = selectedBitmap(d);
    if (!b)
        return FALSE;
    // Solid black, one pixel wide, stands in when no pen is selected.
    LOGPEN pen{PS_SOLID, {1, 0}, 0};
    if (HGDIOBJ p = d->m_selected[OBJ_PEN])
        GetObjectA(p, sizeof(pen), &pen);
    const POINT from = d->m_currentPos;
    // Moved before the pen is examined, so a null pen still advances the position for the next
    // LineTo.
    d->m_currentPos = POINT{x, y};
    if (pen.lopnStyle == PS_NULL)
        return TRUE;
    const int ox = d->m_viewportOrg.x, oy = d->m_viewportOrg.y;
    // Wide pens are drawn solid with flat ends whatever their style, and fail on bitmaps that
    // viewOf cannot present.
    if (pen.lopnWidth.x > 1) {
        QImage target = viewOf(b);
        if (target.isNull())
            return FALSE;
        QPainter painter(&target);
        if (d->m_rop2 == R2_NOT)
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(qColor(pen.lopnColor), pen.lopnWidth.x, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPoint(from.x + ox, from.y + oy), QPoint(x + ox, y + oy));
        return TRUE;
    }
    const DWORD rgb = (static_cast<DWORD>(GetRValue(pen.lopnColor)) << 16) | (GetGValue(pen.lopnColor) << 8) |
                      GetBValue(pen.lopnColor);
    const DWORD bk = (static_cast<DWORD>(GetRValue(d->m_bkColor)) << 16) | (GetGValue(d->m_bkColor) << 8) |
                     GetBValue(d->m_bkColor);
    const LinePattern pattern = linePattern(pen.lopnStyle);
    // In opaque mode the gaps are painted in the background colour; otherwise they leave the
    // bitmap alone.
    const bool fillGaps = d->m_bkMode == OPAQUE;
    int step = 0;
    // Bresenham from the start point, stopping before the end point.
    LONGLONG cx = from.x, cy = from.y;
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), err
    // starts at 3 - 1 = 2 and the pixels are (0, 0), (1, 0) and (2, 1); the end is left for the
    // next line to draw.
    const LONGLONG dx = std::llabs(static_cast<LONGLONG>(x) - from.x),
                   dy = -std::llabs(static_cast<LONGLONG>(y) - from.y);
    const int sx = from.x < x ? 1 : -1, sy = from.y < y ? 1 : -1;
    LONGLONG err = dx + dy;
    while (cx != x || cy != y) {
        const LONGLONG px = cx + ox, py = cy + oy;
        // The step advances for pixels outside the bitmap too, so clipping does not shift the
        // dashes.
        const bool on = pattern.on(step++);
        if ((on || fillGaps) && px >= 0 && py >= 0 && px < b->m_width && py < b->m_height) {
            const int ix = static_cast<int>(px), iy = static_cast<int>(py);
            // R2_NOT ignores pen and background colours and stores the pixel's inverse, cut to 24
            // bits.
            b->SetColor(ix, iy, d->m_rop2 == R2_NOT ? (~b->GetColor(ix, iy) & 0xFFFFFFu) : on ? rgb : bk);
        }
        const LONGLONG e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    return TRUE;
}

namespace {

// The bitmap under a logical point of a memory DC, with the point moved to bitmap pixels; null outside.
BitmapObject* pixelAt(HDC dc, int& x, int& y)
{
    DcObject* d = memoryDc(dc);
    BitmapObject* b = selectedBitmap(d);
    if (!b)
        return nullptr;
    // x and y are references, so SetPixel and GetPixel go on with bitmap coordinates after this
    // call.
    x += d->m_viewportOrg.x;
    y += d->m_viewportOrg.y;
    if (x < 0 || y < 0 || x >= b->m_width || y >= b->m_height)
        return nullptr;
    return b;
}

} // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    BitmapObject* b = pixelAt(dc, x, y);
    if (!b)
        return CLR_INVALID;
    // COLORREF keeps red in the low byte while the bitmap's colour value has blue there, so the
    // channels are reordered.
    b->SetColor(x, y,
                (static_cast<DWORD>(GetRValue(color)) << 16) | (GetGValue(color) << 8) | GetBValue(color));
    return color;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    const BitmapObject* b = pixelAt(dc, x, y);
    if (!b)
        return CLR_INVALID;
    const DWORD c = b->GetColor(x, y);
    // The reverse reordering: 0x112233 from the bitmap has red 0x11 and comes back as COLORREF
    // 0x332211.
    return RGB(static_cast<BYTE>(c >> 16), static_cast<BYTE>(c >> 8), static_cast<BYTE>(c));
}

// Hands out a view of the bitmap, not a copy. It is null for a screen DC or an unsuitable format,
// which the Graphics constructor tests for.
QImage GdiDCImage(HDC dc) { return viewOf(selectedBitmap(memoryDc(dc))); }
