#include <lqbase/CLQHandleFile.h>

#include "PacketIO.h"

#include <win32/File.h>
#include <win32/LastError.h>

#include <algorithm>

namespace {

constexpr std::size_t kMaxTransfer = std::size_t(1) << 30;

class HandleSource : public lq::packet::Source
{
public:
    explicit HandleSource(HANDLE h) : m_h(h) {}
    bool read(void* buffer, std::size_t count) override
    {
        auto* p = static_cast<char*>(buffer);
        while (count > 0) {
            const auto chunk = static_cast<DWORD>(std::min(count, kMaxTransfer));
            DWORD done = 0;
            if (!ReadFile(m_h, p, chunk, &done, nullptr) || done != chunk)
                return false;
            p += chunk;
            count -= chunk;
        }
        return true;
    }
    std::optional<std::uint64_t> remaining() override
    {
        DWORD sizeHigh = 0;
        const DWORD sizeLow = GetFileSize(m_h, &sizeHigh);
        if (sizeLow == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS)
            return std::nullopt;
        LONG posHigh = 0;
        const DWORD posLow = SetFilePointer(m_h, 0, &posHigh, FILE_CURRENT);
        if (posLow == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS)
            return std::nullopt;
        const std::uint64_t size = (std::uint64_t(sizeHigh) << 32) | sizeLow;
        const std::uint64_t pos = (std::uint64_t(static_cast<DWORD>(posHigh)) << 32) | posLow;
        return size > pos ? size - pos : 0;
    }

private:
    HANDLE m_h;
};

class HandleSink : public lq::packet::Sink
{
public:
    explicit HandleSink(HANDLE h) : m_h(h) {}
    bool write(const void* buffer, std::size_t count) override
    {
        const auto* p = static_cast<const char*>(buffer);
        while (count > 0) {
            const auto chunk = static_cast<DWORD>(std::min(count, kMaxTransfer));
            DWORD done = 0;
            if (!WriteFile(m_h, p, chunk, &done, nullptr) || done != chunk)
                return false;
            p += chunk;
            count -= chunk;
        }
        return true;
    }

private:
    HANDLE m_h;
};

void moveFilePointer(HANDLE file, long offset, DWORD method)
{
    LONG high = static_cast<LONG>(static_cast<std::int64_t>(offset) >> 32);
    SetFilePointer(file, static_cast<LONG>(static_cast<std::uint32_t>(offset)), &high, method);
}

} // namespace

HANDLE CLQHandleFile::Open(const char* path, int write, int /*binary*/)
{
    if (write)
        return CreateFileA(path, GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

void CLQHandleFile::Close(HANDLE file) { CloseHandle(file); }

void CLQHandleFile::Seek(HANDLE file, long offset) { moveFilePointer(file, offset, FILE_BEGIN); }

void CLQHandleFile::Move(HANDLE file, long offset) { moveFilePointer(file, offset, FILE_CURRENT); }

long CLQHandleFile::Tell(HANDLE file)
{
    LONG high = 0;
    const DWORD low = SetFilePointer(file, 0, &high, FILE_CURRENT);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS)
        return -1;
    return static_cast<long>((static_cast<std::uint64_t>(static_cast<DWORD>(high)) << 32) | low);
}

int CLQHandleFile::PacketWrite(HANDLE file, const CString& text)
{
    HandleSink sink(file);
    return lq::packet::writeText(sink, text);
}

int CLQHandleFile::PacketRead(HANDLE file, CString& text)
{
    HandleSource source(file);
    return lq::packet::readText(source, text);
}

int CLQHandleFile::PacketWrite(HANDLE file, const CStringArray& texts)
{
    HandleSink sink(file);
    return lq::packet::writeList(sink, texts);
}

int CLQHandleFile::PacketRead(HANDLE file, CStringArray& texts)
{
    HandleSource source(file);
    return lq::packet::readList(source, texts);
}
