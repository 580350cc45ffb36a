/*
 * Hands the newest camera frame from the code that receives it to the code that shows or keeps it,
 * with room for one frame, so a new frame replaces the last. Allocate sets the frame size first;
 * the store methods then fill the buffer under m_frameLock and signal m_frameEvent, and the copy
 * methods wait for that event before they take the lock. A frame sits either in m_packed (24-bit,
 * rows as delivered) or in m_bytes (32-bit, rows in the readers' order), and m_packedPending tells
 * which one is current. An empty m_bytes means that no size is set, and stores and copies are then
 * refused.
 */
#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>

#include "LQAcqHwyConvert.h"

#include <lqbase/CLQDIBHelper.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <mfc/CSingleLock.h>

#include <cstdlib>
#include <cstring>

namespace {

// Bounds the memory one size can ask for: 16384 x 16384 needs 1,073,741,824 bytes in m_bytes and
// 805,306,368 in m_packed. It also keeps the int products such as m_width * 3 far from overflow.
constexpr int kMaxSide = 16384;

} // namespace

// Sets the frame size and clears both buffers to zero, so 640 x 480 takes 1,228,800 bytes for
// m_bytes and 921,600 for m_packed. A side outside 1 to kMaxSide returns false and also drops the
// previous buffers, so the old size does not survive a refused one.
bool CLQAcqFrameBuffer::Allocate(int width, int height)
{
    CSingleLock lock(&m_frameLock, TRUE);
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        m_bytes.clear();
        // clear() alone keeps the capacity; shrink_to_fit asks for the memory to be given back.
        m_bytes.shrink_to_fit();
        m_packed.clear();
        m_packed.shrink_to_fit();
        m_packedPending = false;
        m_width = m_height = 0;
        return false;
    }
    // The cast comes first so that the whole product is computed in std::size_t and not in int.
    m_bytes.assign(static_cast<std::size_t>(width) * height * 4, 0);
    m_packed.assign(static_cast<std::size_t>(width) * height * 3, 0);
    m_packedPending = false;
    m_width = width;
    m_height = height;
    return true;
}

void CLQAcqFrameBuffer::Free()
{
    CSingleLock lock(&m_frameLock, TRUE);
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_packed.clear();
    m_packed.shrink_to_fit();
    m_packedPending = false;
    m_width = m_height = 0;
}

// Expands 3 bytes per pixel to 4 and turns the picture upside down: with height 3, source rows 0,
// 1, 2 land in target rows 2, 1, 0. The target needs width * 4 * height bytes, without padding
// between rows. It takes no lock, so the copy methods call it while holding m_frameLock.
void CLQAcqFrameBuffer::ConvertBgr24Reversed(const BYTE* source, int stride, int width, int height,
                                             BYTE* target)
{
    const std::size_t targetRow = static_cast<std::size_t>(width) * 4;
    for (int i = 0; i < height; ++i)
        lqacq::ExpandBgr24Row(source + static_cast<std::size_t>(i) * stride,
                              target + static_cast<std::size_t>(height - 1 - i) * targetRow,
                              static_cast<std::size_t>(width));
}

// Does the conversion one pixel at a time in plain code: the three colour bytes keep their order
// and the fourth is set to 0.
void CLQAcqFrameBuffer::ConvertBgr24ReversedScalar(const BYTE* source, int stride, int width, int height,
                                                   BYTE* target)
{
    const std::size_t targetRow = static_cast<std::size_t>(width) * 4;
    for (int i = 0; i < height; ++i) {
        const BYTE* s = source + static_cast<std::size_t>(i) * stride;
        BYTE* d = target + static_cast<std::size_t>(height - 1 - i) * targetRow;
        for (int x = 0; x < width; ++x, s += 3, d += 4) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = 0;
        }
    }
}

// Takes a 24-bit frame whose rows may carry padding and keeps it without the padding; the row
// reversal waits until a reader asks. The event is cleared first, so after a refused frame readers
// wait for the next good store or their timeout.
bool CLQAcqFrameBuffer::StoreBgr24Reversed(const BYTE* source, std::size_t bytes, int stride)
{
    m_frameEvent.ResetEvent();
    {
        CSingleLock lock(&m_frameLock, TRUE);
        // A non-empty m_bytes means m_width is at least 1, so a stride that passes is positive and
        // the casts to std::size_t below cannot wrap.
        if (!source || m_bytes.empty() || stride < m_width * 3)
            return false;
        // The last row need not bring its padding: width 5, height 4 and stride 16 need 16 * 3 +
        // 15 = 63 bytes, not 64.
        const std::size_t needed =
            static_cast<std::size_t>(stride) * (m_height - 1) + static_cast<std::size_t>(m_width) * 3;
        if (bytes < needed)
            return false;
        // Kept as delivered: the live copy expands it straight into the client's bitmap, one pass less
        // than expanding here and copying the 32-bit frame again.
        const std::size_t row = static_cast<std::size_t>(m_width) * 3;
        // Without padding the frame is one block and a single copy does; otherwise each row is
        // copied and its padding skipped.
        if (static_cast<std::size_t>(stride) == row)
            std::memcpy(m_packed.data(), source, row * m_height);
        else
            for (int y = 0; y < m_height; ++y)
                std::memcpy(m_packed.data() + row * y, source + static_cast<std::size_t>(stride) * y, row);
        m_packedPending = true;
    }
    // Signalled after the lock is released, so a woken reader does not run straight into a lock
    // still held here.
    m_frameEvent.SetEvent();
    return true;
}

// Takes a frame that already has 4 bytes per pixel and the readers' row order. The length is cut
// to the buffer: for 2 x 2 pixels (16 bytes), 20 delivered bytes store 16, and 8 replace the first
// row and leave the second as it was.
bool CLQAcqFrameBuffer::StoreBytes(const BYTE* source, std::size_t bytes)
{
    m_frameEvent.ResetEvent();
    {
        CSingleLock lock(&m_frameLock, TRUE);
        if (!source || m_bytes.empty())
            return false;
        std::memcpy(m_bytes.data(), source, std::min(bytes, m_bytes.size()));
        // Without this the readers would go on taking the older frame from m_packed.
        m_packedPending = false;
    }
    m_frameEvent.SetEvent();
    return true;
}

// With onlyNewer a signal left by an earlier store is dropped, so a store has to finish after this
// point to end the wait. Call it without m_frameLock: the stores need that lock before they can
// signal, so a caller holding it would block them until the timeout.
bool CLQAcqFrameBuffer::WaitFrame(DWORD timeoutMs, bool onlyNewer)
{
    if (onlyNewer)
        m_frameEvent.ResetEvent();
    return m_frameEvent.Lock(timeoutMs) != FALSE;
}

CLQAcqFrameBuffer::CopyResult CLQAcqFrameBuffer::CopyToDib(BITMAPINFOHEADER* dib, DWORD timeoutMs,
                                                           bool onlyNewer)
{
    if (!dib || !WaitFrame(timeoutMs, onlyNewer))
        return kNoFrame;
    CSingleLock lock(&m_frameLock, TRUE);
    // Compared under the lock and after the wait, because Allocate may have changed the size
    // meanwhile. biHeight is negative in a top-down DIB, hence the absolute value. Rows of 32-bit
    // pixels need no DIB padding, so the frame can be written as one block.
    if (m_bytes.empty() || dib->biWidth != m_width || std::labs(dib->biHeight) != m_height ||
        dib->biBitCount != 32)
        return kMismatch;
    // The pending flag stays set, since the expanded rows go into the DIB and m_bytes still holds
    // older data. Another copy of the same frame expands it again.
    if (m_packedPending)
        ConvertBgr24Reversed(m_packed.data(), m_width * 3, m_width, m_height, CLQDIBHelper::DibPtr(dib));
    else
        std::memcpy(CLQDIBHelper::DibPtr(dib), m_bytes.data(), m_bytes.size());
    return kCopied;
}

CLQAcqFrameBuffer::CopyResult CLQAcqFrameBuffer::CopyToImage(CLQImage* image, DWORD timeoutMs, bool onlyNewer)
{
    if (!image || !WaitFrame(timeoutMs, onlyNewer))
        return kNoFrame;
    CSingleLock lock(&m_frameLock, TRUE);
    if (m_bytes.empty() || image->Width() != m_width || image->Height() != m_height ||
        image->GetByteCount() != 4)
        return kMismatch;
    // Here the expansion goes into m_bytes, which makes it current, so the flag can be cleared and
    // later copies of this frame skip the conversion. The image is then filled line by line
    // through GetLine, with no assumption that its lines adjoin.
    if (m_packedPending) {
        ConvertBgr24Reversed(m_packed.data(), m_width * 3, m_width, m_height, m_bytes.data());
        m_packedPending = false;
    }
    const std::size_t row = static_cast<std::size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y)
        std::memcpy(image->GetLine(y), m_bytes.data() + row * y, row);
    return kCopied;
}

int CLQAcqFrameBuffer::AcquireFast(BITMAPINFOHEADER* dib, DWORD timeoutMs, bool onlyNewer, void (*notify)())
{
    const CopyResult result = CopyToDib(dib, timeoutMs, onlyNewer);
    // A mismatch means the client's bitmap no longer fits the frame, so it is told; a timeout or a
    // null DIB returns 0 without a call. CopyToDib has released m_frameLock by now, so the
    // callback does not run under it.
    if (result == kMismatch && notify)
        notify();
    return result == kCopied ? 1 : 0;
}

// Empties the image before giving it the new size. A width or height of 0 leaves it empty and
// still returns 1; 0 is returned for a null image.
int CLQAcqFrameBuffer::AllocImage(CLQImage* image, int width, int height)
{
    if (!image)
        return 0;
    image->Remove();
    if (width > 0 && height > 0)
        image->Create(LQCM_RGBA8, width, height, 1);
    return 1;
}
