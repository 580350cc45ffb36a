#pragma once
// The bytes of one value cell. Most cells hold a number, a point or a GUID, so values up to
// kInline bytes live inside the cell and an archive of many small values costs no allocation each.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

class LQCellBytes
{
public:
    static constexpr std::size_t kInline = 24;

    LQCellBytes() = default;
    LQCellBytes(const LQCellBytes& other) { assign(other.data(), other.size()); }
    LQCellBytes(LQCellBytes&& other) noexcept { swap(other); }
    LQCellBytes& operator=(const LQCellBytes& other)
    {
        if (this != &other)
            assign(other.data(), other.size());
        return *this;
    }
    LQCellBytes& operator=(LQCellBytes&& other) noexcept
    {
        swap(other);
        return *this;
    }
    ~LQCellBytes() { release(); }

    const std::uint8_t* data() const { return onHeap() ? m_heap : m_inline; }
    std::uint8_t* data() { return onHeap() ? m_heap : m_inline; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const std::uint8_t* begin() const { return data(); }
    const std::uint8_t* end() const { return data() + m_size; }

    // Frees a heap block too: an emptied cell holds nothing.
    void clear() { release(); }
    // n bytes, uninitialised.
    std::uint8_t* resize_for_overwrite(std::size_t n)
    {
        if (n > kInline) {
            if (n != m_size) {
                release();
                m_heap = new std::uint8_t[n];
            }
        } else {
            release();
        }
        m_size = n;
        return data();
    }
    void assign(const void* p, std::size_t n)
    {
        if (n == 0) {
            clear();
            return;
        }
        std::memmove(resize_for_overwrite(n), p, n);
    }
    void assign(std::size_t n, std::uint8_t value)
    {
        if (n == 0) {
            clear();
            return;
        }
        std::memset(resize_for_overwrite(n), value, n);
    }
    void swap(LQCellBytes& other) noexcept
    {
        std::swap(m_size, other.m_size);
        std::uint8_t tmp[kInline];
        std::memcpy(tmp, m_inline, kInline);
        std::memcpy(m_inline, other.m_inline, kInline);
        std::memcpy(other.m_inline, tmp, kInline);
    }

private:
    // The bytes are on the heap exactly when there are more than fit inside.
    bool onHeap() const { return m_size > kInline; }
    void release()
    {
        if (onHeap())
            delete[] m_heap;
        m_size = 0;
    }

    std::size_t m_size = 0;
    union
    {
        std::uint8_t* m_heap;
        std::uint8_t m_inline[kInline] = {};
    };
};
