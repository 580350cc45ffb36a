#pragma once
// Little-endian field-by-field encoding of the stored value layouts.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "stored layouts are little-endian");

class LQByteWriter
{
public:
    explicit LQByteWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    template <class... T> LQByteWriter& Put(const T&... values)
    {
        (PutOne(values), ...);
        return *this;
    }
    LQByteWriter& PutBytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const std::uint8_t*>(p);
        m_out.insert(m_out.end(), b, b + n);
        return *this;
    }

private:
    template <class T> void PutOne(const T& v)
    {
        static_assert(std::is_arithmetic_v<T>);
        PutBytes(&v, sizeof v);
    }
    std::vector<std::uint8_t>& m_out;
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
