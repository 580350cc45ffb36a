#pragma once
// Globally unique identifiers and the RPC functions that make, print, parse and compare them.

#include <win32/win32layer_export.h>

#include <win32/Types.h>

// Stored as 16 bytes: Data1, Data2, Data3 little-endian, then Data4 in its own order.
struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using UUID = GUID;
using IID = GUID;
using CLSID = GUID;
using RPC_CSTR = unsigned char*;
using RPC_STATUS = LONG;

static_assert(sizeof(GUID) == 16, "GUID must keep its 16-byte layout");
static_assert(alignof(GUID) == 4);

constexpr RPC_STATUS RPC_S_OK = 0;
constexpr RPC_STATUS RPC_S_OUT_OF_MEMORY = 14;
constexpr RPC_STATUS RPC_S_INVALID_ARG = 87;
constexpr RPC_STATUS RPC_S_INVALID_STRING_UUID = 1705;
constexpr RPC_STATUS RPC_S_UUID_NO_ADDRESS = 1739;

inline bool IsEqualGUID(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}

// A random (version 4, RFC 4122 variant) identifier from the kernel's random source.
WIN32LAYER_EXPORT RPC_STATUS UuidCreate(UUID* uuid);
// The nil identifier (all bytes 0).
WIN32LAYER_EXPORT RPC_STATUS UuidCreateNil(UUID* uuid);
// The 36-character hyphenated form in lower case, allocated; free it with RpcStringFreeA.
WIN32LAYER_EXPORT RPC_STATUS UuidToStringA(const UUID* uuid, RPC_CSTR* text);
// Parses exactly 36 characters (either case); a null text gives the nil identifier. On failure the
// identifier is left as it was and RPC_S_INVALID_STRING_UUID is returned.
WIN32LAYER_EXPORT RPC_STATUS UuidFromStringA(const unsigned char* text, UUID* uuid);
// Nonzero when both are equal; a null pointer stands for the nil identifier.
WIN32LAYER_EXPORT int UuidEqual(const UUID* a, const UUID* b, RPC_STATUS* status);
// Nonzero for the nil identifier (or a null pointer).
WIN32LAYER_EXPORT int UuidIsNil(const UUID* uuid, RPC_STATUS* status);
// Frees a text from UuidToStringA and sets the pointer to null.
WIN32LAYER_EXPORT RPC_STATUS RpcStringFreeA(RPC_CSTR* text);
