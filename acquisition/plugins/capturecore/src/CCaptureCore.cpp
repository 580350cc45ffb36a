/*
 * Moves frames from the sample callback to the live and still copies through one buffer. OnSample
 * fills the buffer and then sets the new-frame event; both copies wait for that event, take the
 * lock, compare the formats and let CopyRows write the rows. ReplaceBuffer must accept a format
 * first: until then the image size is 0 and samples are dropped.
 */
#include <capturecore/CCaptureCore.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <win32/Handle.h>

#include <cstring>

namespace {

constexpr int kStillAttempts = 100;

} // namespace

// The new-frame event resets itself, so one successful wait uses up the signal and the next copy
// waits for another. The ready event keeps its state and starts clear: with `readyEvent`, samples
// are dropped until SetReady(true).
CCaptureCore::CCaptureCore(bool mirror, bool readyEvent)
    : m_mirror(mirror), m_useReady(readyEvent), m_newFrame(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      m_ready(CreateEventA(nullptr, TRUE, FALSE, nullptr)), m_wait(WaitForSingleObject)
{
}

CCaptureCore::~CCaptureCore()
{
    CloseHandle(m_newFrame);
    CloseHandle(m_ready);
}

long CCaptureCore::GetStride() const
{
    if (m_width <= 0 || m_bitCount <= 0)
        return 0;
    return (static_cast<long>(m_width) * m_bitCount + 31) / 32 * 4;
}

void CCaptureCore::ReplaceBuffer(int width, int height, int bitCount)
{
    std::lock_guard lock(m_frameLock);
    // Only RGB32 frames reach the grabber; anything else would make the copies read past the rows.
    if (width <= 0 || height <= 0 || bitCount != 32 || width > 16384 || height > 16384) {
        m_width = m_height = m_bitCount = -1;
        m_frame.clear();
        return;
    }
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    // GetImageSize reads the three fields, so they are set first. The largest frame, 16384 x
    // 16384, takes 65536 * 16384 = 2^30 bytes, which fits a 32-bit long.
    m_frame.assign(static_cast<std::size_t>(GetImageSize()), 0);
}

void CCaptureCore::FreeBuffer()
{
    std::lock_guard lock(m_frameLock);
    m_frame.clear();
    m_frame.shrink_to_fit();
}

void CCaptureCore::OnSample(const BYTE* data, long length)
{
    if (!data || length <= 0 || length != GetImageSize())
        return;
    if (m_useReady && m_wait(m_ready, 1) != WAIT_OBJECT_0)
        return;
    ResetEvent(m_newFrame);
    {
        std::lock_guard lock(m_frameLock);
        // FreeBuffer keeps the width and height, so the length test above still passes after it;
        // this test under the lock stops the copy into an empty or replaced buffer.
        if (static_cast<long>(m_frame.size()) != length)
            return;
        std::memcpy(m_frame.data(), data, static_cast<std::size_t>(length));
    }
    SetEvent(m_newFrame);
}

// The caller holds the frame lock and passes one pointer per row. Buffer row r goes to rows[height
// - 1 - r]: with 3 rows, row 0 lands in rows[2]. Mirroring moves whole 4-byte pixels, so the
// channel order stays.
void CCaptureCore::CopyRows(BYTE* const* rows) const
{
    const std::size_t stride = static_cast<std::size_t>(GetStride());
    for (int r = 0; r < m_height; ++r) {
        const BYTE* from = m_frame.data() + stride * r;
        BYTE* to = rows[m_height - 1 - r];
        if (!m_mirror) {
            std::memcpy(to, from, stride);
            continue;
        }
        for (int j = 0; j < m_width; ++j)
            std::memcpy(to + 4 * j, from + 4 * (m_width - 1 - j), 4);
    }
}

int CCaptureCore::AcquireFast(BITMAPINFOHEADER* dib)
{
    if (!dib || m_wait(m_newFrame, 1) != WAIT_OBJECT_0)
        return 0;
    std::lock_guard lock(m_frameLock);
    if (m_frame.empty() || dib->biWidth != m_width || dib->biHeight != m_height || dib->biBitCount != 32)
        return 0;
    BYTE* bits = reinterpret_cast<BYTE*>(dib) + dib->biSize;
    std::vector<BYTE*> rows(static_cast<std::size_t>(m_height));
    for (int y = 0; y < m_height; ++y)
        rows[y] = bits + static_cast<std::size_t>(GetStride()) * y;
    CopyRows(rows.data());
    return 1;
}

int CCaptureCore::AllocImage(CLQImage* image)
{
    if (!image)
        return 0;
    image->Destroy();
    if (m_width <= 0 || m_height <= 0)
        return 0;
    return image->Create(LQCM_RGBA8, m_width, m_height, 1) ? 1 : 0;
}

int CCaptureCore::AcquireStill(CLQImage* image)
{
    if (!AllocImage(image))
        return 0;
    for (int attempt = 0; attempt < kStillAttempts; ++attempt) {
        if (m_wait(m_newFrame, 1) != WAIT_OBJECT_0 || !image->IsCreated())
            continue;
        std::lock_guard lock(m_frameLock);
        // A frame that no longer fits the image ends the call at once; only timeouts are tried
        // again. The image's lines may be longer than the frame's.
        if (m_frame.empty() || image->Width() != m_width || image->Height() != m_height ||
            image->GetStride() < GetStride())
            return 0;
        // Image rows are stored bottom-up: line height-1-r keeps the buffer's order in memory.
        std::vector<BYTE*> rows(static_cast<std::size_t>(m_height));
        for (int y = 0; y < m_height; ++y)
            rows[y] = image->GetLine(y);
        CopyRows(rows.data());
        return 1;
    }
    return 0;
}

void CCaptureCore::SetReady(bool ready)
{
    if (ready)
        SetEvent(m_ready);
    else
        ResetEvent(m_ready);
}

void CCaptureCore::ClearNewFrame() { ResetEvent(m_newFrame); }
void CCaptureCore::SetNewFrame() { SetEvent(m_newFrame); }
