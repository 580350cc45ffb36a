#pragma once
// Little-endian fields of the grid's stream records, each read checked; counts are bounded by the
// bytes left in the stream.

#include <mfc/CString.h>

#include <win32/Types.h>

#include <cstdint>
#include <cstdio>

class CLQArchiveElement;

namespace lqgrid {

int WriteInt32(FILE* stream, std::int32_t value);
int WriteUInt32(FILE* stream, std::uint32_t value);
int WriteDouble(FILE* stream, double value);
// 0 on a short read; the target is then unchanged.
int ReadInt32(FILE* stream, std::int32_t& value);
int ReadUInt32(FILE* stream, std::uint32_t& value);
int ReadDouble(FILE* stream, double& value);
// Bytes from the current position to the end; -1 when the stream cannot tell.
long long BytesLeft(FILE* stream);
// Whether count records of at least minBytes each can still be in the stream.
bool CountFits(FILE* stream, long long count, long long minBytes);
// A text packet (int32 length, then for a length above 0 the bytes and a zero byte). 0 for a negative
// length or one beyond the bytes left, or a short read; the text is then unchanged.
int ReadPacket(FILE* stream, CString& text);

// Sets value from the first bytes of the attribute's value when the element has the attribute and it
// holds enough bytes; otherwise value keeps what it held.
template <class T> void ReadAttribute(CLQArchiveElement* element, const char* key, T& value);

} // namespace lqgrid
