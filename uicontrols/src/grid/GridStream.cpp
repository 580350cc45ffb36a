/*
 * Reads and writes the fixed-size numbers and text packets of a grid stream, and copies archive
 * attributes into variables. The numeric functions share two templates that return 1 or 0, and
 * ReadPacket checks its length through CountFits before it allocates.
 */
#include "GridStream.h"

#include <lqdata/CLQArchiveElement.h>

#include <cstring>
#include <string>

namespace lqgrid {

namespace {

template <class T> int writeRaw(FILE* stream, T value)
{
    unsigned char bytes[sizeof(T)];
    // The int32 258 is written as the bytes 02 01 00 00.
    std::memcpy(bytes, &value, sizeof(T)); // the platform is little-endian, as the files are
    return stream && std::fwrite(bytes, 1, sizeof(T), stream) == sizeof(T);
}

template <class T> int readRaw(FILE* stream, T& value)
{
    // Reading into a local buffer first leaves value untouched on a short read, though the stream
    // may have moved on.
    unsigned char bytes[sizeof(T)];
    if (!stream || std::fread(bytes, 1, sizeof(T), stream) != sizeof(T))
        return 0;
    std::memcpy(&value, bytes, sizeof(T));
    return 1;
}

} // namespace

int WriteInt32(FILE* stream, std::int32_t value) { return writeRaw(stream, value); }
int WriteUInt32(FILE* stream, std::uint32_t value) { return writeRaw(stream, value); }
int WriteDouble(FILE* stream, double value) { return writeRaw(stream, value); }
int ReadInt32(FILE* stream, std::int32_t& value) { return readRaw(stream, value); }
int ReadUInt32(FILE* stream, std::uint32_t& value) { return readRaw(stream, value); }
int ReadDouble(FILE* stream, double& value) { return readRaw(stream, value); }

long long BytesLeft(FILE* stream)
{
    if (!stream)
        return 0;
    const long here = std::ftell(stream);
    if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(stream);
    // The position is put back, so measuring does not disturb the next read.
    std::fseek(stream, here, SEEK_SET);
    return end < here ? 0 : static_cast<long long>(end) - here;
}

bool CountFits(FILE* stream, long long count, long long minBytes)
{
    if (count < 0)
        return false;
    const long long left = BytesLeft(stream);
    // A stream that cannot tell its size is read record by record; nothing is reserved ahead.
    return left < 0 || count <= left / (minBytes > 0 ? minBytes : 1);
}

int ReadPacket(FILE* stream, CString& text)
{
    std::int32_t length = 0;
    if (!ReadInt32(stream, length) || length < 0)
        return 0;
    if (length == 0) {
        text.Empty();
        return 1;
    }
    // The sum is made in 64 bits, so the largest int32 length does not overflow. A length of 3
    // needs 4 bytes, the last being the terminator that pop_back drops.
    if (!CountFits(stream, static_cast<long long>(length) + 1, 1))
        return 0;
    std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        return 0;
    bytes.pop_back();
    text = CString(std::move(bytes));
    return 1;
}

template <class T> void ReadAttribute(CLQArchiveElement* element, const char* key, T& value)
{
    if (CLQArchiveAttribute* a = element ? element->GetAttribute(key) : nullptr)
        a->GetData().GetData(value);
}

// The template's body is visible only here, so a further value type needs its own line or its
// callers will not link.
template void ReadAttribute<int>(CLQArchiveElement*, const char*, int&);
template void ReadAttribute<unsigned long>(CLQArchiveElement*, const char*, unsigned long&);
template void ReadAttribute<GUID>(CLQArchiveElement*, const char*, GUID&);

} // namespace lqgrid
