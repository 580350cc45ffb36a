/*
 * Takes the minimum or maximum of unsigned integers over small windows, a vector at a time, with a
 * scalar path for counts below one vector. One family handles a fixed 3 x 3 byte window in a
 * single pass. The other splits a rectangle in two: the column pass folds several rows into one,
 * and the shift pass folds that row along itself, which gives the rectangle's result since the
 * grouping of a minimum or maximum does not matter. The kernels are built once per target, and the
 * public functions at the end choose one at run time.
 */
#include "LQHwyMorph.h"

#include <algorithm>

#undef HWY_TARGET_INCLUDE
// Must name this very file: foreach_target.h includes it again for each further target.
#define HWY_TARGET_INCLUDE "LQHwyMorph.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

// Code from here to HWY_AFTER_NAMESPACE is compiled for the current target's instruction set, so
// helpers that take or return vectors belong inside.
HWY_BEFORE_NAMESPACE();
namespace lqip {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// The direction is a template argument, so the inner loops carry no branch on it.
template <bool Max, class V> HWY_INLINE V RankOf(V a, V b)
{
    if constexpr (Max)
        return hn::Max(a, b);
    else
        return hn::Min(a, b);
}

// The window of the vector at i: each column offset's three rows, then the three offsets. Nine loads
// from L1 cost less here than shuffling one vertical result across 128-bit blocks.
template <bool Max, class D>
HWY_INLINE hn::Vec<D> Window9(D d, const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2,
                              std::size_t i, std::size_t step)
{
    const auto column = [&](std::size_t at) {
        return RankOf<Max>(RankOf<Max>(hn::LoadU(d, r0 + at), hn::LoadU(d, r1 + at)), hn::LoadU(d, r2 + at));
    };
    return RankOf<Max>(RankOf<Max>(column(i), column(i + step)), column(i + 2 * step));
}

// Reads each row up to byte n + 2 step - 1. With step 3, out[0] covers bytes 0, 3 and 6 of each
// row.
template <bool Max>
void Rank3x3BytesN(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::size_t step,
                   std::uint8_t* out, std::size_t n)
{
    const hn::ScalableTag<std::uint8_t> d8;
    const std::size_t lanes = hn::Lanes(d8);
    // A row shorter than a vector has to leave here: n - lanes in the tail below would wrap
    // around.
    if (n < lanes) {
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t v = r0[i];
            for (const std::uint8_t* r : {r0, r1, r2})
                for (std::size_t c = 0; c < 3; ++c)
                    v = Max ? std::max(v, r[i + c * step]) : std::min(v, r[i + c * step]);
            out[i] = v;
        }
        return;
    }
    // With n = 40 and 16 lanes the vectors start at 0 and 16 and the tail at 24, so bytes 24 to 31
    // are written twice. They come out equal only because out is apart from the rows.
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes)
        hn::StoreU(Window9<Max>(d8, r0, r1, r2, i, step), d8, out + i);
    // The last vector ends at n: it overlaps the one before and writes the same values there.
    if (i < n)
        hn::StoreU(Window9<Max>(d8, r0, r1, r2, n - lanes, step), d8, out + n - lanes);
}

void Rank3x3BytesImpl(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2,
                      std::size_t step, bool max, std::uint8_t* out, std::size_t n)
{
    if (max)
        Rank3x3BytesN<true>(r0, r1, r2, step, out, n);
    else
        Rank3x3BytesN<false>(r0, r1, r2, step, out, n);
}

// Needs n >= 1, as rows[0] is read unconditionally; n = 1 copies that row. Each vector passes
// through all rows before its one store, so acc is never read back.
template <bool Max, class T> void RankColumnsN(const T* const* rows, int n, T* acc, std::size_t count)
{
    const hn::ScalableTag<T> d;
    const std::size_t lanes = hn::Lanes(d);
    std::size_t i = 0;
    for (; i + lanes <= count; i += lanes) {
        auto v = hn::LoadU(d, rows[0] + i);
        for (int k = 1; k < n; ++k)
            v = RankOf<Max>(v, hn::LoadU(d, rows[k] + i));
        hn::StoreU(v, d, acc + i);
    }
    // Takes the last count % lanes elements, or the whole row when it is shorter than a vector.
    for (; i < count; ++i) {
        T v = rows[0][i];
        for (int k = 1; k < n; ++k)
            v = Max ? std::max(v, rows[k][i]) : std::min(v, rows[k][i]);
        acc[i] = v;
    }
}

// Step counts elements, not bytes, and acc must hold count + (n - 1) step of them, with n >= 1.
// For acc = 5, 2, 7, 4 with n = 2, step = 2 and count = 2, the maximum gives 7, 4 and the minimum
// 5, 2.
template <bool Max, class T>
void RankShiftsN(const T* acc, int n, std::size_t step, T* out, std::size_t count)
{
    const hn::ScalableTag<T> d;
    const std::size_t lanes = hn::Lanes(d);
    std::size_t i = 0;
    for (; i + lanes <= count; i += lanes) {
        auto v = hn::LoadU(d, acc + i);
        for (int j = 1; j < n; ++j)
            v = RankOf<Max>(v, hn::LoadU(d, acc + i + j * step));
        hn::StoreU(v, d, out + i);
    }
    for (; i < count; ++i) {
        T v = acc[i];
        for (int j = 1; j < n; ++j)
            v = Max ? std::max(v, acc[i + j * step]) : std::min(v, acc[i + j * step]);
        out[i] = v;
    }
}

// Turns the run-time flag into the template argument once per row, outside the loops.
template <class T> void RankColumnsT(const T* const* rows, int n, bool max, T* acc, std::size_t count)
{
    if (max)
        RankColumnsN<true>(rows, n, acc, count);
    else
        RankColumnsN<false>(rows, n, acc, count);
}

template <class T>
void RankShiftsT(const T* acc, int n, std::size_t step, bool max, T* out, std::size_t count)
{
    if (max)
        RankShiftsN<true>(acc, n, step, out, count);
    else
        RankShiftsN<false>(acc, n, step, out, count);
}

// HWY_EXPORT takes a plain function name, so each element width gets its own function over the
// shared template.
void RankColumns8Impl(const std::uint8_t* const* r, int n, bool max, std::uint8_t* a, std::size_t c)
{
    RankColumnsT(r, n, max, a, c);
}
void RankColumns16Impl(const std::uint16_t* const* r, int n, bool max, std::uint16_t* a, std::size_t c)
{
    RankColumnsT(r, n, max, a, c);
}
void RankColumns32Impl(const std::uint32_t* const* r, int n, bool max, std::uint32_t* a, std::size_t c)
{
    RankColumnsT(r, n, max, a, c);
}
void RankShifts8Impl(const std::uint8_t* a, int n, std::size_t s, bool max, std::uint8_t* o, std::size_t c)
{
    RankShiftsT(a, n, s, max, o, c);
}
void RankShifts16Impl(const std::uint16_t* a, int n, std::size_t s, bool max, std::uint16_t* o, std::size_t c)
{
    RankShiftsT(a, n, s, max, o, c);
}
void RankShifts32Impl(const std::uint32_t* a, int n, std::size_t s, bool max, std::uint32_t* o, std::size_t c)
{
    RankShiftsT(a, n, s, max, o, c);
}

} // namespace HWY_NAMESPACE
} // namespace lqip
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqip {

// Builds the table of per-target pointers that HWY_DYNAMIC_DISPATCH reads, so it has to come
// before the function that uses it.
HWY_EXPORT(Rank3x3BytesImpl);

void Rank3x3Bytes(const std::uint8_t* r0, const std::uint8_t* r1, const std::uint8_t* r2, std::size_t step,
                  bool max, std::uint8_t* out, std::size_t n)
{
    HWY_DYNAMIC_DISPATCH(Rank3x3BytesImpl)(r0, r1, r2, step, max, out, n);
}

HWY_EXPORT(RankColumns8Impl);
HWY_EXPORT(RankColumns16Impl);
HWY_EXPORT(RankColumns32Impl);
HWY_EXPORT(RankShifts8Impl);
HWY_EXPORT(RankShifts16Impl);
HWY_EXPORT(RankShifts32Impl);

// The overloads differ only in element type, which selects the table; an acc row meant for
// RankShiftsRow needs a count that includes the extra (n - 1) step elements of that pass.
void RankColumnsRow(const std::uint8_t* const* rows, int n, bool max, std::uint8_t* acc, std::size_t count)
{
    HWY_DYNAMIC_DISPATCH(RankColumns8Impl)(rows, n, max, acc, count);
}
void RankColumnsRow(const std::uint16_t* const* rows, int n, bool max, std::uint16_t* acc, std::size_t count)
{
    HWY_DYNAMIC_DISPATCH(RankColumns16Impl)(rows, n, max, acc, count);
}
void RankColumnsRow(const std::uint32_t* const* rows, int n, bool max, std::uint32_t* acc, std::size_t count)
{
    HWY_DYNAMIC_DISPATCH(RankColumns32Impl)(rows, n, max, acc, count);
}
void RankShiftsRow(const std::uint8_t* acc, int n, std::size_t step, bool max, std::uint8_t* out,
                   std::size_t count)
{
    HWY_DYNAMIC_DISPATCH(RankShifts8Impl)(acc, n, step, max, out, count);
}
void RankShiftsRow(const std::uint16_t* acc, int n, std::size_t step, bool max, std::uint16_t* out,
                   std::size_t count)
{
    HWY_DYNAMIC_DISPATCH(RankShifts16Impl)(acc, n, step, max, out, count);
}
void RankShiftsRow(const std::uint32_t* acc, int n, std::size_t step, bool max, std::uint32_t* out,
                   std::size_t count)
{
    HWY_DYNAMIC_DISPATCH(RankShifts32Impl)(acc, n, step, max, out, count);
}

} // namespace lqip
#endif
