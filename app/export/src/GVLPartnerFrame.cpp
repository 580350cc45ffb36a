/*
 * Builds and takes apart binary frames: a magic, a two-byte version, a two-byte type and a
 * four-byte payload length, then the payload, with numbers stored low byte first. Replies carry a
 * status and, in one form, a value as their payload. A receiver passes bytes to FrameReader::Feed
 * in pieces of any size and calls Next until it asks for more. The first bad header is final for
 * that reader: it takes no further bytes and repeats the same failure.
 */
#include <quendalexport/GVLPartnerFrame.h>

#include <algorithm>
#include <cstring>

namespace GVLPartner {

namespace {

void putLE(std::string& out, std::uint32_t value, int bytes)
{
    // Low byte first whatever the machine's own order: 0x0102 in two bytes goes out as 02 01.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t getLE(const char* in, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

} // namespace

std::string EncodeFrame(std::uint16_t type, std::string_view payload)
{
    // A longer payload is cut without notice, so the length written always passes the reader's
    // limit.
    payload = payload.substr(0, kMaxPayload);
    std::string out(kMagic, sizeof kMagic);
    putLE(out, kVersion, 2);
    putLE(out, type, 2);
    putLE(out, static_cast<std::uint32_t>(payload.size()), 4);
    out.append(payload);
    return out;
}

std::string EncodeReply(std::uint16_t type, Status status)
{
    std::string payload;
    putLE(payload, static_cast<std::uint32_t>(status), 4);
    return EncodeFrame(type, payload);
}

std::string EncodeReply(std::uint16_t type, Status status, std::int32_t value)
{
    std::string payload;
    putLE(payload, static_cast<std::uint32_t>(status), 4);
    putLE(payload, static_cast<std::uint32_t>(value), 4);
    return EncodeFrame(type, payload);
}

bool DecodeReply(const Frame& frame, std::int32_t& status, std::int32_t* value)
{
    if (frame.payload.size() < 4)
        return false;
    status = static_cast<std::int32_t>(getLE(frame.payload.data(), 4));
    // A reply that carries only a status gives a value of 0, not a failure.
    if (value)
        *value =
            frame.payload.size() >= 8 ? static_cast<std::int32_t>(getLE(frame.payload.data() + 4, 4)) : 0;
    return true;
}

void FrameReader::Feed(const char* data, std::size_t size)
{
    if (m_failure == kNeedMore && size)
        m_buffer.append(data, size);
}

// Tells how many bytes to read next without running past the current frame: first the rest of the
// header, then the rest of the payload. 0 means that a frame is complete or the stream has failed,
// and Next tells which.
std::size_t FrameReader::Wanted() const
{
    if (m_failure != kNeedMore)
        return 0;
    if (m_buffer.size() < kHeaderSize)
        return kHeaderSize - m_buffer.size();
    if (checkHeader() != kNeedMore)
        return 0;
    const std::size_t whole = kHeaderSize + getLE(m_buffer.data() + 8, 4);
    return whole > m_buffer.size() ? whole - m_buffer.size() : 0;
}

FrameReader::Result FrameReader::checkHeader() const
{
    // Each field is judged as soon as its bytes are in, so garbage is refused at once.
    const std::size_t have = m_buffer.size();
    if (std::memcmp(m_buffer.data(), kMagic, std::min(have, sizeof kMagic)) != 0)
        return kBadMagic;
    if (have >= 6 && getLE(m_buffer.data() + 4, 2) != kVersion)
        return kBadVersion;
    if (have >= 8 && getLE(m_buffer.data() + 6, 2) > kLastType)
        return kBadType;
    if (have >= kHeaderSize && getLE(m_buffer.data() + 8, 4) > kMaxPayload)
        return kTooLong;
    return kNeedMore;
}

FrameReader::Result FrameReader::Next(Frame& frame)
{
    if (m_failure != kNeedMore)
        return m_failure;
    if (m_buffer.empty())
        return kNeedMore;
    if (const Result bad = checkHeader(); bad != kNeedMore) {
        m_failure = bad;
        m_buffer.clear();
        return bad;
    }
    if (m_buffer.size() < kHeaderSize)
        return kNeedMore;
    const std::size_t length = getLE(m_buffer.data() + 8, 4);
    // The header stays in the buffer until the whole payload is there, so a partial frame consumes
    // nothing.
    if (m_buffer.size() < kHeaderSize + length)
        return kNeedMore;
    frame.type = static_cast<std::uint16_t>(getLE(m_buffer.data() + 6, 2));
    frame.payload.assign(m_buffer, kHeaderSize, length);
    // Only this frame is removed; bytes of a following frame stay for the next call.
    m_buffer.erase(0, kHeaderSize + length);
    return kFrameReady;
}

} // namespace GVLPartner
