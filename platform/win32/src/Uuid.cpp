#include <win32/Uuid.h>

#include <QByteArray>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <pthread.h>
#include <sys/random.h>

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

// Forks so far; a child must not hand out the identifiers its parent had buffered.
std::atomic<unsigned> g_forks{0};

// The kernel's random source, drawn a block at a time: one system call per many identifiers
// instead of several hardware random reads each. False when the source is not available.
bool systemRandom(unsigned char (&out)[sizeof(UUID)])
{
    static const int registered = pthread_atfork(nullptr, nullptr, [] { g_forks.fetch_add(1); });
    (void)registered;
    struct Buffer
    {
        unsigned char bytes[4096];
        std::size_t used = sizeof bytes;
        unsigned forks = 0;
    };
    thread_local Buffer buffer;
    const unsigned forks = g_forks.load();
    if (buffer.forks != forks || buffer.used + sizeof out > sizeof buffer.bytes) {
        std::size_t filled = 0;
        while (filled < sizeof buffer.bytes) {
            const ssize_t n = getrandom(buffer.bytes + filled, sizeof buffer.bytes - filled, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            filled += static_cast<std::size_t>(n);
        }
        buffer.used = 0;
        buffer.forks = forks;
    }
    std::memcpy(out, buffer.bytes + buffer.used, sizeof out);
    buffer.used += sizeof out;
    return true;
}

} // namespace

RPC_STATUS UuidCreate(UUID* uuid)
{
    if (!uuid)
        return RPC_S_INVALID_ARG;
    unsigned char bytes[sizeof(UUID)];
    if (!systemRandom(bytes)) {
        *uuid = fromQUuid(QUuid::createUuid());
        return RPC_S_OK;
    }
    // Version 4, variant 1, as QUuid::createUuid makes them.
    std::memcpy(&uuid->Data1, bytes, 4);
    std::memcpy(&uuid->Data2, bytes + 4, 2);
    std::memcpy(&uuid->Data3, bytes + 6, 2);
    std::memcpy(uuid->Data4, bytes + 8, 8);
    uuid->Data3 = static_cast<unsigned short>((uuid->Data3 & 0x0FFF) | 0x4000);
    uuid->Data4[0] = static_cast<unsigned char>((uuid->Data4[0] & 0x3F) | 0x80);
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
