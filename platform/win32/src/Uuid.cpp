#include <win32/Uuid.h>

#include <QByteArray>
#include <QUuid>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTextLength = 36;
const UUID kNil = {};

QUuid toQUuid(const UUID& u)
{
    return QUuid(u.Data1, u.Data2, u.Data3, u.Data4[0], u.Data4[1], u.Data4[2], u.Data4[3], u.Data4[4],
                 u.Data4[5], u.Data4[6], u.Data4[7]);
}

UUID fromQUuid(const QUuid& q)
{
    UUID u;
    u.Data1 = q.data1;
    u.Data2 = q.data2;
    u.Data3 = q.data3;
    std::memcpy(u.Data4, q.data4, sizeof u.Data4);
    return u;
}

} // namespace

RPC_STATUS UuidCreate(UUID* uuid)
{
    if (!uuid)
        return RPC_S_INVALID_ARG;
    *uuid = fromQUuid(QUuid::createUuid()); // version 4 from the system's random source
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
    const QByteArray form = toQUuid(uuid ? *uuid : kNil).toByteArray(QUuid::WithoutBraces);
    auto* out = static_cast<unsigned char*>(std::malloc(form.size() + 1));
    if (!out)
        return RPC_S_OUT_OF_MEMORY;
    std::memcpy(out, form.constData(), form.size() + 1);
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
    const char* chars = reinterpret_cast<const char*>(text);
    if (strnlen(chars, kTextLength + 1) != kTextLength)
        return RPC_S_INVALID_STRING_UUID;
    const QByteArray given(chars, kTextLength);
    const QUuid parsed = QUuid::fromString(given);
    // QUuid answers nil for a text it cannot parse, so the text counts only when it is the form of what
    // was parsed (in either case).
    if (parsed.toByteArray(QUuid::WithoutBraces) != given.toLower())
        return RPC_S_INVALID_STRING_UUID;
    *uuid = fromQUuid(parsed);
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
