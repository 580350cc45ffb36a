/*
 * Draws text, lines and fills through a QPainter behind a CDC interface, and converts GDI fonts
 * and bitmaps to Qt ones. The painter is either the caller's or one made here over the image of a
 * memory DC. SelectFont and SetTextColor set the state for later measuring and drawing; converted
 * fonts sit in a cache shared by all instances, while the last measured width is kept per object.
 * Each ClipTo saves the painter state and needs a matching RemoveClip.
 */
#include <lqui/LQUiPaintDC.h>

#include <lqui/LQUiReportDefs.h>

#include <mfc/CFont.h>

#include <gdi/GdiplusFont.h>
#include <gdi/Painting.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

QFont LQUiFontFromLogFont(const LOGFONT& lf)
{
    // A face name may fill the whole array without a terminator, so the length is bounded.
    const std::size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    QFont font(Gdiplus::FontFamily::ResolveName(QString::fromUtf8(lf.lfFaceName, static_cast<qsizetype>(n))));
    // The sign is dropped, so -12 and 12 both give 12 pixels; 0 means the default of 13, and 1000
    // is the ceiling.
    const int height = lf.lfHeight == 0 ? 13 : std::min(std::abs(static_cast<int>(lf.lfHeight)), 1000);
    font.setPixelSize(height);
    font.setBold(lf.lfWeight >= 600);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

// Returns a null image for a handle that is no bitmap, for empty dimensions, for sizes above the
// limit and for a failed GDI call.
QImage LQUiBitmapToImage(HBITMAP bitmap)
{
    BITMAP bm{};
    if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP ||
        GetObjectA(bitmap, sizeof(bm), &bm) < static_cast<int>(sizeof(bm)))
        return QImage();
    if (bm.bmWidth <= 0 || bm.bmHeight == 0)
        return QImage();
    // Computed in 64 bits so that the size check below works on the true product. The height may
    // be negative, hence the absolute value.
    const ULONGLONG width = static_cast<ULONGLONG>(bm.bmWidth);
    const ULONGLONG height = static_cast<ULONGLONG>(std::abs(static_cast<long long>(bm.bmHeight)));
    if (width * height * 4 > GDI_MAX_BITMAP_BYTES)
        return QImage();
    BITMAPINFO info{};
    // The negative height asks for a top-down bitmap, with the first row in memory at the top.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER),
                                      static_cast<LONG>(width),
                                      -static_cast<LONG>(height),
                                      1,
                                      32,
                                      BI_RGB,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0};
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC src = CreateCompatibleDC(nullptr);
    HDC dst = CreateCompatibleDC(nullptr);
    // Filled by a deep copy, because the pixels of the DIB section are gone after DeleteObject.
    QImage result;
    if (copy && src && dst) {
        HGDIOBJ oldSrc = SelectObject(src, bitmap);
        HGDIOBJ oldDst = SelectObject(dst, copy);
        // BitBlt converts any source format, colour tables included, to the 32-bit copy.
        if (oldSrc && oldDst &&
            BitBlt(dst, 0, 0, static_cast<int>(width), static_cast<int>(height), src, 0, 0, SRCCOPY))
            result = GdiDCImage(dst).copy();
        // The old bitmaps are selected back before the DCs and the copy are deleted, since GDI
        // does not delete a bitmap properly while it is selected.
        if (oldSrc)
            SelectObject(src, oldSrc);
        if (oldDst)
            SelectObject(dst, oldDst);
    }
    if (src)
        DeleteDC(src);
    if (dst)
        DeleteDC(dst);
    if (copy)
        DeleteObject(copy);
    return result;
}

LQUiPaintDC::LQUiPaintDC(QPainter* painter) : m_painter(painter) {}

// When the DC yields no image, m_painter is not set here and the drawing methods do nothing.
LQUiPaintDC::LQUiPaintDC(HDC memoryDC)
{
    QImage view = GdiDCImage(memoryDC);
    if (view.isNull())
        return;
    Attach(memoryDC);
    m_target = std::make_unique<QImage>(view);
    m_own = std::make_unique<QPainter>(m_target.get());
    m_painter = m_own.get();
}

LQUiPaintDC::~LQUiPaintDC()
{
    // Undoes clips left open, so that a caller's painter gets back as many restores as it had
    // saves.
    while (m_clips > 0)
        RemoveClip();
    // The painter must end before the image it draws on is destroyed.
    m_own.reset();
    if (m_hDC)
        Detach();
}

QPainter* LQUiPaintDC::PainterOf(CDC* dc)
{
    LQUiPaintDC* paint = From(dc);
    return paint ? paint->m_painter : nullptr;
}

CFont* LQUiPaintDC::SelectFont(CFont* font)
{
    CFont* previous = m_font;
    // The stored width belongs to the old font; -1 forces a new measurement.
    if (font != m_font)
        m_lastWidth = -1;
    m_font = font;
    return previous;
}

struct LQUiPaintDC::FontEntry
{
    HGDIOBJ handle;
    QFont font;
    QFontMetrics metrics;
};

const QFontMetrics& LQUiPaintDC::Metrics()
{
    // A missing font has the handle null and shares one cache entry with the default height.
    const HGDIOBJ handle = m_font ? m_font->GetSafeHandle() : nullptr;
    if (m_entry && m_entry->handle == handle)
        return m_entry->metrics;
    // Fonts are converted once per handle (handles are never reused): every cell of a page shares a
    // few fonts. The recent ones are kept, most recent first.
    static std::vector<std::shared_ptr<const FontEntry>> cache;
    for (std::size_t i = 0; i < cache.size(); ++i)
        if (cache[i]->handle == handle) {
            // Moves the hit to the front and keeps the order of the rest: A, B, C with a hit on C
            // becomes C, A, B.
            std::rotate(cache.begin(), cache.begin() + static_cast<std::ptrdiff_t>(i),
                        cache.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            m_entry = cache.front();
            return m_entry->metrics;
        }
    LOGFONT lf{};
    if (!m_font || !m_font->GetLogFont(&lf))
        lf.lfHeight = 0;
    const QFont font = LQUiFontFromLogFont(lf);
    m_entry = std::make_shared<const FontEntry>(FontEntry{handle, font, QFontMetrics(font)});
    cache.insert(cache.begin(), m_entry);
    // Keeps 16 fonts and drops the least recently used. An instance still holding a dropped entry
    // keeps it alive through its shared_ptr.
    if (cache.size() > 16)
        cache.pop_back();
    return m_entry->metrics;
}

COLORREF LQUiPaintDC::SetTextColor(COLORREF color)
{
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

CSize LQUiPaintDC::GetTextExtent(const CString& text)
{
    const QFontMetrics& fm = Metrics();
    // Remembers only the last text, which spares DrawText a second measurement when the caller has
    // just measured the same string.
    if (m_lastWidth < 0 || text != m_lastText) {
        m_lastText = text;
        m_lastWidth = fm.horizontalAdvance(QString::fromUtf8(text.GetString(), text.GetLength()));
    }
    return CSize(m_lastWidth, fm.height());
}

void LQUiPaintDC::Fill(const RECT& rect, COLORREF color)
{
    if (m_painter && rect.right > rect.left && rect.bottom > rect.top)
        m_painter->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                            ToQColor(color));
}

// The end point is not drawn, as with GDI lines. From x 2 to 6 pixels 2 to 5 are filled; from 6 to
// 2 it is pixels 6 down to 3, hence the shifted edges in the reversed case.
void LQUiPaintDC::Line(int x1, int y1, int x2, int y2, COLORREF color)
{
    if (!m_painter)
        return;
    // Horizontal and vertical lines (the only ones drawn here) as filled runs: exact pixels.
    if (y1 == y2)
        Fill(RECT{x2 > x1 ? x1 : x2 + 1, y1, x2 > x1 ? x2 : x1 + 1, y1 + 1}, color);
    else if (x1 == x2)
        Fill(RECT{x1, y2 > y1 ? y1 : y2 + 1, x1 + 1, y2 > y1 ? y2 : y1 + 1}, color);
    else {
        m_painter->setPen(ToQColor(color));
        m_painter->drawLine(x1, y1, x2, y2);
    }
}

// The top and left edges stop one pixel short, so the top right and bottom left corners take the
// bottomRight colour.
void LQUiPaintDC::Draw3dRect(const RECT& r, COLORREF topLeft, COLORREF bottomRight)
{
    Fill(RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    Fill(RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void LQUiPaintDC::InvertRect(const RECT& r)
{
    if (!m_painter || r.right <= r.left || r.bottom <= r.top)
        return;
    m_painter->save();
    // This mode flips the destination bits and ignores the brush colour, so a second call on the
    // same area restores it. The save and restore keep the mode from leaking into later drawing.
    m_painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::black);
    m_painter->restore();
}

void LQUiPaintDC::DrawText(const CString& text, const RECT& r, UINT format)
{
    if (!m_painter || text.IsEmpty() || r.right <= r.left)
        return;
    const QFontMetrics& fm = Metrics();
    const int width = r.right - r.left;
    QString s = QString::fromUtf8(text.GetString(), text.GetLength());
    int textWidth = GetTextExtent(text).cx;
    const bool cut = textWidth > width;
    if (cut && (format & DT_END_ELLIPSIS)) {
        s = fm.elidedText(s, Qt::ElideRight, width);
        textWidth = fm.horizontalAdvance(s);
    }
    // Placed by hand at the baseline: a single line needs no text layout.
    int x = r.left;
    // Text wider than the rectangle gives a negative offset: 70 pixels centred in 50 start 10
    // pixels left of it, and the clip below trims both ends.
    if (format & DT_CENTER)
        x = r.left + (width - textWidth) / 2;
    else if (format & DT_RIGHT)
        x = r.right - textWidth;
    // drawText places the baseline, not the top. For a height of 20 and a font of height 14 with
    // ascent 11, vertical centring gives 3 + 11 = 14 below the top.
    int y = r.top + fm.ascent();
    if (format & DT_VCENTER)
        y = r.top + (r.bottom - r.top - fm.height()) / 2 + fm.ascent();
    else if (format & DT_BOTTOM)
        y = r.bottom - fm.descent();
    // Clipping costs a painter save and restore, so it is done only when the text may overflow.
    const bool clip = cut || fm.height() > r.bottom - r.top;
    if (clip)
        ClipTo(r);
    // m_entry is set at this point because Metrics ran above.
    m_painter->setFont(m_entry->font);
    m_painter->setPen(ToQColor(m_textColor));
    m_painter->drawText(QPoint(x, y), s);
    if (clip)
        RemoveClip();
}

void LQUiPaintDC::ClipTo(const RECT& r)
{
    if (!m_painter)
        return;
    m_painter->save();
    ++m_clips;
    // Intersecting means that a nested clip can only narrow the area, never widen it.
    m_painter->setClipRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::IntersectClip);
}

void LQUiPaintDC::RemoveClip()
{
    // A call without an open clip is ignored, so it cannot undo a state that the painter's owner
    // saved.
    if (!m_painter || m_clips == 0)
        return;
    m_painter->restore();
    --m_clips;
}
