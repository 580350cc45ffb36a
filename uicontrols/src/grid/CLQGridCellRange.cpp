/*
 * Keeps a block of grid cells as four inclusive bounds and tests, grows, intersects, compares and
 * stores it. Nothing checks the bounds when they are set, so IsValid is what tells a usable block
 * from an empty or unset one. The binary and the archive forms both go in the order minimum row,
 * minimum column, maximum row, maximum column.
 */
#include <lquiex/CLQGridCellRange.h>

#include "GridStream.h"

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>
#include <cstdint>

void CLQGridCellRange::Set(int minRow, int minCol, int maxRow, int maxCol)
{
    m_nMinRow = minRow;
    m_nMinCol = minCol;
    m_nMaxRow = maxRow;
    m_nMaxCol = maxCol;
}

int CLQGridCellRange::IsValid() const
{
    return m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= 0 && m_nMaxCol >= 0 && m_nMinRow <= m_nMaxRow &&
           m_nMinCol <= m_nMaxCol;
}

int CLQGridCellRange::InRange(int row, int col) const
{
    return row >= m_nMinRow && row <= m_nMaxRow && col >= m_nMinCol && col <= m_nMaxCol;
}

// Stretches the block just enough to take in the cell: rows 2 to 4 plus row 6 give 2 to 6. A
// minimum of -1 stays -1, so the range should hold a real block beforehand.
CLQGridCellRange& CLQGridCellRange::operator+=(const CLQCellID& cell)
{
    m_nMinRow = std::min(m_nMinRow, cell.row);
    m_nMinCol = std::min(m_nMinCol, cell.col);
    m_nMaxRow = std::max(m_nMaxRow, cell.row);
    m_nMaxCol = std::max(m_nMaxCol, cell.col);
    return *this;
}

// Blocks that do not meet give a minimum above a maximum, which IsValid rejects: rows 0 to 3 with
// 5 to 8 give 5 to 3.
CLQGridCellRange CLQGridCellRange::Intersect(const CLQGridCellRange& other) const
{
    return CLQGridCellRange(std::max(m_nMinRow, other.m_nMinRow), std::max(m_nMinCol, other.m_nMinCol),
                            std::min(m_nMaxRow, other.m_nMaxRow), std::min(m_nMaxCol, other.m_nMaxCol));
}

int CLQGridCellRange::operator==(const CLQGridCellRange& other) const
{
    return m_nMinRow == other.m_nMinRow && m_nMinCol == other.m_nMinCol && m_nMaxRow == other.m_nMaxRow &&
           m_nMaxCol == other.m_nMaxCol;
}

int CLQGridCellRange::SaveConfig(FILE* stream, float) const
{
    return lqgrid::WriteInt32(stream, m_nMinRow) && lqgrid::WriteInt32(stream, m_nMinCol) &&
           lqgrid::WriteInt32(stream, m_nMaxRow) && lqgrid::WriteInt32(stream, m_nMaxCol);
}

int CLQGridCellRange::LoadConfig(FILE* stream, float)
{
    for (int* field : {&m_nMinRow, &m_nMinCol, &m_nMaxRow, &m_nMaxCol}) {
        std::int32_t value = 0;
        // Fields read before a failure keep their new values, so after a 0 the range may be a mix
        // of old and new.
        if (!lqgrid::ReadInt32(stream, value))
            return 0;
        *field = value;
    }
    return 1;
}

namespace {

// These names are paired by position with the arrays in Write and Read; all three must keep the
// same order.
constexpr const char* kKeys[] = {"Min Row", "Min Col", "Max Row", "Max Col"};

} // namespace

int CLQGridCellRange::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 1;
    const int values[] = {m_nMinRow, m_nMinCol, m_nMaxRow, m_nMaxCol};
    for (int i = 0; i < 4; ++i)
        element->AddAttribute(CLQDataCell(values[i]), kKeys[i]);
    return 1;
}

int CLQGridCellRange::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    int* fields[] = {&m_nMinRow, &m_nMinCol, &m_nMaxRow, &m_nMaxCol};
    for (int i = 0; i < 4; ++i)
        lqgrid::ReadAttribute(element, kKeys[i], *fields[i]);
    return 1;
}
