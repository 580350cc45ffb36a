// The simulated camera of the program's tests and benchmarks: LqSimFrame frames in 32 bits straight into
// the client's canvas at a set rate, a frame-format change and the external trigger fired from threads of
// their own (as a camera driver does), and a count of the frames written.

#include "QuendalSimCam.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqsimframe/LqSimFrame.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <mfc/CCriticalSection.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

#define LQ_SIMCAM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

LqSimFrame g_frame;
CCriticalSection* g_grabLock = nullptr;
std::atomic<int> g_written{0};
std::atomic<LQAcqCallback> g_notify{nullptr};
std::atomic<LQAcqCallback> g_trigger{nullptr};

class SimCamProperty : public CLQAcquisitionDeviceProperty
{
public:
    SimCamProperty() { m_strDevice = "QuendalSimCam"; }
};

// The plug-in's own lock (the manager hands it over at start) guards the frame source.
struct FrameLock
{
    FrameLock()
    {
        if (g_grabLock)
            g_grabLock->Lock();
    }
    ~FrameLock()
    {
        if (g_grabLock)
            g_grabLock->Unlock();
    }
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;
};

void FireFrom(const std::atomic<LQAcqCallback>& callback)
{
    std::thread([&callback] {
        if (LQAcqCallback call = callback.load())
            call();
    }).join();
}

} // namespace

LQ_SIMCAM_EXPORT void SimCam_SetRate(double framesPerSecond)
{
    FrameLock lock;
    g_frame.SetRate(framesPerSecond);
}

LQ_SIMCAM_EXPORT int SimCam_SetFormat(int width, int height)
{
    bool set = false;
    {
        FrameLock lock;
        set = g_frame.SetFormat(width, height, 32);
    }
    FireFrom(g_notify);
    return set ? 1 : 0;
}

LQ_SIMCAM_EXPORT void SimCam_FireTrigger() { FireFrom(g_trigger); }

LQ_SIMCAM_EXPORT int SimCam_Written() { return g_written; }

LQ_SIMCAM_EXPORT std::uint32_t SimCam_Produced()
{
    FrameLock lock;
    return g_frame.GetCounter();
}

int ACQ_Initial(HINSTANCE, HWND, CCriticalSection* grabLock)
{
    g_grabLock = grabLock;
    FrameLock lock;
    if (const char* size = std::getenv("QUENDAL_SIMCAM_SIZE")) {
        int w = 0;
        int h = 0;
        if (std::sscanf(size, "%dx%d", &w, &h) == 2)
            g_frame.SetFormat(w, h, 32);
    } else {
        g_frame.SetFormat(640, 480, 32);
    }
    return 1;
}

int ACQ_Release() { return 1; }

int ACQ_Check() { return 1; }

int ACQ_AcquireFast(BITMAPINFOHEADER* dib)
{
    FrameLock lock;
    // A canvas of another size waits for the client to follow the format.
    if (!dib || dib->biBitCount != 32 || dib->biWidth != g_frame.GetWidth() ||
        std::abs(dib->biHeight) != g_frame.GetHeight())
        return 0;
    BYTE* bits = reinterpret_cast<BYTE*>(dib) + dib->biSize;
    if (!g_frame.Next(bits, g_frame.GetStride()))
        return 0;
    ++g_written;
    return 1;
}

int ACQ_Acquire4StillImage(CLQImage* image)
{
    FrameLock lock;
    if (!image || !image->Create(LQCM_RGB8, g_frame.GetWidth(), g_frame.GetHeight(), 1))
        return 0;
    return 1;
}

int ACQ_AllocImage(CLQImage* image)
{
    FrameLock lock;
    image->Create(LQCM_RGB8, g_frame.GetWidth(), g_frame.GetHeight(), 1);
    return 1;
}

int ACQ_GetWidth(int* width)
{
    FrameLock lock;
    *width = g_frame.GetWidth();
    return 1;
}

int ACQ_GetHeight(int* height)
{
    FrameLock lock;
    *height = g_frame.GetHeight();
    return 1;
}

int ACQ_GetDepth(int* depth)
{
    *depth = 32;
    return 1;
}

int ACQ_SetNotityFunction(LQAcqCallback notify)
{
    g_notify = notify;
    return 1;
}

int ACQ_SetExtTriggerGrab(LQAcqCallback trigger)
{
    g_trigger = trigger;
    return 1;
}

CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty() { return new SimCamProperty; }

int ACQ_GetDeviceCount(int* count)
{
    *count = 1;
    return 1;
}

int ACQ_DeletePropertyBaseObject(CLQAcquisitionDeviceProperty* property)
{
    delete property;
    return 1;
}
