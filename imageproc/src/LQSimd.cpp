/*
 * Each function asks the processor on its first call and keeps the answer; off x86 both return
 * false.
 */
#include "LQSimd.h"

namespace lqcc {

bool HasSse41()
{
#if LQ_HAVE_SSE41_PATHS
    static const bool has = __builtin_cpu_supports("sse4.1");
    return has;
#else
    return false;
#endif
}

bool HasAvx2()
{
#if LQ_HAVE_SSE41_PATHS
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("sse4.1");
    return has;
#else
    return false;
#endif
}

} // namespace lqcc
