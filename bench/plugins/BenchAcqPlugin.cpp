// The benchmark camera: 2592 x 1944 32-bit frames, unthrottled, handed over as a camera library hands over
// a ready frame: one copy of a frame made by LqSimFrame before the run into the client's canvas, as the
// real plug-ins copy their frame buffer. So a live frame costs the camera no more than that copy and the
// rows measure the manager. BenchAcq_FrameTime tells when the last frame written was handed over.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqsimframe/LqSimFrame.h>

#include <mfc/CCriticalSection.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

std::vector<BYTE> g_ready;
std::atomic<std::uint64_t> g_frameTime{0};
CCriticalSection* g_grabLock = nullptr;

class BenchProperty : public CLQAcquisitionDeviceProperty
{
public:
    BenchProperty() { m_strDevice = "BenchCam"; }
};

} // namespace

extern "C" __attribute__((visibility("default"))) std::uint64_t BenchAcq_FrameTime() { return g_frameTime; }

int ACQ_Initial(HINSTANCE, HWND, CCriticalSection* grabLock)
{
    g_grabLock = grabLock;
    LqSimFrame frame;
    frame.SetFormat(kWidth, kHeight, 32);
    g_ready.resize(frame.GetImageSize());
    frame.Next(g_ready.data(), frame.GetStride());
    return 1;
}

int ACQ_Release()
{
    std::vector<BYTE>().swap(g_ready);
    return 1;
}

int ACQ_AcquireFast(BITMAPINFOHEADER* dib)
{
    if (!dib || dib->biWidth != kWidth || std::abs(dib->biHeight) != kHeight || dib->biBitCount != 32)
        return 0;
    g_grabLock->Lock();
    const std::uint64_t made = LqSimFrame::Now();
    std::memcpy(reinterpret_cast<BYTE*>(dib) + dib->biSize, g_ready.data(), g_ready.size());
    g_frameTime = made;
    g_grabLock->Unlock();
    return 1;
}

CLQAcquisitionDeviceProperty* ACQ_GetNewDeviceProperty() { return new BenchProperty; }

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
