#pragma once
// Byte transport under the archive and the value cell: one reader/writer over FILE*, HANDLE and the
// transfer callback, so all forms produce and consume the same bytes. Reading is bounded: a length
// read from the file never allocates more than the bytes that remain (or, where the transport cannot
// tell, more than what has actually arrived), and once the input ends every further read fails.

#include <lqbase/CLQProcFile.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

class LQStream
{
public:
    virtual ~LQStream() = default;

    // Bytes read; fewer than n at the end of the input or on an error, which ends the stream.
    std::size_t Read(void* buffer, std::size_t n)
    {
        if (n != 0 && n <= m_end - m_pos && !m_ended) {
            std::memcpy(buffer, m_buffer.data() + m_pos, n);
            m_pos += n;
            m_consumed += n;
            return n;
        }
        return ReadSlow(buffer, n);
    }
    // False once any write has failed; later writes are skipped. A buffered stream may report a
    // failure only at the next Flush.
    bool Write(const void* buffer, std::size_t n)
    {
        if (n != 0 && n <= m_buffer.size() - m_end && !m_failed) {
            std::memcpy(m_buffer.data() + m_end, buffer, n);
            m_end += n;
            return true;
        }
        return WriteSlow(buffer, n);
    }
    // Hands buffered output to the transport; false once any write has failed.
    bool Flush();

    // 4-byte little-endian integer; false (value unchanged) when the bytes are missing.
    bool ReadInt32(std::int32_t& value)
    {
        std::uint8_t b[4];
        if (Read(b, 4) != 4)
            return false;
        std::memcpy(&value, b, 4);
        return true;
    }
    bool WriteInt32(std::int32_t value) { return Write(&value, 4); }

    // Text packet: 1 when a text of positive length was read, else 0 with the text unchanged.
    int ReadPacket(CString& text);
    bool WritePacket(const CString& text);

    // Exactly count bytes into out (replacing it); false when they are not there, out then unchanged.
    bool ReadBlock(std::size_t count, std::vector<std::uint8_t>& out);
    // Exactly count bytes into buffer, bounded like ReadBlock; false when they are not there.
    bool ReadExactly(void* buffer, std::size_t count);
    // Skips count bytes; false when the input ends first.
    bool Skip(std::size_t count);

    bool Ended() const { return m_ended; }
    bool Failed() const { return m_failed; }
    // Marks the input as unusable (damaged structure); every later read fails.
    void End() { m_ended = true; }
    std::uint64_t Consumed() const { return m_consumed; }
    // Bytes known to remain after what was consumed; -1 when the transport cannot tell.
    std::int64_t Remaining() const;

protected:
    // Total readable bytes from the start position, or -1 when the transport cannot tell.
    void SetAvailable(std::int64_t total) { m_available = total; }

    virtual std::size_t RawRead(void* buffer, std::size_t n) = 0;
    virtual bool RawWrite(const void* buffer, std::size_t n) = 0;

    // Moves bytes through the transport in blocks of this size. Only for a transport the stream has to
    // itself: a read takes bytes ahead of the record, a write holds them until Flush.
    void UseBuffer(std::size_t bytes) { m_buffer.resize(bytes); }

private:
    std::size_t ReadSlow(void* buffer, std::size_t n);
    bool WriteSlow(const void* buffer, std::size_t n);

    std::vector<std::uint8_t> m_buffer;
    std::size_t m_pos = 0; // next unread byte (reading)
    std::size_t m_end = 0; // end of the valid bytes (reading) or of the held output (writing)
    std::int64_t m_available = -1;
    std::uint64_t m_consumed = 0;
    bool m_ended = false;
    bool m_failed = false;
};

class LQFileStream : public LQStream
{
public:
    explicit LQFileStream(std::FILE* fp, bool forReading);
    // A file opened for this stream alone: read in large blocks.
    struct Owned
    {
    };
    LQFileStream(std::FILE* fp, Owned) : LQFileStream(fp, true) { UseBuffer(kBlock); }
    static constexpr std::size_t kBlock = std::size_t{1} << 20;

protected:
    std::size_t RawRead(void* buffer, std::size_t n) override;
    bool RawWrite(const void* buffer, std::size_t n) override;

private:
    std::FILE* m_fp;
};

class LQHandleStream : public LQStream
{
public:
    LQHandleStream(HANDLE file, bool forReading);

protected:
    std::size_t RawRead(void* buffer, std::size_t n) override;
    bool RawWrite(const void* buffer, std::size_t n) override;

private:
    HANDLE m_file;
};

using LQStreamProc = LQProcFileCallback;

class LQProcStream : public LQStream
{
public:
    LQProcStream(LQStreamProc proc, void* user) : m_proc(proc), m_user(user) {}

protected:
    std::size_t RawRead(void* buffer, std::size_t n) override;
    bool RawWrite(const void* buffer, std::size_t n) override;

private:
    LQStreamProc m_proc;
    void* m_user;
};

// Writes a file by path through body into a temporary file in the same folder, then renames it over
// the target; the old file is left whole when opening, any write or the rename fails.
bool LQWriteFileReplacing(const char* path, bool (*body)(LQStream& out, const void* context),
                          const void* context);

// Opens path for reading ("rb", unbuffered: the stream reads it in large blocks); null when it cannot
// be opened.
std::FILE* LQOpenForReading(const char* path);

// The stream for each transport of a record; `reading` lets a seekable source tell how much remains.
inline LQProcStream LQStreamOn(bool, LQStreamProc proc, void* user) { return LQProcStream(proc, user); }
inline LQHandleStream LQStreamOn(bool reading, HANDLE file) { return LQHandleStream(file, reading); }
inline LQFileStream LQStreamOn(bool reading, std::FILE* fp) { return LQFileStream(fp, reading); }

// One record of T (a class with ReadFrom(LQStream&) and WriteTo(LQStream&) const) on the transport
// named by `where` (callback and user pointer, HANDLE or FILE*); the record's own result.
template <class T, class... Where> int LQReadRecord(T& target, Where... where)
{
    auto in = LQStreamOn(true, where...);
    return target.ReadFrom(in);
}
template <class T, class... Where> int LQWriteRecord(const T& source, Where... where)
{
    auto out = LQStreamOn(false, where...);
    return source.WriteTo(out);
}

// Writes `source` to the file at path through its WriteTo, replacing the file atomically; 1 or 0.
template <class T> int LQWriteFileWith(const T& source, const char* path)
{
    auto body = [](LQStream& out, const void* self) {
        return static_cast<const T*>(self)->WriteTo(out) != 0;
    };
    return LQWriteFileReplacing(path, body, &source) ? 1 : 0;
}

// Reads `target` from the file at path through its ReadFrom: ReadFrom's result, or nothing when the
// file cannot be opened.
template <class T> std::optional<int> LQReadFileWith(T& target, const char* path)
{
    std::FILE* fp = LQOpenForReading(path);
    if (!fp)
        return std::nullopt;
    LQFileStream in(fp, LQFileStream::Owned{});
    const int result = target.ReadFrom(in);
    std::fclose(fp);
    return result;
}

// Defines the stream forms and the write by path of a record class through the templates above. The
// class writes its own Read by path: what that returns differs from class to class.
#define LQ_DEFINE_RECORD_TRANSPORTS(Class)                                                                   \
    int Class::Read(LQStreamProc proc, void* user) { return LQReadRecord(*this, proc, user); }               \
    int Class::Read(HANDLE file) { return LQReadRecord(*this, file); }                                       \
    int Class::Read(std::FILE* fp) { return LQReadRecord(*this, fp); }                                       \
    int Class::Write(LQStreamProc proc, void* user) const { return LQWriteRecord(*this, proc, user); }       \
    int Class::Write(HANDLE file) const { return LQWriteRecord(*this, file); }                               \
    int Class::Write(std::FILE* fp) const { return LQWriteRecord(*this, fp); }                               \
    int Class::Write(const char* path) const { return LQWriteFileWith(*this, path); }
