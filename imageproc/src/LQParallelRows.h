#pragma once
// Splits the rows of an image operation over a small process-wide pool of worker threads. For work whose
// rows are independent; small jobs, and jobs started while the pool is busy, run on the calling thread.

#include <functional>

namespace lqcc {

// Calls fn(first, last) on disjoint row ranges covering 0..rows; returns when all are done.
// `pixelsPerRow` sizes the job: below a few hundred thousand pixels in all, no thread is used.
void ParallelRows(int rows, int pixelsPerRow, const std::function<void(int, int)>& fn);

} // namespace lqcc
