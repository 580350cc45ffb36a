#include <lqbase/CLQProcFile.h>

#include "PacketIO.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t kMaxTransfer = std::size_t(1) << 30; // the callback's count is an int

class ProcSource : public lq::packet::Source
{
public:
    ProcSource(LQProcFileCallback proc, void* user) : m_proc(proc), m_user(user) {}
    bool read(void* buffer, std::size_t count) override
    {
        auto* p = static_cast<char*>(buffer);
        while (count > 0) {
            const int chunk = static_cast<int>(std::min(count, kMaxTransfer));
            if (!m_proc || m_proc(m_user, p, chunk) < chunk)
                return false;
            p += chunk;
            count -= static_cast<std::size_t>(chunk);
        }
        return true;
    }
    std::optional<std::uint64_t> remaining() override { return std::nullopt; }

private:
    LQProcFileCallback m_proc;
    void* m_user;
};

class ProcSink : public lq::packet::Sink
{
public:
    ProcSink(LQProcFileCallback proc, void* user) : m_proc(proc), m_user(user) {}
    bool write(const void* buffer, std::size_t count) override
    {
        // The callback gets a copy, so a callback that writes into its buffer cannot change the caller's
        // text.
        const auto* p = static_cast<const char*>(buffer);
        while (count > 0) {
            const std::size_t chunk = std::min(count, kMaxTransfer);
            std::string copy(p, chunk);
            if (!m_proc || m_proc(m_user, copy.data(), static_cast<int>(chunk)) < static_cast<int>(chunk))
                return false;
            p += chunk;
            count -= chunk;
        }
        return true;
    }

private:
    LQProcFileCallback m_proc;
    void* m_user;
};

} // namespace

int CLQProcFile::PacketWrite(LQProcFileCallback proc, void* user, const CString& text)
{
    ProcSink sink(proc, user);
    return lq::packet::writeText(sink, text);
}

int CLQProcFile::PacketRead(LQProcFileCallback proc, void* user, CString& text)
{
    ProcSource source(proc, user);
    return lq::packet::readText(source, text);
}

int CLQProcFile::PacketRead(LQProcFileCallback proc, void* user, CStringArray& texts)
{
    ProcSource source(proc, user);
    return lq::packet::readList(source, texts);
}
