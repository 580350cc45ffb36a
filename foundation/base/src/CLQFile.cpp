#include <lqbase/CLQFile.h>

#include "PacketIO.h"

#include <stdio_ext.h>
#include <sys/stat.h>

namespace {

class StreamSource : public lq::packet::Source
{
public:
    explicit StreamSource(FILE* f) : m_f(f) {}
    bool read(void* buffer, std::size_t count) override { return std::fread(buffer, 1, count, m_f) == count; }
    std::optional<std::uint64_t> remaining() override
    {
        if (__fwriting(m_f))
            std::fflush(m_f); // the file's size must include bytes still in the stream's buffer
        const off_t pos = ftello(m_f);
        if (pos < 0)
            return std::nullopt;
        struct stat st
        {
        };
        const int fd = fileno(m_f);
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            return st.st_size > pos ? static_cast<std::uint64_t>(st.st_size - pos) : 0;
        // Memory streams and devices: ask the stream itself; pipes cannot tell.
        if (fseeko(m_f, 0, SEEK_END) != 0)
            return std::nullopt;
        const off_t end = ftello(m_f);
        if (fseeko(m_f, pos, SEEK_SET) != 0 || end < 0)
            return std::nullopt;
        return end > pos ? static_cast<std::uint64_t>(end - pos) : 0;
    }

private:
    FILE* m_f;
};

class StreamSink : public lq::packet::Sink
{
public:
    explicit StreamSink(FILE* f) : m_f(f) {}
    bool write(const void* buffer, std::size_t count) override
    {
        return std::fwrite(buffer, 1, count, m_f) == count;
    }

private:
    FILE* m_f;
};

} // namespace

FILE* CLQFile::Open(const char* path, int write, int binary)
{
    if (!path)
        return nullptr;
    const char mode[3] = {write ? 'w' : 'r', binary ? 'b' : 't', '\0'};
    return std::fopen(path, mode);
}

void CLQFile::Close(FILE* stream)
{
    if (stream)
        std::fclose(stream);
}

void CLQFile::Seek(FILE* stream, long offset)
{
    if (stream)
        std::fseek(stream, offset, SEEK_SET);
}

void CLQFile::Move(FILE* stream, long offset)
{
    if (stream)
        std::fseek(stream, offset, SEEK_CUR);
}

long CLQFile::Tell(FILE* stream) { return stream ? std::ftell(stream) : -1; }

int CLQFile::PacketWrite(FILE* stream, const CString& text)
{
    if (!stream)
        return 0;
    StreamSink sink(stream);
    return lq::packet::writeText(sink, text);
}

int CLQFile::PacketRead(FILE* stream, CString& text)
{
    if (!stream)
        return 0;
    StreamSource source(stream);
    return lq::packet::readText(source, text);
}

int CLQFile::PacketWrite(FILE* stream, const CStringArray& texts)
{
    if (!stream)
        return 0;
    StreamSink sink(stream);
    return lq::packet::writeList(sink, texts);
}

int CLQFile::PacketRead(FILE* stream, CStringArray& texts)
{
    if (!stream)
        return 0;
    StreamSource source(stream);
    return lq::packet::readList(source, texts);
}
