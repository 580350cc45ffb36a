#include <lqui/LQUiPaintDC.h>

#include <lqui/LQUiReportDefs.h>

#include <mfc/CFont.h>

#include <gdi/GdiplusFont.h>
#include <gdi/Painting.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <cstring>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

QFont LQUiFontFromLogFont(const LOGFONT& lf)
{
    const std::size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    QFont font(Gdiplus::FontFamily::ResolveName(QString::fromUtf8(lf.lfFaceName, static_cast<qsizetype>(n))));
    const int height = lf.lfHeight == 0 ? 13 : std::min(std::abs(static_cast<int>(lf.lfHeight)), 1000);
    font.setPixelSize(height);
    font.setBold(lf.lfWeight >= 600);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

QImage LQUiBitmapToImage(HBITMAP bitmap)
{
    BITMAP bm{};
    if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP ||
        GetObjectA(bitmap, sizeof(bm), &bm) < static_cast<int>(sizeof(bm)))
        return QImage();
    if (bm.bmWidth <= 0 || bm.bmHeight == 0)
        return QImage();
    const ULONGLONG width = static_cast<ULONGLONG>(bm.bmWidth);
    const ULONGLONG height = static_cast<ULONGLONG>(std::abs(static_cast<long long>(bm.bmHeight)));
    if (width * height * 4 > GDI_MAX_BITMAP_BYTES)
        return QImage();
    BITMAPINFO info{};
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
    QImage result;
    if (copy && src && dst) {
        HGDIOBJ oldSrc = SelectObject(src, bitmap);
        HGDIOBJ oldDst = SelectObject(dst, copy);
        // BitBlt converts any source format, colour tables included, to the 32-bit copy.
        if (oldSrc && oldDst &&
            BitBlt(dst, 0, 0, static_cast<int>(width), static_cast<int>(height), src, 0, 0, SRCCOPY))
            result = GdiDCImage(dst).copy();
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
    while (m_clips > 0)
        RemoveClip();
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
    m_font = font;
    return previous;
}

const QFontMetrics& LQUiPaintDC::Metrics()
{
    const HGDIOBJ handle = m_font ? m_font->GetSafeHandle() : nullptr;
    // The font is converted once per handle: cells of one row share a handle.
    if (!m_metrics || handle != m_fontHandle) {
        LOGFONT lf{};
        if (!m_font || !m_font->GetLogFont(&lf))
            lf.lfHeight = 0;
        m_qfont = LQUiFontFromLogFont(lf);
        m_metrics.emplace(m_qfont);
        m_fontHandle = handle;
    }
    return *m_metrics;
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
    return CSize(fm.horizontalAdvance(QString::fromUtf8(text.GetString(), text.GetLength())), fm.height());
}

void LQUiPaintDC::Fill(const RECT& rect, COLORREF color)
{
    if (m_painter && rect.right > rect.left && rect.bottom > rect.top)
        m_painter->fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                            ToQColor(color));
}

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
    m_painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter->fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::black);
    m_painter->restore();
}

void LQUiPaintDC::DrawText(const CString& text, const RECT& r, UINT format)
{
    if (!m_painter || text.IsEmpty() || r.right <= r.left)
        return;
    const QFontMetrics& fm = Metrics();
    const QRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    QString s = QString::fromUtf8(text.GetString(), text.GetLength());
    if (format & DT_END_ELLIPSIS)
        s = fm.elidedText(s, Qt::ElideRight, rect.width());
    int flags = Qt::TextSingleLine;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    m_painter->setFont(m_qfont);
    m_painter->setPen(ToQColor(m_textColor));
    m_painter->drawText(rect, flags, s);
}

void LQUiPaintDC::ClipTo(const RECT& r)
{
    if (!m_painter)
        return;
    m_painter->save();
    ++m_clips;
    m_painter->setClipRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::IntersectClip);
}

void LQUiPaintDC::RemoveClip()
{
    if (!m_painter || m_clips == 0)
        return;
    m_painter->restore();
    --m_clips;
}
