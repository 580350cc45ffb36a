#include <win32/Uuid.h>

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

namespace {

bool fillRandom(unsigned char* out, std::size_t n)
{
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        got += static_cast<std::size_t>(r);
    }
    return true;
}

int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits at text[pos]; false on any non-digit.
bool readHex(const unsigned char* text, int pos, int digits, unsigned long long& value)
{
    value = 0;
    for (int i = 0; i < digits; ++i) {
        const int v = hexValue(text[pos + i]);
        if (v < 0)
            return false;
        value = (value << 4) | static_cast<unsigned>(v);
    }
    return true;
}

const UUID kNil = {};

} // namespace

RPC_STATUS UuidCreate(UUID* uuid)
{
    if (!uuid)
        return RPC_S_INVALID_ARG;
    unsigned char bytes[16];
    if (!fillRandom(bytes, sizeof bytes)) {
        // getrandom only fails on kernels without it; random_device still reads the system source.
        std::random_device rd;
        for (auto& b : bytes)
            b = static_cast<unsigned char>(rd());
    }
    std::memcpy(&uuid->Data1, bytes, 4);
    std::memcpy(&uuid->Data2, bytes + 4, 2);
    std::memcpy(&uuid->Data3, bytes + 6, 2);
    std::memcpy(uuid->Data4, bytes + 8, 8);
    uuid->Data3 = static_cast<WORD>((uuid->Data3 & 0x0FFF) | 0x4000);
    uuid->Data4[0] = static_cast<BYTE>((uuid->Data4[0] & 0x3F) | 0x80);
    return RPC_S_OK;
}

RPC_STATUS UuidCreateNil(UUID* uuid)
{
    if (!uuid)
        return RPC_S_INVALID_ARG;
    *uuid = kNil;
    return RPC_S_OK;
}

RPC_STATUS UuidToStringA(const UUID* uuid, RPC_CSTR* text)
{
    if (!text)
        return RPC_S_INVALID_ARG;
    *text = nullptr;
    const UUID& u = uuid ? *uuid : kNil;
    auto* out = static_cast<unsigned char*>(std::malloc(37));
    if (!out)
        return RPC_S_OUT_OF_MEMORY;
    std::snprintf(reinterpret_cast<char*>(out), 37, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned>(u.Data1), u.Data2, u.Data3, u.Data4[0], u.Data4[1], u.Data4[2],
                  u.Data4[3], u.Data4[4], u.Data4[5], u.Data4[6], u.Data4[7]);
    *text = out;
    return RPC_S_OK;
}

RPC_STATUS UuidFromStringA(const unsigned char* text, UUID* uuid)
{
    if (!uuid)
        return RPC_S_INVALID_ARG;
    if (!text) {
        *uuid = kNil;
        return RPC_S_OK;
    }
    if (strnlen(reinterpret_cast<const char*>(text), 37) != 36)
        return RPC_S_INVALID_STRING_UUID;
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return RPC_S_INVALID_STRING_UUID;
    UUID u;
    unsigned long long v;
    if (!readHex(text, 0, 8, v))
        return RPC_S_INVALID_STRING_UUID;
    u.Data1 = static_cast<DWORD>(v);
    if (!readHex(text, 9, 4, v))
        return RPC_S_INVALID_STRING_UUID;
    u.Data2 = static_cast<WORD>(v);
    if (!readHex(text, 14, 4, v))
        return RPC_S_INVALID_STRING_UUID;
    u.Data3 = static_cast<WORD>(v);
    static constexpr int kBytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        if (!readHex(text, kBytePos[i], 2, v))
            return RPC_S_INVALID_STRING_UUID;
        u.Data4[i] = static_cast<BYTE>(v);
    }
    *uuid = u;
    return RPC_S_OK;
}

int UuidEqual(const UUID* a, const UUID* b, RPC_STATUS* status)
{
    if (status)
        *status = RPC_S_OK;
    return IsEqualGUID(a ? *a : kNil, b ? *b : kNil) ? 1 : 0;
}

int UuidIsNil(const UUID* uuid, RPC_STATUS* status) { return UuidEqual(uuid, &kNil, status); }

RPC_STATUS RpcStringFreeA(RPC_CSTR* text)
{
    if (!text)
        return RPC_S_INVALID_ARG;
    std::free(*text);
    *text = nullptr;
    return RPC_S_OK;
}
