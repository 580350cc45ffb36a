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
#include <vector>

class LQStream
{
public:
    virtual ~LQStream() = default;

    // Bytes read; fewer than n at the end of the input or on an error, which ends the stream.
    std::size_t Read(void* buffer, std::size_t n);
    // False once any write has failed; later writes are skipped.
    bool Write(const void* buffer, std::size_t n);

    // 4-byte little-endian integer; false (value unchanged) when the bytes are missing.
    bool ReadInt32(std::int32_t& value);
    bool WriteInt32(std::int32_t value) { return Write(&value, 4); }

    // Text packet: 1 when a text of positive length was read, else 0 with the text unchanged.
    int ReadPacket(CString& text);
    bool WritePacket(const CString& text);

    // Exactly count bytes into out (replacing it); false when they are not there, out then unchanged.
    bool ReadBlock(std::size_t count, std::vector<std::uint8_t>& out);
    // Skips count bytes; false when the input ends first.
    bool Skip(std::size_t count);

    bool Ended() const { return m_ended; }
    bool Failed() const { return m_failed; }
    // Marks the input as unusable (damaged structure); every later read fails.
    void End() { m_ended = true; }
    std::uint64_t Consumed() const { return m_consumed; }

protected:
    // Total readable bytes from the start position, or -1 when the transport cannot tell.
    void SetAvailable(std::int64_t total) { m_available = total; }

    virtual std::size_t RawRead(void* buffer, std::size_t n) = 0;
    virtual bool RawWrite(const void* buffer, std::size_t n) = 0;

private:
    std::int64_t Remaining() const;

    std::int64_t m_available = -1;
    std::uint64_t m_consumed = 0;
    bool m_ended = false;
    bool m_failed = false;
};

class LQFileStream : public LQStream
{
public:
    explicit LQFileStream(std::FILE* fp, bool forReading);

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

// Opens path for reading ("rb"); null when it cannot be opened.
std::FILE* LQOpenForReading(const char* path);

// Writes `source` to the file at path through its WriteTo, replacing the file atomically; 1 or 0.
template <class T> int LQWriteFileWith(const T& source, const char* path)
{
    auto body = [](LQStream& out, const void* self) { return static_cast<const T*>(self)->WriteTo(out) != 0; };
    return LQWriteFileReplacing(path, body, &source) ? 1 : 0;
}

// Reads `target` from the file at path through its ReadFrom. False when the file cannot be opened;
// otherwise ReadFrom's result goes to `result`.
template <class T> bool LQReadFileWith(T& target, const char* path, int& result)
{
    std::FILE* fp = LQOpenForReading(path);
    if (!fp)
        return false;
    {
        LQFileStream in(fp, true);
        result = target.ReadFrom(in);
    }
    std::fclose(fp);
    return true;
}
