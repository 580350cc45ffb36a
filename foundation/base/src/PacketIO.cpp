#include "PacketIO.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lq::packet {
namespace {

// Where the transport cannot say how much remains, text bytes arrive in chunks of this size, so memory grows
// only with bytes actually delivered, never with the length a damaged file claims.
constexpr std::size_t kChunk = 64 * 1024;

enum class Outcome
{
    Text,
    Empty,
    Failed
};

bool readInt32(Source& source, std::int32_t& value)
{
    unsigned char b[4];
    if (!source.read(b, 4))
        return false;
    value = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
    return true;
}

bool writeInt32(Sink& sink, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    return sink.write(b, 4);
}

// Text for L > 0, Empty for L == 0, Failed for a negative length or bytes that cannot be read.
Outcome readPacket(Source& source, std::string& out)
{
    std::int32_t length = 0;
    if (!readInt32(source, length) || length < 0)
        return Outcome::Failed;
    if (length == 0)
        return Outcome::Empty;

    const std::size_t need = static_cast<std::size_t>(length) + 1; // the text and its zero byte
    const std::optional<std::uint64_t> left = source.remaining();
    if (left && need > *left)
        return Outcome::Failed;

    std::string buffer;
    if (left) {
        buffer.resize(need);
        if (!source.read(buffer.data(), need))
            return Outcome::Failed;
    } else {
        std::size_t got = 0;
        while (got < need) {
            const std::size_t chunk = std::min(kChunk, need - got);
            buffer.resize(got + chunk);
            if (!source.read(buffer.data() + got, chunk))
                return Outcome::Failed;
            got += chunk;
        }
    }
    out.assign(buffer.c_str()); // the text ends at its first zero byte
    return Outcome::Text;
}

} // namespace

int writeText(Sink& sink, const CString& text)
{
    const std::string& s = text.str();
    if (s.size() > static_cast<std::size_t>(INT32_MAX))
        return 0;
    if (!writeInt32(sink, static_cast<std::int32_t>(s.size())))
        return 0;
    if (!s.empty() && !sink.write(s.c_str(), s.size() + 1))
        return 0;
    return 1;
}

int readText(Source& source, CString& text)
{
    std::string s;
    if (readPacket(source, s) != Outcome::Text)
        return 0;
    text = CString(std::move(s));
    return 1;
}

int writeList(Sink& sink, const CStringArray& texts)
{
    if (texts.GetSize() > INT32_MAX)
        return 0;
    if (!writeInt32(sink, static_cast<std::int32_t>(texts.GetSize())))
        return 0;
    for (const CString& text : texts)
        if (!writeText(sink, text))
            return 0;
    return 1;
}

int readList(Source& source, CStringArray& texts)
{
    std::int32_t count = 0;
    if (!readInt32(source, count) || count < 0)
        return 0;
    // Every packet takes at least its 4 length bytes.
    const std::optional<std::uint64_t> left = source.remaining();
    if (left && static_cast<std::uint64_t>(count) > *left / 4)
        return 0;

    std::vector<CString> read;
    for (std::int32_t i = 0; i < count; ++i) {
        std::string s;
        if (readPacket(source, s) == Outcome::Failed)
            return 0;
        read.emplace_back(std::move(s));
    }
    for (CString& text : read)
        texts.Add(text);
    return 1;
}

} // namespace lq::packet
