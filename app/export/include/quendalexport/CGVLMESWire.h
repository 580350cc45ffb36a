#pragma once
// The frames between the program and its MES host process, over a socketpair. Every frame is 16 bytes,
// little-endian: magic "QMES" (u32 0x53454D51), version (u8 1), type (u8), status (u8), zero (u8), then
// 8 payload bytes: an int32 followed by four zero bytes, or an IEEE double (SetValue only).
// The host speaks first with kReady (status: kLoaded, kNotLoadable or kRefused; payload: the export
// bits). Then each program request gets exactly one reply of type request | 0x80 (status kDone or
// kNoExport; payload: the export's int result, else 0). Anything else is a broken host.
// Also the module's trust check, which both processes run on the same path.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace gvlmes {

constexpr std::uint32_t kMagic = 0x53454D51;
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kFrameSize = 16;
// The host's end of the socketpair in the host process.
constexpr int kHostFd = 3;

enum Type : std::uint8_t
{
    kStartModule = 1,
    kEndModule = 2,
    kIsRequest = 3,
    kGetItemValue = 4,
    kSetValue = 5,
    kReply = 0x80,
    kReady = 0xC0,
};

enum Status : std::uint8_t
{
    kDone = 0,
    kNoExport = 1,
    // kReady only.
    kLoaded = 0,
    kNotLoadable = 1,
    kRefused = 2,
};

// One bit per export, in the order of the module header.
enum Export : std::uint32_t
{
    kHasStartModule = 1u << 0,
    kHasEndModule = 1u << 1,
    kHasIsRequest = 1u << 2,
    kHasGetItemValue = 1u << 3,
    kHasSetValue = 1u << 4,
    kHasGetDialog = 1u << 5,
    kAllExports = 0x3F,
};

struct Frame
{
    std::uint8_t type = 0;
    std::uint8_t status = 0;
    std::int32_t value = 0;
    double number = 0.0;
};

using Bytes = std::array<std::uint8_t, kFrameSize>;

Bytes Encode(const Frame& frame);
// False for a frame that is not well formed (magic, version, zero bytes, an int payload's padding, a
// type or status outside the protocol); `frame` is then left unspecified.
bool Decode(const std::uint8_t* bytes, std::size_t size, Frame& frame);
// A well-formed frame that answers `request` (kReady for the host's first frame).
bool IsAnswerTo(const Frame& frame, std::uint8_t request);

enum class Trust
{
    kTrusted,
    kMissing,
    // Not a regular file, or it or its folder is writable by others or owned by another user.
    kRefused,
};

// The module at `path` (absolute) and its folder. With `fd` >= 0, checks that open file instead of the
// path's file, so what was checked is what gets loaded.
Trust CheckModule(const std::string& path, int fd = -1);

} // namespace gvlmes
