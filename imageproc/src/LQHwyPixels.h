#pragma once
// Whole-image pixel kernels on the portable SIMD layer, dispatched at run time like the row kernels of
// LQHwyRows.h. Each gives exactly the result of the plain loop it replaces.

#include <cstddef>
#include <cstdint>

namespace lqip {

// Destinations of at least this many bytes are written with streaming stores: they do not fit the shared
// cache beside their source, and streamed stores need no read of the old destination lines. A smaller one,
// a quarter of a usual last-level cache, stays there for its next reader (what the system reports as
// that cache's size is not to be trusted in virtual machines).
inline constexpr std::size_t kStreamStoreBytes = std::size_t{1} << 23;

// The sum of the bytes s[0..n).
std::uint64_t SumBytes(const std::uint8_t* s, std::size_t n);

// The streaming kernels below leave their stores in flight, as a fence per row costs more than the row
// itself: the thread that wrote a run of rows calls this before anyone reads them.
void FlushStreamedStores();

// d[i] = s[i], with streaming stores: d is evicted from the caches.
void CopyBytesStreamed(const std::uint8_t* s, std::uint8_t* d, std::size_t n);

// d[i] = ~s[i], with streaming stores.
void ComplementBytesStreamed(const std::uint8_t* s, std::uint8_t* d, std::size_t n);

} // namespace lqip
