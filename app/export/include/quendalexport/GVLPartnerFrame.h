#pragma once
// The frames of the partner channel (see the README, "Partner channel"): a 12-byte little-endian header
// (magic "QNPL", version, type, payload length) and at most 4096 payload bytes. The reader cuts frames out
// of a byte stream and refuses a damaged header before it keeps any payload, so no length from a peer
// decides an allocation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace GVLPartner {

constexpr char kMagic[4] = {'Q', 'N', 'P', 'L'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderSize = 12;
constexpr std::uint32_t kMaxPayload = 4096;

// The four message names of the channel; kError answers a frame the program could not take.
enum Type : std::uint16_t
{
    kError = 0,
    kSendToGavrel = 1,  // "Send to Gavrel": payload the data file's path; reply a status
    kPropertyCheck = 2, // "Property Check": no payload; reply a status and, when done, the answer
    kStorageQuit = 3,   // "Storage Quit": the program is closing; no payload, sent by the program only
    kSendToStorage = 4, // "Send to Storage": reply kUnsupported
};
constexpr std::uint16_t kLastType = kSendToStorage;

// The int32 that opens every reply's payload.
enum Status : std::int32_t
{
    kDone = 0,
    kNoSetting = 1,  // no report setting selected (the program shows its message)
    kBadPath = 2,    // the data file's path was refused
    kEmptyTable = 3, // the data file gave no cell
    kUnsupported = 4,
    kFailed = 5,   // the report was not written or its program did not start
    kBadFrame = 6, // error reply; the connection closes
    kBusy = 7,     // error reply: too many peers; the connection closes
    kTimeout = 8,  // error reply: a frame stayed incomplete too long; the connection closes
};

struct Frame
{
    std::uint16_t type = kError;
    std::string payload;
};

// The whole frame's bytes; a payload longer than kMaxPayload is cut there.
std::string EncodeFrame(std::uint16_t type, std::string_view payload = {});
// A reply: the status, then `extra` int32 values (the property check's answer).
std::string EncodeReply(std::uint16_t type, Status status);
std::string EncodeReply(std::uint16_t type, Status status, std::int32_t value);
// The reply's status and value; FALSE when the payload is too short for the status.
bool DecodeReply(const Frame& frame, std::int32_t& status, std::int32_t* value = nullptr);

class FrameReader
{
public:
    enum Result
    {
        kNeedMore,   // no whole frame yet
        kFrameReady, // `frame` holds the next one
        kBadMagic,
        kBadVersion,
        kBadType,
        kTooLong,
    };

    // Takes bytes from the stream; they are looked at by Next. After a failure the reader stays failed.
    void Feed(const char* data, std::size_t size);
    Result Next(Frame& frame);
    // Bytes of a frame that has begun but is not complete.
    bool HasPartial() const { return !m_buffer.empty() && m_failure == kNeedMore; }
    // How many bytes the reader would still take before it must be asked for a frame.
    std::size_t Wanted() const;

private:
    Result checkHeader() const;

    std::string m_buffer;
    Result m_failure = kNeedMore;
};

} // namespace GVLPartner
