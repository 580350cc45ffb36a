/*
 * Holds a fixed palette of 40 colours as compile-time constants, with the count taken from the
 * array itself.
 */
#pragma once
// The standard colours of the kit's colour grids, row by row, eight to a row.

#include <win32/Types.h>

#include <iterator>

namespace lqui {

constexpr int kStandardColorColumns = 8;

// The position sets the cell: index 10 is row 1, column 2, counted from 0, as 10 / 8 = 1 and 10 %
// 8 = 2. A colour put in between shifts all later cells, and the last row is full only with a
// multiple of eight.
constexpr COLORREF kStandardColors[] = {
    RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
    RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
    RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
    RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
    RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
    RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
    RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
};
constexpr int kStandardColorCount = static_cast<int>(std::size(kStandardColors));

} // namespace lqui
