/*
 * Turns a report list's column layout into bytes and applies such bytes to a list. Loading takes
 * two passes: the first checks every entry and sorts it by header position, the second changes the
 * list, so a bad last entry cannot leave half a layout behind. The order in which
 * GESaveReportState writes the fields must match the offsets that GELoadReportState reads.
 */
#include "GEReportState.h"

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>

#include <cstring>

namespace {

constexpr BYTE kMagic[4] = {'R', 'S', 'T', 'A'};
constexpr WORD kFormat = 1;
constexpr std::size_t kHead = 8, kPerColumn = 12;
constexpr int kMaxColumns = 64;
constexpr int kMaxWidth = 10000;

// Writes the low byte first: 300 becomes 2C 01 00 00. The unsigned copy makes the shifts work for
// negative values too, and get32 turns them back.
void put32(std::vector<BYTE>& out, int value)
{
    const auto v = static_cast<DWORD>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>(v >> (8 * i)));
}

int get32(const BYTE* p)
{
    DWORD v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<DWORD>(p[i]) << (8 * i);
    return static_cast<int>(v);
}

} // namespace

std::vector<BYTE> GESaveReportState(const LQUiReportControl& list)
{
    std::vector<BYTE> out(kMagic, kMagic + 4);
    LQUiReportColumns* columns = list.GetColumns();
    const int count = columns ? columns->GetCount() : 0;
    out.push_back(static_cast<BYTE>(kFormat));
    out.push_back(static_cast<BYTE>(kFormat >> 8));
    out.push_back(static_cast<BYTE>(count));
    out.push_back(static_cast<BYTE>(count >> 8));
    for (int i = 0; i < count; ++i) {
        LQUiReportColumn* column = columns->GetAt(i);
        put32(out, column->GetItemIndex());
        put32(out, columns->GetVisualIndex(column));
        put32(out, column->GetWidth());
    }
    return out;
}

int GELoadReportState(LQUiReportControl& list, const BYTE* bytes, std::size_t size)
{
    LQUiReportColumns* columns = list.GetColumns();
    if (!columns || !bytes || size < kHead || std::memcmp(bytes, kMagic, 4) != 0)
        return 0;
    const int format = bytes[4] | bytes[5] << 8;
    const int count = bytes[6] | bytes[7] << 8;
    // The exact size check keeps the reads below inside the buffer: seven columns need 92 bytes,
    // no more and no less.
    if (format != kFormat || count != columns->GetCount() || count > kMaxColumns ||
        size != kHead + kPerColumn * static_cast<std::size_t>(count))
        return 0;
    std::vector<LQUiReportColumn*> byPosition(static_cast<std::size_t>(count), nullptr);
    std::vector<int> widths(static_cast<std::size_t>(count), 0);
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const BYTE* p = bytes + kHead + kPerColumn * static_cast<std::size_t>(i);
        const int item = get32(p), position = get32(p + 4), width = get32(p + 8);
        LQUiReportColumn* column = columns->Find(item);
        // No position and no column may occur twice. With as many entries as columns, this means
        // each position gets exactly one column, so byPosition has no null left for the second
        // pass.
        if (!column || position < 0 || position >= count || width < 1 || width > kMaxWidth ||
            byPosition[static_cast<std::size_t>(position)] ||
            seen[static_cast<std::size_t>(column->GetIndex())])
            return 0;
        seen[static_cast<std::size_t>(column->GetIndex())] = true;
        byPosition[static_cast<std::size_t>(position)] = column;
        widths[static_cast<std::size_t>(position)] = width;
    }
    // Goes from left to right, so moving a column into place does not shift those already placed.
    for (int position = 0; position < count; ++position) {
        LQUiReportColumn* column = byPosition[static_cast<std::size_t>(position)];
        column->SetWidth(widths[static_cast<std::size_t>(position)]);
        columns->ChangeColumnOrder(position, column);
    }
    return 1;
}
