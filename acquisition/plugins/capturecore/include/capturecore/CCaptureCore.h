#pragma once
// The frame path shared by the video-capture plug-ins: the frame buffer of the connected RGB32 format, the
// frame callback that fills it, and the live and still copies that empty it. The frame lock guards the
// buffer; the buffer is replaced or freed only under it, so a copy never reads a freed buffer.

#include <lqcapturelayer/LqCaptureDevice.h>

#include <gdi/Bitmap.h>
#include <win32/Thread.h>

#include <functional>
#include <mutex>
#include <vector>

class CLQImage;

class CCaptureCore
{
public:
    // `mirror`: every row is also turned left to right; `readyEvent`: frames are taken only while the
    // ready event is set.
    CCaptureCore(bool mirror, bool readyEvent);
    ~CCaptureCore();
    CCaptureCore(const CCaptureCore&) = delete;
    CCaptureCore& operator=(const CCaptureCore&) = delete;

    // The connected format (-1 until connected) and its buffer of stride * height bytes.
    void ReplaceBuffer(int width, int height, int bitCount);
    void FreeBuffer();
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBitCount() const { return m_bitCount; }
    long GetStride() const;
    long GetImageSize() const { return GetStride() * (m_height > 0 ? m_height : 0); }

    // The buffer callback: a sample of another length, or one arriving while the ready event is clear,
    // is dropped.
    void OnSample(const BYTE* data, long length);
    LqSampleCallback SampleCallback()
    {
        return [this](const BYTE* data, long length) { OnSample(data, length); };
    }

    // Live copy into a packed DIB: 1 when the newest frame was copied; 0 (nothing written) without a new
    // frame within 1 ms or when the DIB is not the connected format (width, height, 32 bits).
    int AcquireFast(BITMAPINFOHEADER* dib);
    // Still copy: the image is made at the frame size in colour model 155, then up to 100 attempts of at
    // most 1 ms for a frame. 1 copied; 0 after 100 failed attempts or without a format.
    int AcquireStill(CLQImage* image);
    // Empties and creates the image at the frame size (32-bit ARGB, zero-filled); 0 without a format.
    int AllocImage(CLQImage* image);

    void SetReady(bool ready);
    void ClearNewFrame();
    void SetNewFrame();

    // The wait of the frame path (a test clock stands in for it): WAIT_OBJECT_0 or WAIT_TIMEOUT.
    using WaitFunction = std::function<DWORD(HANDLE event, DWORD milliseconds)>;
    void SetWaitFunction(WaitFunction wait) { m_wait = std::move(wait); }

private:
    void CopyRows(BYTE* const* rows) const;

    const bool m_mirror;
    const bool m_useReady;
    int m_width = -1;
    int m_height = -1;
    int m_bitCount = -1;
    std::vector<BYTE> m_frame;
    mutable std::mutex m_frameLock;
    HANDLE m_newFrame;
    HANDLE m_ready;
    WaitFunction m_wait;
};
