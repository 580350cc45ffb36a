#pragma once
// How a selected index follows the removal of a list entry, so it always names an existing entry.

#include <algorithm>

namespace lqcal {

// The selection after the entry at `removed` left a list that keeps `remaining` entries: the entry
// before a removed selected one (the last when it was the first), the same entry when it sits behind
// the removed one, -1 when none remain.
inline int IndexAfterRemoval(int selected, int removed, int remaining)
{
    if (remaining <= 0)
        return -1;
    if (selected == removed)
        return removed == 0 ? remaining - 1 : removed - 1;
    if (selected > removed)
        return selected - 1;
    return std::clamp(selected, 0, remaining - 1);
}

// An index read from a file or kept from before, made to name an entry of a list of `count` entries.
inline int ClampIndex(int index, int count) { return count <= 0 ? -1 : std::clamp(index, 0, count - 1); }

} // namespace lqcal
