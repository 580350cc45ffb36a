#pragma once
// A bitmap cut into equal parts (a strip or a grid of small images) that draws one part or the whole.
// It keeps its own copy of the pixels; copies are deep.

#include <lquiex/lquiex_export.h>

#include <gdi/Bitmap.h>

#include <mfc/CString.h>

#include <QImage>

class CDC;

class LQUIEX_EXPORT CLQSplitBitmap
{
public:
    CLQSplitBitmap() = default;
    CLQSplitBitmap(const CLQSplitBitmap& other);
    CLQSplitBitmap& operator=(const CLQSplitBitmap& other);
    virtual ~CLQSplitBitmap();

    // A bitmap file; only a name ending in ".BMP" (any case) is tried. A damaged or cut file fails.
    // 1 loaded, 0 failed (the ready flag is then cleared).
    int LoadImageA(const CString& path);
    // The bitmap resource (the resource search's module); always 1, an id that does not exist leaves
    // an empty copy.
    int LoadImageA(UINT id);
    // A copy of the bitmap; 0 for a null handle.
    int LoadImageA(HBITMAP bitmap);
    // Grid cells for the column/row drawing; values below 1 count as 1.
    void SplitBitmap(int columns, int rows);
    BOOL IsImageReady() const { return m_ready; }
    // 0 when not ready.
    int GetBMPWidth() const;
    int GetBMPHeight() const;

    // Each draws into a memory DC (or a window's DC) at (x, y): 1 drawn, 0 not ready or nothing to draw.
    int DrawEntireBitmap(CDC* dc, int x, int y);
    // Part `index` of the strip of part-size parts; -1 draws nothing.
    int DrawPartOfBitmap(CDC* dc, int x, int y, int index);
    // The same part stretched to width x height.
    int DrawPartOfBitmap(CDC* dc, int x, int y, int width, int height, int index);
    // Cell (column, row) of the grid, counted from 1.
    int DrawPartOfBitmap(CDC* dc, int x, int y, int column, int row);
    int DrawCustomBMP(CDC* dc, int x, int y, long width, long height, long srcX, long srcY);

    const QImage& GetImage() const { return m_image; }

protected:
    // Copies the source rectangle to the destination rectangle of the DC, stretched when they differ.
    int Blit(CDC* dc, const QRect& dest, const QRect& source) const;
    void SetImage(const QImage& image);

    int m_partWidth = 0;
    int m_partHeight = 0;
    int m_partCount = 0;
    BITMAP m_bitmap{};
    QImage m_image;
    int m_columns = 1;
    int m_rows = 1;
    BOOL m_ready = FALSE;
};
