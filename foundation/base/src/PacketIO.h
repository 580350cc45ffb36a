#pragma once
// The packet codec shared by the stream, handle and callback transports.

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace lq::packet {

class Source
{
public:
    virtual ~Source() = default;
    // True only when all `count` bytes arrived.
    virtual bool read(void* buffer, std::size_t count) = 0;
    // Bytes left before the end, when the transport can tell.
    virtual std::optional<std::uint64_t> remaining() = 0;
};

class Sink
{
public:
    virtual ~Sink() = default;
    // True only when all `count` bytes were taken.
    virtual bool write(const void* buffer, std::size_t count) = 0;
};

int writeText(Sink& sink, const CString& text);
int readText(Source& source, CString& text);
int writeList(Sink& sink, const CStringArray& texts);
int readList(Source& source, CStringArray& texts);

} // namespace lq::packet
