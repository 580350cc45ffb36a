#pragma once
// Whole-image pixel kernels on the portable SIMD layer, dispatched at run time like the row kernels of
// LQHwyRows.h. Each gives exactly the result of the plain loop it replaces.

#include <cstddef>
#include <cstdint>

namespace lqip {

// Destinations of at least this many bytes are written with streaming stores: they do not fit the shared
// cache beside their source, and streamed stores need no read of the old destination lines. Half the
// last-level cache where the system tells its size, at least 4 MiB: a smaller destination streamed out of
// a large cache only makes its next reader wait on memory.
std::size_t StreamStoreBytes();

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
