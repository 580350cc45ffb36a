#pragma once
// Little-endian field-by-field encoding of the stored value layouts.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "stored layouts are little-endian");

// Appends to the caller's vector, or, made without one, to its own space: a value of up to kInline
// bytes then takes no allocation.
class LQByteWriter
{
public:
    static constexpr std::size_t kInline = 128;

    explicit LQByteWriter(std::vector<std::uint8_t>& out) : m_out(&out) {}
    LQByteWriter() = default;
    LQByteWriter(const LQByteWriter&) = delete;
    LQByteWriter& operator=(const LQByteWriter&) = delete;

    template <class... T> LQByteWriter& Put(const T&... values)
    {
        (PutOne(values), ...);
        return *this;
    }
    LQByteWriter& PutBytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const std::uint8_t*>(p);
        if (!m_out) {
            if (n <= kInline - m_size) {
                if (n)
                    std::memcpy(m_inline + m_size, b, n);
                m_size += n;
                return *this;
            }
            m_spill.assign(m_inline, m_inline + m_size);
            m_out = &m_spill;
        }
        m_out->insert(m_out->end(), b, b + n);
        return *this;
    }
    // What was written.
    const std::uint8_t* data() const { return m_out ? m_out->data() : m_inline; }
    std::size_t size() const { return m_out ? m_out->size() : m_size; }

private:
    template <class T> void PutOne(const T& v)
    {
        static_assert(std::is_arithmetic_v<T>);
        PutBytes(&v, sizeof v);
    }
    std::vector<std::uint8_t>* m_out = nullptr;
    std::vector<std::uint8_t> m_spill;
    std::size_t m_size = 0;
    std::uint8_t m_inline[kInline];
};

// Reads from a block whose length the caller has checked.
class LQByteReader
{
public:
    explicit LQByteReader(const std::uint8_t* p) : m_p(p) {}
    template <class... T> LQByteReader& Get(T&... values)
    {
        (GetOne(values), ...);
        return *this;
    }
    LQByteReader& GetBytes(void* p, std::size_t n)
    {
        std::memcpy(p, m_p, n);
        m_p += n;
        return *this;
    }
    const std::uint8_t* Position() const { return m_p; }

private:
    template <class T> void GetOne(T& v)
    {
        static_assert(std::is_arithmetic_v<T>);
        GetBytes(&v, sizeof v);
    }
    const std::uint8_t* m_p;
};
