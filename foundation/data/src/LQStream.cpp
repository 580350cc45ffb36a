/*
 * Carries bytes between callers and a FILE*, a HANDLE or a callback. The inline Read and Write in
 * the header serve requests that fit in m_buffer; the rest come to ReadSlow and WriteSlow, which
 * reach the transport through the virtual RawRead and RawWrite. m_buffer, m_pos and m_end serve
 * both directions, so one object should either read or write. m_ended and m_failed are never
 * cleared once set. A buffered writer must end with Flush, since destruction does not send the
 * held bytes.
 */
#include "LQStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <win32/File.h>
#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <QString>

namespace {
// Unknown remaining size: grow in steps so a hostile length costs at most about twice what arrives.
constexpr std::size_t kChunk = 1 << 20;
} // namespace

// With 100 bytes available and 30 consumed this gives 70. The clamp matters when a file grew after
// it was measured: a negative result would read as "unknown".
std::int64_t LQStream::Remaining() const
{
    if (m_available < 0)
        return -1;
    return std::max<std::int64_t>(0, m_available - static_cast<std::int64_t>(m_consumed));
}

// Drains the buffer, then gets the rest from the transport. With a 1 MiB buffer holding 10 bytes,
// a request for 50 copies 10, refills, copies 40 and leaves m_pos at 40.
std::size_t LQStream::ReadSlow(void* buffer, std::size_t n)
{
    if (m_ended || n == 0)
        return 0;
    std::size_t got = 0;
    if (m_buffer.empty()) {
        got = RawRead(buffer, n);
    } else {
        auto* to = static_cast<std::uint8_t*>(buffer);
        got = m_end - m_pos;
        std::memcpy(to, m_buffer.data() + m_pos, got);
        m_pos = m_end = 0;
        // A remainder as large as the buffer goes straight to the caller's memory, which saves a
        // second copy.
        if (n - got >= m_buffer.size()) {
            got += RawRead(to + got, n - got);
        } else {
            m_end = RawRead(m_buffer.data(), m_buffer.size());
            // The refill may bring less than is still wanted, so the copy is limited to what
            // arrived.
            const std::size_t more = std::min(n - got, m_end);
            std::memcpy(to + got, m_buffer.data(), more);
            m_pos = more;
            got += more;
        }
    }
    m_consumed += got;
    // A short result means the end, so each RawRead has to keep going until n bytes are there or
    // its source is finished.
    if (got < n)
        m_ended = true;
    return got;
}

bool LQStream::WriteSlow(const void* buffer, std::size_t n)
{
    if (m_failed)
        return false;
    if (n == 0)
        return true;
    if (m_buffer.empty()) {
        if (!RawWrite(buffer, n))
            m_failed = true;
        return !m_failed;
    }
    // Held bytes go out first, or the new ones would overtake them. Afterwards the buffer is
    // empty, so a block smaller than it fits at offset 0.
    if (!Flush())
        return false;
    if (n >= m_buffer.size()) {
        if (!RawWrite(buffer, n))
            m_failed = true;
    } else {
        std::memcpy(m_buffer.data(), buffer, n);
        m_end = n;
    }
    return !m_failed;
}

// For writers only, because in a reader m_end marks bytes read ahead. Held bytes are dropped even
// when the write fails; there is no second attempt.
bool LQStream::Flush()
{
    if (!m_failed && !m_buffer.empty() && m_end != 0 && !RawWrite(m_buffer.data(), m_end))
        m_failed = true;
    if (!m_buffer.empty())
        m_end = 0;
    return !m_failed;
}

// The size check comes before any byte is read. When the remaining size is unknown (-1), a failed
// read may leave part of the buffer filled.
bool LQStream::ReadExactly(void* buffer, std::size_t count)
{
    const std::int64_t left = Remaining();
    if (left >= 0 && static_cast<std::uint64_t>(left) < count) {
        m_ended = true; // the rest cannot hold it: the structure is damaged
        return false;
    }
    return Read(buffer, count) == count;
}

bool LQStream::ReadBlock(std::size_t count, std::vector<std::uint8_t>& out)
{
    const std::int64_t left = Remaining();
    if (left >= 0 && static_cast<std::uint64_t>(left) < count) {
        m_ended = true; // the rest cannot hold it: the structure is damaged
        return false;
    }
    std::vector<std::uint8_t> data;
    if (left >= 0) {
        data.resize(count);
        if (Read(data.data(), count) != count)
            return false;
    } else {
        // For 5 MiB of unknown supply the vector grows to 1, 2, 4 and then 5 MiB, each step only
        // after the previous one was filled.
        while (data.size() < count) {
            const std::size_t step = std::min(count - data.size(), std::max(kChunk, data.size()));
            const std::size_t at = data.size();
            data.resize(at + step);
            if (Read(data.data() + at, step) != step)
                return false;
        }
    }
    // Swapping only after the last read is what leaves out unchanged on failure.
    out.swap(data);
    return true;
}

// Reads and discards, as the transports offer no seek: 10000 bytes go as 4096, 4096 and 1808.
// After a failure the bytes before the end are consumed.
bool LQStream::Skip(std::size_t count)
{
    std::uint8_t buf[4096];
    while (count > 0) {
        const std::size_t step = std::min(count, sizeof buf);
        if (Read(buf, step) != step)
            return false;
        count -= step;
    }
    return true;
}

// A length of zero or less ends the packet after its 4 bytes and does not end the stream, so a
// result of 0 alone does not mean damage; Ended tells the two apart.
int LQStream::ReadPacket(CString& text)
{
    std::int32_t length = 0;
    if (!ReadInt32(length) || length <= 0)
        return 0;
    // Widened before adding the terminator, so a length of 0x7FFFFFFF does not overflow.
    const std::size_t count = static_cast<std::size_t>(length) + 1;
    char small[256]; // names and most texts: no block to allocate
    if (count <= sizeof small) {
        if (!ReadExactly(small, count))
            return 0;
        // The text stops at the first zero byte, or at count when none was stored.
        text = CString(small, static_cast<int>(strnlen(small, count)));
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadBlock(count, bytes))
        return 0;
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    text = CString(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(end - bytes.begin()));
    return 1;
}

bool LQStream::WritePacket(const CString& text)
{
    const std::int32_t length = text.GetLength();
    if (!WriteInt32(length))
        return false;
    // An empty text is its 4 length bytes alone, without a terminator, which is what ReadPacket
    // expects.
    return length <= 0 || Write(text.GetString(), static_cast<std::size_t>(length) + 1);
}

LQFileStream::LQFileStream(std::FILE* fp, bool forReading) : m_fp(fp)
{
    if (!forReading || !fp)
        return;
    // Seekable files tell how much remains; pipes do not, and are read in bounded steps.
    const long here = std::ftell(fp);
    if (here >= 0 && std::fseek(fp, 0, SEEK_END) == 0) {
        const long end = std::ftell(fp);
        std::fseek(fp, here, SEEK_SET);
        // Counted from the current position: at 30 in a file of 100, 70 bytes remain. A position
        // beyond the end leaves the size unknown.
        if (end >= here)
            SetAvailable(end - here);
    }
}

std::size_t LQFileStream::RawRead(void* buffer, std::size_t n)
{
    return m_fp ? std::fread(buffer, 1, n, m_fp) : 0;
}

bool LQFileStream::RawWrite(const void* buffer, std::size_t n)
{
    return m_fp && std::fwrite(buffer, 1, n, m_fp) == n;
}

LQHandleStream::LQHandleStream(HANDLE file, bool forReading) : m_file(file)
{
    if (!forReading || !file || file == INVALID_HANDLE_VALUE)
        return;
    LONG high = 0;
    const DWORD low = SetFilePointer(file, 0, &high, FILE_CURRENT);
    // The failure value is also a valid low half of a large position, so only GetLastError
    // decides.
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS)
        return;
    DWORD sizeHigh = 0;
    const DWORD sizeLow = GetFileSize(file, &sizeHigh);
    if (sizeLow == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS)
        return;
    // The high half passes through DWORD to avoid sign extension. High 1 and low 5 give
    // 4294967301.
    const auto here =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<DWORD>(high)) << 32) | low);
    const auto size = static_cast<std::int64_t>((static_cast<std::uint64_t>(sizeHigh) << 32) | sizeLow);
    if (size >= here)
        SetAvailable(size - here);
}

std::size_t LQHandleStream::RawRead(void* buffer, std::size_t n)
{
    std::size_t done = 0;
    auto* p = static_cast<std::uint8_t*>(buffer);
    // ReadFile may deliver less than asked, for instance from a pipe, and ReadSlow would take that
    // for the end, so the loop goes on until nothing more comes.
    while (done < n) {
        const auto step = static_cast<DWORD>(std::min<std::size_t>(n - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(m_file, p + done, step, &got, nullptr) || got == 0)
            break;
        done += got;
    }
    return done;
}

bool LQHandleStream::RawWrite(const void* buffer, std::size_t n)
{
    std::size_t done = 0;
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    while (done < n) {
        const auto step = static_cast<DWORD>(std::min<std::size_t>(n - done, 1u << 30));
        DWORD put = 0;
        // Zero bytes written counts as failure; otherwise the loop would never finish.
        if (!WriteFile(m_file, p + done, step, &put, nullptr) || put == 0)
            return false;
        done += put;
    }
    return true;
}

std::size_t LQProcStream::RawRead(void* buffer, std::size_t n)
{
    if (!m_proc)
        return 0;
    std::size_t done = 0;
    auto* p = static_cast<std::uint8_t*>(buffer);
    while (done < n) {
        const int step = static_cast<int>(std::min<std::size_t>(n - done, INT_MAX));
        const int got = m_proc(m_user, p + done, step);
        if (got <= 0)
            break;
        // Limited to step, so a callback that reports more than it was asked for cannot push done
        // past n.
        done += static_cast<std::size_t>(std::min(got, step));
        if (got < step)
            break; // a short transfer is the end of the caller's store
    }
    return done;
}

bool LQProcStream::RawWrite(const void* buffer, std::size_t n)
{
    if (!m_proc)
        return false;
    std::size_t done = 0;
    // The same callback type serves both directions and takes a non-const pointer, hence the cast.
    auto* p = static_cast<std::uint8_t*>(const_cast<void*>(buffer));
    while (done < n) {
        const int step = static_cast<int>(std::min<std::size_t>(n - done, INT_MAX));
        if (m_proc(m_user, p + done, step) < step)
            return false;
        done += static_cast<std::size_t>(step);
    }
    return true;
}

namespace {

// Passes a buffered stream's output to a ReplaceSink. It keeps only a reference, so the sink must
// outlive it.
class SinkStream : public LQStream
{
public:
    explicit SinkStream(const win32::ReplaceSink& sink) : m_sink(sink) { UseBuffer(LQFileStream::kBlock); }

protected:
    std::size_t RawRead(void*, std::size_t) override { return 0; }
    bool RawWrite(const void* buffer, std::size_t n) override { return m_sink(buffer, n); }

private:
    const win32::ReplaceSink& m_sink;
};

} // namespace

bool LQWriteFileReplacing(const char* path, bool (*body)(LQStream& out, const void* context),
                          const void* context)
{
    if (!path || !*path)
        return false;
    return win32::ReplaceFile(path, [&](const win32::ReplaceSink& sink) {
               SinkStream out(sink);
               // Flush runs inside the callback because the last bytes, or a whole small file, may
               // still be in the buffer, and their failure has to count in the result.
               return body(out, context) && out.Flush();
           }) == ERROR_SUCCESS;
}

std::FILE* LQOpenForReading(const char* path)
{
    std::FILE* fp = path ? std::fopen(path, "rb") : nullptr;
    // setvbuf has to come before any other operation on the file. The caller owns the result and
    // closes it.
    if (fp)
        std::setvbuf(fp, nullptr, _IONBF, 0);
    return fp;
}
