/*
 * Measures and draws DC text with Qt fonts. The setters and getters at the start work on fields of
 * the DcObject, which DrawTextA later reads for its colours and background mode. Measuring and
 * drawing share one cached font and its metrics, so extents and painted text agree. DrawTextA
 * prepares the string, splits it into lines, then either reports the size or paints line by line.
 */
#include <gdi/Text.h>

#include "GdiInternal.h"

#include <gdi/GdiplusFont.h>
#include <gdi/Painting.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

DcObject* dcOf(HDC dc) { return GdiFindObjectAs<DcObject>(dc); }

// Fonts need the GUI application; without one, text calls fail instead of aborting.
DcObject* textDcOf(HDC dc) { return qGuiApp ? dcOf(dc) : nullptr; }

// Stores the value in the chosen DcObject field and returns the old one, or the failure value for
// an unknown DC. It needs no GUI application, as no font is touched.
template <class T> T exchange(HDC dc, T DcObject::*field, T value, T failure)
{
    DcObject* d = dcOf(dc);
    return d ? std::exchange(d->*field, value) : failure;
}

template <class T> T read(HDC dc, T DcObject::*field, T failure)
{
    DcObject* d = dcOf(dc);
    return d ? d->*field : failure;
}

// Font and metrics of the last font asked for: handles are never reused, so the handle is a safe key,
// and painting draws many texts in one font.
struct FontInfo
{
    HGDIOBJ handle = nullptr;
    LOGFONTA log{};
    QFont font;
    std::optional<QFontMetrics> metrics;
};

// Returns a reference to the single cache entry. A later call for another font overwrites that
// entry, so finish with the reference first.
const FontInfo& fontInfo(HDC dc)
{
    static FontInfo cache;
    static bool filled = false;
    DcObject* d = dcOf(dc);
    HGDIOBJ handle = d ? d->m_selected[OBJ_FONT] : nullptr;
    LOGFONTA lf = GdiMessageLogFont();
    // A font that cannot be read in full is treated as no font: the handle is cleared and the
    // message font takes its place, undoing a partly written lf.
    if (handle && GetObjectA(handle, sizeof(lf), &lf) != sizeof(lf)) {
        handle = nullptr;
        lf = GdiMessageLogFont();
    }
    // The LOGFONT is compared as well as the handle, so a change in the description also rebuilds
    // the font.
    if (!filled || cache.handle != handle || std::memcmp(&cache.log, &lf, sizeof(lf)) != 0) {
        cache.handle = handle;
        cache.log = lf;
        cache.font = GdiQFont(lf);
        cache.metrics.emplace(cache.font);
        filled = true;
    }
    return cache;
}

QString textOf(LPCSTR text, int count)
{
    if (!text)
        return {};
    // A negative count means the text ends at its NUL. Otherwise count is in UTF-8 bytes, not
    // characters.
    const qsizetype n = count < 0 ? static_cast<qsizetype>(std::strlen(text)) : count;
    return QString::fromUtf8(text, n);
}

// Takes the & marks out: "&&" is one &, a single & marks the next character (not drawn underlined here).
QString withoutPrefixes(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Skips the mark and lets the next character through unchecked, so "A&&B" gives "A&B" and
        // "&File" gives "File". A lone & at the end is dropped.
        if (s[i] == u'&' && i + 1 < s.size())
            ++i;
        else if (s[i] == u'&')
            continue;
        out += s[i];
    }
    return out;
}

// Breaks at spaces, adding words while they fit. Each word carries its trailing spaces, and an
// empty line yields one empty entry, so blank lines keep their height.
QStringList wrapLine(const QString& line, const QFontMetrics& fm, int width)
{
    QStringList out;
    QString current;
    qsizetype i = 0;
    while (i < line.size()) {
        qsizetype j = i;
        while (j < line.size() && line[j] != u' ')
            ++j;
        while (j < line.size() && line[j] == u' ')
            ++j;
        const QString word = line.mid(i, j - i);
        // Trimmed for measuring, so a space at the end does not force a break. The empty check
        // lets a word wider than the box stand alone on its line rather than push out an empty
        // one.
        if (!current.isEmpty() && fm.horizontalAdvance((current + word).trimmed()) > width) {
            out << current;
            current = word;
        } else {
            current += word;
        }
        i = j;
    }
    out << current;
    // Trailing spaces would otherwise count in the width and shift centred or right-aligned lines.
    for (QString& l : out)
        while (l.endsWith(u' '))
            l.chop(1);
    return out;
}

// The longest start of the line that fits with "..." after it (found by halving: each try shapes text).
QString withEllipsis(const QString& line, const QFontMetrics& fm, int width)
{
    const QString dots = QStringLiteral("...");
    // The full length is taken as too long without a test, because the caller has measured it.
    // Zero is taken as fitting, so a very narrow box still gets the dots. If 5 of 8 characters
    // fit, the tries are 4, 6 and 5.
    qsizetype fits = 0, tooLong = line.size();
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        if (fm.horizontalAdvance(line.left(mid) + dots) <= width)
            fits = mid;
        else
            tooLong = mid;
    }
    return line.left(fits) + dots;
}

} // namespace

const LOGFONTA& GdiMessageLogFont()
{
    static const LOGFONTA lf = [] {
        LOGFONTA f{};
        f.lfHeight = -11;
        f.lfWeight = FW_NORMAL;
        f.lfCharSet = DEFAULT_CHARSET;
        // The struct starts zeroed and the last byte is left alone, so the name stays terminated.
        std::strncpy(f.lfFaceName, "Tahoma", LF_FACESIZE - 1);
        return f;
    }();
    return lf;
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    return exchange(dc, &DcObject::m_textColor, color, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return read(dc, &DcObject::m_textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return exchange(dc, &DcObject::m_bkColor, color, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return read(dc, &DcObject::m_bkColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return exchange(dc, &DcObject::m_bkMode, mode, 0);
}

int GetBkMode(HDC dc) { return read(dc, &DcObject::m_bkMode, 0); }

QFont GdiQFont(const LOGFONTA& lf)
{
    // The name may fill the whole array without a NUL, so the length is bounded.
    const std::size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    QFont font(Gdiplus::FontFamily::ResolveName(QString::fromUtf8(lf.lfFaceName, static_cast<qsizetype>(n))));
    const long height = std::labs(static_cast<long>(lf.lfHeight));
    // The sign of the height is ignored: -11 and 11 both give 11 pixels. Zero becomes 13, as Qt
    // needs a positive size, and large values stop at 1000.
    font.setPixelSize(height > 0 ? static_cast<int>(std::min(height, 1000L)) : 13);
    // Weights collapse to two: 600 and above is bold, the rest normal.
    font.setBold(lf.lfWeight >= 600);
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont GdiDCFont(HDC dc) { return fontInfo(dc).font; }

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, LPSIZE size)
{
    // The application check has to come before fontInfo, which builds a QFont.
    if (!textDcOf(dc) || !size)
        return FALSE;
    const QFontMetrics& fm = *fontInfo(dc).metrics;
    size->cx = fm.horizontalAdvance(textOf(text, count));
    size->cy = fm.height();
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm)
{
    if (!textDcOf(dc) || !tm)
        return FALSE;
    const FontInfo& info = fontInfo(dc);
    const QFontMetrics& fm = *info.metrics;
    *tm = TEXTMETRICA{};
    tm->tmHeight = fm.height();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    // The part of the line height beyond the font size: a height of 14 at 11 pixels gives 3.
    tm->tmInternalLeading = std::max(0, fm.height() - info.font.pixelSize());
    tm->tmExternalLeading = std::max(0, fm.leading());
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = info.log.lfWeight ? info.log.lfWeight : FW_NORMAL;
    tm->tmOverhang = 0;
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0x7E;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmItalic = info.log.lfItalic;
    tm->tmUnderlined = info.log.lfUnderline;
    tm->tmStruckOut = info.log.lfStrikeOut;
    tm->tmCharSet = info.log.lfCharSet;
    return TRUE;
}

int DrawTextA(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format)
{
    DcObject* d = textDcOf(dc);
    if (!d || !rect || !text)
        return 0;
    const FontInfo& info = fontInfo(dc);
    const QFontMetrics& fm = *info.metrics;
    const int esc = info.log.lfEscapement;
    // The escapement is in tenths of a degree, so these are quarter turns. They get a layout of
    // their own; other angles are laid out as if upright and then rotated.
    const bool quarter = esc == 900 || esc == -900;

    QString s = textOf(text, count);
    // Each tab becomes eight spaces, not a move to the next tab stop.
    if (format & DT_EXPANDTABS)
        s.replace(u'\t', QString(8, u' '));
    if (!(format & DT_NOPREFIX))
        s = withoutPrefixes(s);
    // With this gone, a CR LF pair breaks the line once, at the LF.
    s.remove(u'\r');

    // Layout box: the rectangle, or for text turned a quarter the rectangle with its sides exchanged.
    const int boxW = quarter ? rect->bottom - rect->top : rect->right - rect->left;
    const int boxH = quarter ? rect->right - rect->left : rect->bottom - rect->top;

    QStringList lines;
    if (format & DT_SINGLELINE) {
        lines << QString(s).replace(u'\n', u' ');
    } else {
        for (const QString& line : s.split(u'\n')) {
            if (format & DT_WORDBREAK)
                lines << wrapLine(line, fm, boxW);
            else
                lines << line;
        }
    }
    const int lineH = fm.height();
    const int textH = lineH * static_cast<int>(lines.size());

    // Measuring returns before the image is fetched, so it paints nothing. Left and top stay
    // fixed, and for a quarter turn the stacked lines extend to the right instead of down.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        if (quarter) {
            rect->right = rect->left + textH;
            rect->bottom = rect->top + widest;
        } else {
            rect->right = rect->left + widest;
            rect->bottom = rect->top + textH;
        }
        return textH;
    }

    QImage target = GdiDCImage(dc);
    if (target.isNull())
        return 0;
    // Widths first: text that fits needs no clipping, and each line is measured once.
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(lines.size()));
    bool fits = textH <= boxH;
    for (QString& line : lines) {
        int w = fm.horizontalAdvance(line);
        // Applies to each line that is too wide, not just the last. The new width is measured
        // again because alignment and the clipping test use it.
        if ((format & DT_END_ELLIPSIS) && w > boxW) {
            line = withEllipsis(line, fm, boxW);
            w = fm.horizontalAdvance(line);
        }
        fits = fits && w <= boxW;
        widths.push_back(w);
    }

    QPainter p(&target);
    p.translate(d->m_viewportOrg.x, d->m_viewportOrg.y);
    // The clip is set before the rotation below, so it is the caller's upright rectangle.
    if (!(format & DT_NOCLIP) && !fits)
        p.setClipRect(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    // Text turned by 900 starts at the bottom left and runs upwards; by -900 it starts at the top
    // right and runs down. Qt turns clockwise for positive angles, hence the opposite signs.
    if (esc == 900) {
        p.translate(rect->left, rect->bottom);
        p.rotate(-90);
    } else if (esc == -900) {
        p.translate(rect->right, rect->top);
        p.rotate(90);
    } else {
        p.translate(rect->left, rect->top);
        if (esc != 0)
            p.rotate(-esc / 10.0);
    }
    p.setFont(info.font);
    const COLORREF fg = d->m_textColor, bk = d->m_bkColor;
    p.setPen(QColor(GetRValue(fg), GetGValue(fg), GetBValue(fg)));

    int y = 0;
    // Vertical alignment is limited to single-line text, and DT_BOTTOM wins if both flags are set.
    if (format & DT_SINGLELINE) {
        if (format & DT_BOTTOM)
            y = boxH - lineH;
        else if (format & DT_VCENTER)
            y = (boxH - lineH) / 2;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int w = widths[static_cast<std::size_t>(i)];
        int x = 0;
        // When the line is wider than the box, x is negative and the text overhangs both sides
        // equally.
        if (format & DT_CENTER)
            x = (boxW - w) / 2;
        else if (format & DT_RIGHT)
            x = boxW - w;
        if (d->m_bkMode == OPAQUE)
            p.fillRect(QRect(x, y, w, lineH), QColor(GetRValue(bk), GetGValue(bk), GetBValue(bk)));
        // Here y is the top of the line, while drawText wants the baseline, so the ascent is
        // added.
        p.drawText(x, y + fm.ascent(), lines[i]);
        y += lineH;
    }
    return textH;
}
