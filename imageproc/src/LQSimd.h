#pragma once
// SSE4.1 and AVX2 paths of the hottest row kernels, chosen at run time so that the library still runs on any
// x86-64. The target has no FMA: a fused multiply-add would round differently from the scalar kernels,
// whose results these paths reproduce bit for bit.

#if defined(__x86_64__) || defined(__i386__)
#define LQ_HAVE_SSE41_PATHS 1
#include <immintrin.h>
#define LQ_SSE41 __attribute__((target("sse4.1")))
#define LQ_AVX2 __attribute__((target("avx2")))
#define LQ_INLINE __attribute__((always_inline)) inline
#else
#define LQ_HAVE_SSE41_PATHS 0
#endif

namespace lqcc {

// True when the processor runs SSE4.1.
bool HasSse41();
// True when the processor runs AVX2 (and with it SSE4.1).
bool HasAvx2();

} // namespace lqcc
