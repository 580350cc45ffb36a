/*
 * Supplies in-memory and temporary-file ends for record reads and writes, plus helpers that build
 * expected bytes by hand. The two Proc functions match the transfer callback: the user pointer
 * brings back the object, and the result is the number of bytes moved.
 */
#pragma once
// Memory transports for the archive tests.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct MemorySink
{
    Bytes bytes;
    static int Proc(void* user, void* buffer, int count)
    {
        auto* self = static_cast<MemorySink*>(user);
        const auto* p = static_cast<const std::uint8_t*>(buffer);
        self->bytes.insert(self->bytes.end(), p, p + count);
        return count;
    }
};

struct MemorySource
{
    Bytes bytes;
    std::size_t pos = 0;
    static int Proc(void* user, void* buffer, int count)
    {
        auto* self = static_cast<MemorySource*>(user);
        // Clamping to what is left gives a short count at the end: with 2 bytes left, a request
        // for 4 returns 2, then 0.
        const std::size_t n = std::min<std::size_t>(count, self->bytes.size() - self->pos);
        if (n > 0)
            std::memcpy(buffer, self->bytes.data() + self->pos, n);
        self->pos += n;
        return static_cast<int>(n);
    }
};

// A temporary FILE* holding bytes, positioned at the start.
inline std::FILE* FileWith(const Bytes& bytes)
{
    std::FILE* fp = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::rewind(fp);
    return fp;
}

inline Bytes FileBytes(std::FILE* fp)
{
    std::fflush(fp);
    std::rewind(fp);
    Bytes out;
    // Must be int: in a char, byte 0xFF could pass for EOF.
    int c;
    while ((c = std::fgetc(fp)) != EOF)
        out.push_back(static_cast<std::uint8_t>(c));
    return out;
}

inline void Append(Bytes& b, std::initializer_list<int> values)
{
    for (int v : values)
        b.push_back(static_cast<std::uint8_t>(v));
}

inline void AppendInt(Bytes& b, std::int32_t v)
{
    std::uint8_t le[4];
    std::memcpy(le, &v, 4);
    b.insert(b.end(), le, le + 4);
}

inline void AppendPacket(Bytes& b, const std::string& s)
{
    // The length leaves out the terminator: "ab" gives 2, 'a', 'b', 0. An empty string is the
    // length alone.
    AppendInt(b, static_cast<std::int32_t>(s.size()));
    if (!s.empty()) {
        b.insert(b.end(), s.begin(), s.end());
        b.push_back(0);
    }
}
