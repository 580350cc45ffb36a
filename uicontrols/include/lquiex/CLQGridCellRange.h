#pragma once
// A block of grid cells by first and last row and column (inclusive); (-1, -1, -1, -1) is no range.
// Neither construction nor assignment checks or orders the values.

#include <lquiex/CLQCellID.h>
#include <lquiex/lquiex_export.h>

#include <cstdio>

class CLQArchiveElement;

class LQUIEX_EXPORT CLQGridCellRange
{
public:
    CLQGridCellRange() = default;
    CLQGridCellRange(int minRow, int minCol, int maxRow, int maxCol)
        : m_nMinRow(minRow), m_nMinCol(minCol), m_nMaxRow(maxRow), m_nMaxCol(maxCol)
    {
    }

    void Set(int minRow, int minCol, int maxRow, int maxCol);
    int GetMinRow() const { return m_nMinRow; }
    void SetMinRow(int row) { m_nMinRow = row; }
    int GetMinCol() const { return m_nMinCol; }
    void SetMinCol(int col) { m_nMinCol = col; }
    int GetMaxRow() const { return m_nMaxRow; }
    void SetMaxRow(int row) { m_nMaxRow = row; }
    int GetMaxCol() const { return m_nMaxCol; }
    void SetMaxCol(int col) { m_nMaxCol = col; }

    int GetRowSpan() const { return m_nMaxRow - m_nMinRow + 1; }
    int GetColSpan() const { return m_nMaxCol - m_nMinCol + 1; }
    // Row span times column span: 1 for the no-range value.
    int Count() const { return GetRowSpan() * GetColSpan(); }

    // All four >= 0 and each min <= its max.
    int IsValid() const;
    // Bounds inclusive; no validity test first, so the no-range value holds only (-1, -1).
    int InRange(int row, int col) const;
    int InRange(const CLQCellID& cell) const { return InRange(cell.row, cell.col); }
    CLQCellID GetTopLeft() const { return CLQCellID(m_nMinRow, m_nMinCol); }

    // Grows the range to take in the cell.
    CLQGridCellRange& operator+=(const CLQCellID& cell);
    // Larger mins and smaller maxes; blocks that do not overlap give a range that is not valid.
    CLQGridCellRange Intersect(const CLQGridCellRange& other) const;

    int operator==(const CLQGridCellRange& other) const;
    int operator!=(const CLQGridCellRange& other) const { return !(*this == other); }

    // Stream form: the four int32 fields, little-endian, min row first; the version is not used.
    // SaveConfig returns 0 when the stream refused a byte. LoadConfig returns 0 on a short record and
    // then keeps the fields it could not read.
    int SaveConfig(FILE* stream, float version) const;
    int LoadConfig(FILE* stream, float version);
    // Archive form: int attributes "Min Row", "Min Col", "Max Row", "Max Col". Read leaves a field whose
    // attribute is missing as it was. Both return 1, also for a null element.
    int Write(CLQArchiveElement* element) const;
    int Read(CLQArchiveElement* element);

private:
    int m_nMinRow = -1;
    int m_nMinCol = -1;
    int m_nMaxRow = -1;
    int m_nMaxCol = -1;
};
