/*
 * Holds a bitmap as a QImage and draws the whole of it, or a part, into a device context. The
 * LoadImageA overloads go through SetImage and then set m_ready, without which the sizes read 0
 * and Blit draws nothing. The drawing methods only work out rectangles and leave the drawing to
 * Blit, which returns 1 on success and 0 otherwise. Parts are picked either from a strip of
 * fixed-size parts, counted from 0, or from the grid set by SplitBitmap, counted from 1.
 */
#include <lquiex/CLQSplitBitmap.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>

#include <gdi/BitmapFile.h>
#include <gdi/Painting.h>

#include <QFile>
#include <QPainter>

#include <algorithm>

CLQSplitBitmap::CLQSplitBitmap(const CLQSplitBitmap& other) { *this = other; }

CLQSplitBitmap& CLQSplitBitmap::operator=(const CLQSplitBitmap& other)
{
    if (this == &other)
        return *this;
    m_partWidth = other.m_partWidth;
    m_partHeight = other.m_partHeight;
    m_partCount = other.m_partCount;
    m_bitmap = other.m_bitmap;
    // copy() duplicates the pixels at once, so the two objects share no image data.
    m_image = other.m_image.copy();
    m_columns = other.m_columns;
    m_rows = other.m_rows;
    m_ready = other.m_ready;
    return *this;
}

CLQSplitBitmap::~CLQSplitBitmap() = default;

void CLQSplitBitmap::SetImage(const QImage& image)
{
    m_image = image;
    m_bitmap = BITMAP{};
    m_bitmap.bmWidth = image.width();
    m_bitmap.bmHeight = image.height();
    m_bitmap.bmWidthBytes = image.width() * 4;
    m_bitmap.bmPlanes = 1;
    m_bitmap.bmBitsPixel = 32;
}

int CLQSplitBitmap::LoadImageA(const CString& path)
{
    // Cleared first, so a failed load from a path leaves the object not ready, even if an earlier
    // image was loaded.
    m_ready = FALSE;
    if (path.GetLength() < 4 || path.Right(4).CompareNoCase(".BMP") != 0)
        return 0;
    QFile file(QString::fromUtf8(path.GetString()));
    // Bounded by the largest bitmap the GDI layer makes, before anything is read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(GDI_MAX_BITMAP_BYTES) + (1 << 20))
        return 0;
    const QByteArray bytes = file.readAll();
    const QImage image = DecodeBitmapBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (image.isNull())
        return 0;
    SetImage(image);
    m_ready = TRUE;
    return 1;
}

int CLQSplitBitmap::LoadImageA(UINT id)
{
    CBitmap bitmap;
    bitmap.LoadBitmap(id);
    SetImage(ImageFromBitmap(bitmap));
    m_ready = TRUE;
    return 1;
}

int CLQSplitBitmap::LoadImageA(HBITMAP bitmap)
{
    if (!bitmap)
        return 0;
    // Unlike a failed load from a path, a failure here keeps the earlier image and its ready
    // state.
    const QImage image = ImageFromBitmap(bitmap);
    if (image.isNull())
        return 0;
    SetImage(image);
    m_ready = TRUE;
    return 1;
}

void CLQSplitBitmap::SplitBitmap(int columns, int rows)
{
    // At least 1, because the grid overload of DrawPartOfBitmap divides by both.
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
}

int CLQSplitBitmap::GetBMPWidth() const { return m_ready ? m_bitmap.bmWidth : 0; }
int CLQSplitBitmap::GetBMPHeight() const { return m_ready ? m_bitmap.bmHeight : 0; }

int CLQSplitBitmap::Blit(CDC* dc, const QRect& dest, const QRect& source) const
{
    if (!m_ready || !dc)
        return 0;
    QImage target = GdiDCImage(dc->GetSafeHdc());
    if (target.isNull())
        return 0;
    QPainter painter(&target);
    painter.drawImage(dest, m_image, source);
    return 1;
}

int CLQSplitBitmap::DrawEntireBitmap(CDC* dc, int x, int y)
{
    return Blit(dc, QRect(x, y, m_image.width(), m_image.height()), m_image.rect());
}

int CLQSplitBitmap::DrawPartOfBitmap(CDC* dc, int x, int y, int index)
{
    return DrawPartOfBitmap(dc, x, y, m_partWidth, m_partHeight, index);
}

int CLQSplitBitmap::DrawPartOfBitmap(CDC* dc, int x, int y, int width, int height, int index)
{
    if (index < 0)
        return 0;
    return Blit(dc, QRect(x, y, width, height), QRect(m_partWidth * index, 0, m_partWidth, m_partHeight));
}

int CLQSplitBitmap::DrawPartOfBitmap(CDC* dc, int x, int y, int column, int row)
{
    if (column < 1 || column > m_columns || row < 1 || row > m_rows)
        return 0;
    // Division rounds down: a 100 by 40 image in 3 columns and 2 rows has cells of 33 by 20,
    // column 2 of row 2 starts at (33, 20), and the last pixel column belongs to no cell.
    const int w = m_image.width() / m_columns, h = m_image.height() / m_rows;
    return Blit(dc, QRect(x, y, w, h), QRect((column - 1) * w, (row - 1) * h, w, h));
}

int CLQSplitBitmap::DrawCustomBMP(CDC* dc, int x, int y, long width, long height, long srcX, long srcY)
{
    return Blit(dc, QRect(x, y, int(width), int(height)),
                QRect(int(srcX), int(srcY), int(width), int(height)));
}
