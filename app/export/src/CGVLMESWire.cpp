/*
 * Turns frames into fixed-size byte blocks and back, and judges whether a module file may be
 * loaded. A block holds the magic number, version, type, status, a zero byte and then the payload
 * from byte 8. Decode accepts only what follows these rules, and IsAnswerTo pairs a reply with its
 * request.
 */
#include <quendalexport/CGVLMESWire.h>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace gvlmes {

namespace {

// The lowest byte goes first on any machine: 0x01020304 is stored as 04 03 02 01.
void put32(std::uint8_t* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t get32(const std::uint8_t* at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return v;
}

bool isRequest(std::uint8_t type) { return type >= kStartModule && type <= kSetValue; }

// A reply carries its request's type with the kReply bit added.
bool isKnownType(std::uint8_t type)
{
    return isRequest(type) || type == kReady || (type & kReply && isRequest(type & ~kReply));
}

// Group and others may not change what the program's user runs.
bool safeOwnerAndMode(const struct stat& st)
{
    return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

// kSetValue uses eight payload bytes for the double's bits, other types four for the value. Unused
// bytes stay zero, which Decode insists on.
Bytes Encode(const Frame& frame)
{
    Bytes out{};
    put32(out.data(), kMagic);
    out[4] = kVersion;
    out[5] = frame.type;
    out[6] = frame.status;
    if (frame.type == kSetValue) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &frame.number, sizeof bits);
        put32(out.data() + 8, static_cast<std::uint32_t>(bits));
        put32(out.data() + 12, static_cast<std::uint32_t>(bits >> 32));
    } else {
        put32(out.data() + 8, static_cast<std::uint32_t>(frame.value));
    }
    return out;
}

// On false the frame may already be partly filled and must not be used.
bool Decode(const std::uint8_t* bytes, std::size_t size, Frame& frame)
{
    if (!bytes || size != kFrameSize || get32(bytes) != kMagic || bytes[4] != kVersion || bytes[7] != 0)
        return false;
    frame.type = bytes[5];
    frame.status = bytes[6];
    if (!isKnownType(frame.type))
        return false;
    if (frame.type == kSetValue) {
        const std::uint64_t bits = get32(bytes + 8) | (static_cast<std::uint64_t>(get32(bytes + 12)) << 32);
        std::memcpy(&frame.number, &bits, sizeof bits);
        frame.value = 0;
        return frame.status == kDone;
    }
    if (get32(bytes + 12) != 0)
        return false;
    frame.value = static_cast<std::int32_t>(get32(bytes + 8));
    frame.number = 0.0;
    if (frame.type == kReady)
        return frame.status <= kRefused && (static_cast<std::uint32_t>(frame.value) & ~kAllExports) == 0;
    if (isRequest(frame.type))
        return frame.status == kDone;
    // A reply that reports a failure may not carry a value.
    return frame.status <= kNoExport && (frame.status == kDone || frame.value == 0);
}

bool IsAnswerTo(const Frame& frame, std::uint8_t request)
{
    if (request == kReady)
        return frame.type == kReady;
    return isRequest(request) && frame.type == (request | kReply);
}

// With a descriptor the open file itself is examined. Without one, lstat does not follow links, so
// a symbolic link is refused as not regular.
Trust CheckModule(const std::string& path, int fd)
{
    if (path.empty() || path.front() != '/')
        return Trust::kMissing;
    struct stat st
    {
    };
    if (fd >= 0 ? ::fstat(fd, &st) != 0 : ::lstat(path.c_str(), &st) != 0)
        return Trust::kMissing;
    if (!S_ISREG(st.st_mode) || !safeOwnerAndMode(st))
        return Trust::kRefused;
    // For "/m.so" the slash is at 0, and the minimum of 1 keeps "/" as the folder.
    const std::string folder = path.substr(0, std::max<std::size_t>(path.rfind('/'), 1));
    struct stat dir
    {
    };
    if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode) || !safeOwnerAndMode(dir))
        return Trust::kRefused;
    return Trust::kTrusted;
}

} // namespace gvlmes
