#include <lqbase/LQCompareFunctions.h>

#include <win32/Types.h>

#include <cstring>

namespace {

template <class T> T load(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v); // qsort may hand unaligned elements of packed records
    return v;
}

template <class T> int sign(const void* a, const void* b)
{
    const T x = load<T>(a);
    const T y = load<T>(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

} // namespace

int CompareBYTEAsc(const void* a, const void* b) { return int(load<BYTE>(a)) - int(load<BYTE>(b)); }
int CompareWORDAsc(const void* a, const void* b) { return int(load<WORD>(a)) - int(load<WORD>(b)); }
int CompareDWORDAsc(const void* a, const void* b) { return sign<DWORD>(a, b); }
int CompareFLOATAsc(const void* a, const void* b) { return sign<float>(a, b); }
int CompareDOUBLEAsc(const void* a, const void* b) { return sign<double>(a, b); }
int CompareBYTEDesc(const void* a, const void* b) { return CompareBYTEAsc(b, a); }
int CompareWORDDesc(const void* a, const void* b) { return CompareWORDAsc(b, a); }
int CompareDWORDDesc(const void* a, const void* b) { return sign<DWORD>(b, a); }
int CompareFLOATDesc(const void* a, const void* b) { return sign<float>(b, a); }
int CompareDOUBLEDesc(const void* a, const void* b) { return sign<double>(b, a); }
