/*
 * Keeps equally sized images cut from strips and paints them into a DC's image. Create sets the
 * cell size that both Add overloads need; the bitmap overload converts and masks its pixels, then
 * hands the strip to the QImage one. Drawing looks the cell up through Image, which also does the
 * range check, and adds the viewport origin because the painter works in raw image coordinates.
 */
#include <mfc/CImageList.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>

#include <gdi/BitmapFile.h>
#include <gdi/Painting.h>
#include <gdi/SysColor.h>

#include <QPainter>

CImageList::~CImageList() = default;

// A size that is not positive is refused and leaves the present images alone; otherwise the list
// starts empty.
BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    m_cx = m_cy = 0;
    return TRUE;
}

int CImageList::Add(const QImage& strip)
{
    if (m_cx <= 0 || strip.isNull() || strip.width() < m_cx)
        return -1;
    const int first = GetImageCount();
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Only whole cells are taken: a strip 50 wide with 16-wide cells gives images at x 0, 16 and
    // 32, and the last 2 columns are dropped. A strip lower than m_cy leaves the missing rows
    // transparent.
    for (int x = 0; x + m_cx <= argb.width(); x += m_cx)
        m_images.push_back(argb.copy(x, 0, m_cx, m_cy));
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    BITMAP bm{};
    if (!bitmap || GetObjectA(static_cast<HBITMAP>(*bitmap), sizeof(bm), &bm) != sizeof(bm) ||
        bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return -1;
    // Copied through a 32-bit section whatever the bitmap's own format.
    BITMAPINFO info{};
    // The negative height makes the section top-down, so row 0 is the top row as in a QImage.
    info.bmiHeader =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), bm.bmWidth, -bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC src = ::CreateCompatibleDC(nullptr), dst = ::CreateCompatibleDC(nullptr);
    HGDIOBJ oldSrc = ::SelectObject(src, static_cast<HBITMAP>(*bitmap));
    HGDIOBJ oldDst = ::SelectObject(dst, section);
    ::BitBlt(dst, 0, 0, bm.bmWidth, bm.bmHeight, src, 0, 0, SRCCOPY);
    // Masked while the section is still selected: the view does not outlive it.
    const QImage masked = MaskedImage(GdiDCImage(dst), mask);
    ::SelectObject(src, oldSrc);
    ::SelectObject(dst, oldDst);
    ::DeleteDC(src);
    ::DeleteDC(dst);
    // The section goes last, after the old bitmap is back in dst, since GDI does not delete a
    // bitmap that is still selected.
    DeleteObject(section);
    return Add(masked);
}

// The rectangle is given as if all images lay in one row: image 2 of a 16 by 16 list is (32, 0,
// 48, 16). No bitmap handles are supplied.
BOOL CImageList::GetImageInfo(int image, IMAGEINFO* info) const
{
    if (!info || image < 0 || image >= GetImageCount())
        return FALSE;
    *info = IMAGEINFO{nullptr, nullptr, 0, 0, RECT{image * m_cx, 0, (image + 1) * m_cx, m_cy}};
    return TRUE;
}

// The pointer leads into m_images, so it must not be kept across a call that changes the list.
const QImage* CImageList::Image(int image) const
{
    return image >= 0 && image < GetImageCount() ? &m_images[static_cast<std::size_t>(image)] : nullptr;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT)
{
    const QImage* source = Image(image);
    QImage target = dc ? GdiDCImage(dc->GetSafeHdc()) : QImage();
    if (!source || target.isNull())
        return FALSE;
    const CPoint origin = dc->GetViewportOrg();
    QPainter p(&target);
    p.drawImage(point.x + origin.x, point.y + origin.y, *source);
    return TRUE;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    if (cx)
        *cx = m_cx;
    if (cy)
        *cy = m_cy;
    return m_cx > 0 && m_cy > 0;
}

BOOL CImageList::CopyFrom(const CImageList& other)
{
    if (&other != this) {
        m_cx = other.m_cx;
        m_cy = other.m_cy;
        m_images = other.m_images;
    }
    return TRUE;
}

BOOL CImageList::DrawEmbossed(CDC* dc, int image, POINT point)
{
    const QImage* source = Image(image);
    QImage target = dc ? GdiDCImage(dc->GetSafeHdc()) : QImage();
    if (!source || target.isNull())
        return FALSE;
    // The shape is where the image is opaque and not light: light pixels vanish as the system's
    // embossing lets them.
    const auto shape = [&](COLORREF colour) {
        QImage s(source->size(), QImage::Format_ARGB32);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const QRgb c = source->pixel(x, y);
                // Both tests must pass: opaque black is drawn, opaque grey 192 is not.
                const bool on = qAlpha(c) >= 128 && qGray(c) < 192;
                s.setPixel(x, y, on ? qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)) : 0);
            }
        return s;
    };
    const CPoint origin = dc->GetViewportOrg();
    QPainter p(&target);
    // The highlight goes first, one pixel down and right, so the shadow drawn next covers it where
    // they overlap and a light edge remains.
    p.drawImage(point.x + origin.x + 1, point.y + origin.y + 1, shape(GetSysColor(COLOR_3DHIGHLIGHT)));
    p.drawImage(point.x + origin.x, point.y + origin.y, shape(GetSysColor(COLOR_3DSHADOW)));
    return TRUE;
}
