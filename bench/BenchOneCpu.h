#pragma once
// Keeps the calling thread, and the threads it starts later, on the CPU it runs on now.

#include <sched.h>

#include <algorithm>

inline void BenchStayOnOneCpu()
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::max(0, sched_getcpu()), &one);
    sched_setaffinity(0, sizeof one, &one);
}
