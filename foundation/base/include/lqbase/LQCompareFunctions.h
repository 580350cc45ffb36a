#pragma once
// Comparison functions for qsort on arrays of unsigned bytes, words, double words, floats and doubles.
// Asc: the sign of first - second (the exact difference for bytes and words); Desc: the opposite. Float and
// double return exactly -1, 0 or 1 and treat NaN as equal to anything.

#include <lqbase/lqbase_export.h>

LQBASE_EXPORT int CompareBYTEAsc(const void* a, const void* b);
LQBASE_EXPORT int CompareWORDAsc(const void* a, const void* b);
LQBASE_EXPORT int CompareDWORDAsc(const void* a, const void* b);
LQBASE_EXPORT int CompareFLOATAsc(const void* a, const void* b);
LQBASE_EXPORT int CompareDOUBLEAsc(const void* a, const void* b);
LQBASE_EXPORT int CompareBYTEDesc(const void* a, const void* b);
LQBASE_EXPORT int CompareWORDDesc(const void* a, const void* b);
LQBASE_EXPORT int CompareDWORDDesc(const void* a, const void* b);
LQBASE_EXPORT int CompareFLOATDesc(const void* a, const void* b);
LQBASE_EXPORT int CompareDOUBLEDesc(const void* a, const void* b);
