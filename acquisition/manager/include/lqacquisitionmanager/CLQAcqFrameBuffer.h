#pragma once
// The 32-bit frame buffer a camera plug-in fills on its library's thread and hands to the live loop and
// to stills: the buffer, its frame lock and its frame event in one place, so every copy in or out checks
// its sizes against the buffer under the lock. Device data is outside input: a frame that does not fit
// is dropped, a DIB whose header does not match the frame is left alone.

#include <lqacquisitionmanager/lqacquisitionmanager_export.h>

#include <gdi/Bitmap.h>
#include <mfc/CCriticalSection.h>
#include <mfc/CEvent.h>
#include <win32/Types.h>

#include <cstddef>
#include <vector>

class CLQImage;

class LQACQUISITIONMANAGER_EXPORT CLQAcqFrameBuffer
{
public:
    enum CopyResult
    {
        kCopied = 1,
        kNoFrame = 0,
        // The DIB is not of the frame's width, height and 32 bits: the client must allocate again.
        kMismatch = -1,
    };

    // Rows of width x 4 bytes, zero-filled, replacing the old buffer under the frame lock; false (no
    // buffer) for sides below 1 or above 16384.
    bool Allocate(int width, int height);
    void Free();
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    std::size_t GetSize() const { return m_bytes.size(); }

    // A 24-bit frame of the buffer's size: rows of `stride` bytes (at least width x 3), `bytes` in all.
    // Source row i goes to buffer row height - 1 - i, each pixel's three bytes to the first three of the
    // buffer pixel. False, nothing copied, when the frame is shorter than the buffer's frame.
    bool StoreBgr24Reversed(const BYTE* source, std::size_t bytes, int stride);
    // 32-bit bytes as delivered, at most the buffer's size (a longer delivery is cut).
    bool StoreBytes(const BYTE* source, std::size_t bytes);

    // Waits at most `timeoutMs` for the frame event (after resetting it first when `onlyNewer`), then
    // copies the buffer in memory order into the DIB's pixels when the DIB is of the frame's width,
    // |height| and 32 bits. kNoFrame, DIB untouched, on time-out.
    CopyResult CopyToDib(BITMAPINFOHEADER* dib, DWORD timeoutMs, bool onlyNewer);
    // The same wait, then buffer row i into image line i of a 4-byte image of the frame size.
    CopyResult CopyToImage(CLQImage* image, DWORD timeoutMs, bool onlyNewer);

    // ACQ_AcquireFast of a plug-in: CopyToDib, the notify callback (when set) asked to allocate again on a
    // mismatch; 1 when a frame was written.
    int AcquireFast(BITMAPINFOHEADER* dib, DWORD timeoutMs, bool onlyNewer, void (*notify)());
    // ACQ_AllocImage of a plug-in: the image emptied, then created as a zero-filled 4-byte ARGB image of
    // the size when both sides are above 0. 0 for a null image.
    static int AllocImage(CLQImage* image, int width, int height);

    CEvent& FrameEvent() { return m_frameEvent; }
    CCriticalSection& FrameLock() { return m_frameLock; }

    // The conversion of StoreBgr24Reversed on its own (benchmarks compare it with other libraries), and
    // the scalar loop its vector form is tested against.
    static void ConvertBgr24Reversed(const BYTE* source, int stride, int width, int height, BYTE* target);
    static void ConvertBgr24ReversedScalar(const BYTE* source, int stride, int width, int height,
                                           BYTE* target);

private:
    bool WaitFrame(DWORD timeoutMs, bool onlyNewer);

    CCriticalSection m_frameLock;
    CEvent m_frameEvent;
    std::vector<BYTE> m_bytes;
    // The newest 24-bit frame, rows of width x 3 bytes, while m_packedPending: not yet expanded.
    std::vector<BYTE> m_packed;
    bool m_packedPending = false;
    int m_width = 0;
    int m_height = 0;
};
