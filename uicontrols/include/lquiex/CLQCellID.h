#pragma once
// The place of one grid cell: zero-based row and column, -1 meaning no cell.

#include <lquiex/lquiex_export.h>

#include <win32/Types.h>

class LQUIEX_EXPORT CLQCellID
{
public:
    CLQCellID() = default;
    CLQCellID(int row, int col) : row(row), col(col) {}

    int IsValid() const { return row >= 0 && col >= 0; }
    int operator==(const CLQCellID& other) const { return row == other.row && col == other.col; }
    int operator!=(const CLQCellID& other) const { return !(*this == other); }

    int row = -1;
    int col = -1;
};
static_assert(sizeof(CLQCellID) == 8);
