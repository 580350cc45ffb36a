/*
 * Moves pictures between CLQImage and Qt. LQF_GetQImageFormat decides whether Qt can read the
 * pixels as they lie; the view and drawing functions work only in that case, while
 * LQF_ImageToQImage also converts 16-bit colour. LQF_QImageToImage goes the other way and first
 * converts Qt formats that have no direct counterpart. Failure shows as a null QImage or a 0
 * result.
 */
#include <lqdata/LQImageQt.h>

#include <lqdata/CLQImage.h>

#include <QPainter>

#include <cstring>

namespace {

// Single colour planes, 500 to 507 and 550 to 557, count as gray because each holds one sample per
// pixel.
bool isGrayModel(int m) { return (m >= 1 && m <= 12) || (m >= 500 && m <= 507) || (m >= 550 && m <= 557); }

// Stops at 256 colours, all that an 8-bit index can reach. qRgb makes each colour opaque, so the
// fourth byte of a palette entry is ignored.
void setColorTable(QImage& q, const CLQPalette& palette)
{
    QList<QRgb> table;
    const int n = std::min(palette.GetPaletteNum(), 256);
    table.reserve(n);
    for (int i = 0; i < n; ++i) {
        const LQ_BGRA8* e = palette.GetPaletteItem(i);
        table.append(qRgb(e->r, e->g, e->b));
    }
    q.setColorTable(table);
}

} // namespace

QImage::Format LQF_GetQImageFormat(const CLQImage& image)
{
    const int m = image.GetColorModel();
    switch (image.GetDataFormat()) {
    case LQIDF_GRAY8:
        // An index image without a palette has no colours to show and is refused. Model 58 is not
        // in this range because its indices do not fit Format_Indexed8.
        if (m >= 50 && m <= 57)
            return image.GetPalette().GetPaletteNum() > 0 ? QImage::Format_Indexed8 : QImage::Format_Invalid;
        return isGrayModel(m) ? QImage::Format_Grayscale8 : QImage::Format_Invalid;
    case LQIDF_GRAY16:
        // Qt keeps 16-bit gray in native order, which is little-endian here like the buffer.
        return isGrayModel(m) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? QImage::Format_Grayscale16
                                                                 : QImage::Format_Invalid;
    case LQIDF_BGR24:
        return m >= 100 && m <= 106 ? QImage::Format_BGR888 : QImage::Format_Invalid;
    case LQIDF_BGRA32:
        // ARGB32 is one native word 0xAARRGGBB: bytes B, G, R, A on a little-endian machine.
        return m >= 150 && m <= 155 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? QImage::Format_ARGB32
                                                                       : QImage::Format_Invalid;
    default:
        return QImage::Format_Invalid;
    }
}

// The QImage is laid over the image's own block without taking ownership, so the image must
// outlive it and keep that block in place. Rows appear in storage order, which is upside down;
// LQF_DrawImage corrects this.
QImage LQF_GetQImageView(const CLQImage& image)
{
    const QImage::Format f = LQF_GetQImageFormat(image);
    if (f == QImage::Format_Invalid || !image.GetData())
        return QImage();
    QImage view(image.GetData(), image.Width(), image.Height(), image.GetStride(), f);
    if (f == QImage::Format_Indexed8)
        setColorTable(view, image.GetPalette());
    return view;
}

int LQF_DrawImage(QPainter& painter, const QRectF& target, const CLQImage& image)
{
    const QImage view = LQF_GetQImageView(image);
    if (view.isNull())
        return 0;
    painter.save();
    // The block holds the last row first: flip the target instead of the pixels.
    painter.translate(target.left(), target.bottom());
    // The flip must come after the translation, so that it turns about the bottom edge. With a
    // target top of 10 and height of 100, view row 0 lands at y = 110 and the far edge at y = 10.
    painter.scale(1.0, -1.0);
    painter.drawImage(QRectF(0, 0, target.width(), target.height()), view);
    painter.restore();
    return 1;
}

// Returns a deep copy that does not depend on the image afterwards. Rows are fetched with GetLine
// instead of in storage order, so the result needs no flip when drawn.
QImage LQF_ImageToQImage(const CLQImage& image)
{
    if (!image.GetData())
        return QImage();
    const int w = image.Width(), h = image.Height();
    const QImage::Format f = LQF_GetQImageFormat(image);
    if (f != QImage::Format_Invalid) {
        QImage out(w, h, f);
        if (out.isNull())
            return out;
        // Pixel bytes only, without padding: the row strides of the two sides need not agree, so
        // the block cannot be copied in one piece.
        const std::size_t bytes = static_cast<std::size_t>(w) * image.GetByteCount();
        for (int y = 0; y < h; ++y)
            std::memcpy(out.scanLine(y), image.GetLine(y), bytes);
        if (f == QImage::Format_Indexed8)
            setColorTable(out, image.GetPalette());
        return out;
    }
    const int m = image.GetColorModel();
    const bool rgb16 = m >= 107 && m <= 110, rgba16 = m >= 156 && m <= 159;
    if (!rgb16 && !rgba16)
        return QImage();
    // 16-bit channels are B, G, R (A) little-endian words; QImage wants R, G, B, A.
    QImage out(w, h, rgba16 ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
    if (out.isNull())
        return out;
    const int channels = rgba16 ? 4 : 3;
    for (int y = 0; y < h; ++y) {
        const BYTE* s = image.GetLine(y);
        auto* d = reinterpret_cast<quint16*>(out.scanLine(y));
        // The source moves on by 6 or 8 bytes a pixel, the target by four words, since RGBX64
        // keeps a fourth word too.
        for (int x = 0; x < w; ++x, s += channels * 2, d += 4) {
            auto word = [s](int i) { return static_cast<quint16>(s[2 * i] | (s[2 * i + 1] << 8)); };
            d[0] = word(2);
            d[1] = word(1);
            d[2] = word(0);
            // RGBX64 expects its unused fourth word to be fully opaque.
            d[3] = rgba16 ? word(3) : 0xFFFF;
        }
    }
    return out;
}

int LQF_QImageToImage(const QImage& source, CLQImage& image)
{
    if (source.isNull())
        return 0;
    QImage src = source;
    int model = 0;
    switch (src.format()) {
    case QImage::Format_Grayscale8:
        model = LQCM_GRAY8;
        break;
    case QImage::Format_Indexed8:
        model = LQCM_INDEX8;
        break;
    case QImage::Format_Grayscale16:
        model = LQCM_GRAY16;
        break;
    case QImage::Format_ARGB32:
        model = LQCM_RGBA8;
        break;
    case QImage::Format_BGR888:
        model = LQCM_RGB8;
        break;
    default:
        // Gray is tested first so that shallow gray pictures stay at one byte a pixel; the others
        // become 32-bit with alpha or 24-bit without.
        if (src.isGrayscale() && src.depth() <= 8) {
            src = src.convertToFormat(QImage::Format_Grayscale8);
            model = LQCM_GRAY8;
        } else if (src.hasAlphaChannel()) {
            src = src.convertToFormat(QImage::Format_ARGB32);
            model = LQCM_RGBA8;
        } else {
            src = src.convertToFormat(QImage::Format_BGR888);
            model = LQCM_RGB8;
        }
        break;
    }
    // Only these two models are stored as native words; the others are plain byte sequences and
    // work in either byte order.
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN && (model == LQCM_GRAY16 || model == LQCM_RGBA8))
        return 0;
    if (!image.Create(model, src.width(), src.height(), 0))
        return 0;
    const std::size_t bytes = static_cast<std::size_t>(src.width()) * image.GetByteCount();
    for (int y = 0; y < src.height(); ++y) {
        BYTE* row = image.GetLine(y);
        std::memcpy(row, src.constScanLine(y), bytes);
        // Clears the padding after the pixels. A 5-pixel RGB row takes 15 bytes, so a stride of 16
        // leaves one byte to zero.
        std::memset(row + bytes, 0, static_cast<std::size_t>(image.GetStride()) - bytes);
    }
    if (model == LQCM_INDEX8) {
        const QList<QRgb> table = src.colorTable();
        CLQPalette& palette = image.GetPalette();
        palette.Create(static_cast<int>(table.size()));
        for (int i = 0; i < table.size(); ++i) {
            // Entries are stored blue first with a fourth byte of 0, so any transparency in the Qt
            // colour table is dropped.
            const LQ_BGRA8 e{static_cast<BYTE>(qBlue(table[i])), static_cast<BYTE>(qGreen(table[i])),
                             static_cast<BYTE>(qRed(table[i])), 0};
            palette.SetPaletteItem(i, &e);
        }
    }
    return 1;
}
