/*
 * Sorts the grid's free rows by the cells of one column. The SortItems overloads and SortTextItems
 * choose a comparison and end in one method, which records column and direction, clears selection
 * and focus, and hands the rows to SortRows. That is an in-place quicksort that passes cell
 * pointers to the comparison as LPARAM and moves whole rows through SwapRows. Fixed rows stay
 * where they are.
 */
#include <lquiex/CLQGridCtrl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

const CLQGridCellBase* cellOf(LPARAM p) { return reinterpret_cast<const CLQGridCellBase*>(p); }

// Compares instead of subtracting, since the difference of two large numbers could overflow.
template <class T> int sign(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

// Compares byte by byte, so "10" comes before "9" and capitals before small letters. A missing
// cell counts as equal to any other.
int CLQGridCtrl::pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    const CLQGridCellBase* a = cellOf(lParam1);
    const CLQGridCellBase* b = cellOf(lParam2);
    if (!a || !b)
        return 0;
    return std::strcmp(a->GetText(), b->GetText());
}

// Only the leading number counts: "12 kg" is 12, and text without a number is 0.
int CLQGridCtrl::pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    const CLQGridCellBase* a = cellOf(lParam1);
    const CLQGridCellBase* b = cellOf(lParam2);
    if (!a || !b)
        return 0;
    // strtoll saturates where a longer number would overflow.
    return sign(std::strtoll(a->GetText(), nullptr, 10), std::strtoll(b->GetText(), nullptr, 10));
}

// Reads fractions and exponents, so "1e3" equals "1000"; text without a number is 0.
int CLQGridCtrl::pfnCellDoubleCompare(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    const CLQGridCellBase* a = cellOf(lParam1);
    const CLQGridCellBase* b = cellOf(lParam2);
    if (!a || !b)
        return 0;
    const double x = std::strtod(a->GetText(), nullptr);
    const double y = std::strtod(b->GetText(), nullptr);
    return x < y ? -1 : (x == y ? 0 : 1);
}

BOOL CLQGridCtrl::SortTextItems(int nCol, BOOL bAscending, LPARAM data)
{
    return SortItems(pfnCellTextCompare, nCol, bAscending, data);
}

BOOL CLQGridCtrl::SortItems(int nCol, BOOL bAscending, LPARAM data)
{
    return SortItems(m_pfnCompare ? m_pfnCompare : pfnCellTextCompare, nCol, bAscending, data);
}

BOOL CLQGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM data)
{
    SetSortColumn(nCol);
    m_bAscending = bAscending;
    // The selection map is keyed by position and would point at other rows after the sort, so it
    // is emptied before any row moves. This happens even if the checks below then refuse to sort.
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    if (!pfnCompare || m_bVirtualMode || nCol < 0 || nCol >= m_nCols)
        return FALSE;
    const BOOL sorted = SortRows(pfnCompare, nCol, bAscending, data, m_nFixedRows, m_nRows - 1);
    if (sorted)
        Refresh();
    return sorted;
}

BOOL CLQGridCtrl::SortRows(PFNLVCOMPARE compare, int nCol, BOOL ascending, LPARAM data, int low, int high)
{
    // Fewer than two rows need no sorting; the FALSE also spares SortItems the refresh.
    if (high <= low)
        return FALSE;
    const auto cell = [&](int row) { return reinterpret_cast<LPARAM>(GetCell(row, nCol)); };
    // Whether the row's cell goes before (after) the pivot in the sort direction.
    const auto before = [&](int row, LPARAM pivot) {
        const int c = compare(cell(row), pivot, data);
        return ascending ? c < 0 : c > 0;
    };
    const auto after = [&](int row, LPARAM pivot) {
        const int c = compare(cell(row), pivot, data);
        return ascending ? c > 0 : c < 0;
    };
    // The smaller part is sorted by recursion and the larger by the loop, so the depth stays
    // logarithmic whatever the data.
    while (low < high) {
        // The pivot is the cell's address, not its row number. It stays good while rows are
        // swapped, because SwapRows moves rows and leaves the cell objects in place.
        const LPARAM pivot = cell((low + high) / 2);
        int lo = low;
        int hi = high;
        while (lo <= hi) {
            while (lo < high && before(lo, pivot))
                ++lo;
            while (hi > low && after(hi, pivot))
                --hi;
            if (lo <= hi) {
                // Equal cells are not swapped, but both indices still move on, or the loop would
                // never end on them. Rows with equal cells may nevertheless change their order.
                if (compare(cell(lo), cell(hi), data) != 0)
                    SwapRows(lo, hi);
                ++lo;
                --hi;
            }
        }
        // For rows 1 to 9 with lo at 3 and hi at 2, rows 1 to 2 go to the recursion and the loop
        // carries on with 3 to 9.
        if (hi - low < high - lo) {
            if (hi > low)
                SortRows(compare, nCol, ascending, data, low, hi);
            low = lo;
        } else {
            if (lo < high)
                SortRows(compare, nCol, ascending, data, lo, high);
            high = hi;
        }
    }
    return TRUE;
}

void CLQGridCtrl::SwapRows(int a, int b)
{
    std::swap(m_RowData[static_cast<std::size_t>(a)], m_RowData[static_cast<std::size_t>(b)]);
    std::swap(m_arRowHeights[static_cast<std::size_t>(a)], m_arRowHeights[static_cast<std::size_t>(b)]);
    // Each cell stores its own position, so the cells of both rows must be told the new one.
    for (int row : {a, b})
        if (CLQGridRow* cells = m_RowData[static_cast<std::size_t>(row)].get())
            for (int col = 0; col < m_nCols; ++col)
                if (CLQGridCellBase* c = (*cells)[static_cast<std::size_t>(col)])
                    c->SetCoords(row, col);
}
