#pragma once
// Allocator for the short lists inside archive trees (an element's attributes and children): up to
// 256 bytes from pooled blocks of a few sizes, larger lists from the general heap.

#include <lqdata/lqdata_export.h>

#include <cstddef>
#include <new>

LQDATA_EXPORT void* LQNodeAllocate(std::size_t bytes);
LQDATA_EXPORT void LQNodeRelease(void* p, std::size_t bytes) noexcept;

template <class T> struct LQNodeAllocator
{
    using value_type = T;
    LQNodeAllocator() = default;
    template <class U> LQNodeAllocator(const LQNodeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(LQNodeAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { LQNodeRelease(p, n * sizeof(T)); }
    template <class U> bool operator==(const LQNodeAllocator<U>&) const noexcept { return true; }
};
