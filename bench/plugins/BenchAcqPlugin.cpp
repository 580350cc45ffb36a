// The benchmark camera: 2592 x 1944 32-bit frames from LqSimFrame, unthrottled, written straight into the
// client's canvas as a camera library hands over a ready frame, so that a live frame costs the camera no
// more than one copy and the rows measure the manager. BenchAcq_FrameTime tells when the last frame
// written was made.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqsimframe/LqSimFrame.h>

#include <mfc/CCriticalSection.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

LqSimFrame g_frame;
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
    g_frame.SetFormat(kWidth, kHeight, 32);
    return 1;
}

int ACQ_Release() { return 1; }

int ACQ_AcquireFast(BITMAPINFOHEADER* dib)
{
    if (!dib || dib->biWidth != kWidth || std::abs(dib->biHeight) != kHeight || dib->biBitCount != 32)
        return 0;
    g_grabLock->Lock();
    const std::uint64_t made = LqSimFrame::Now();
    const bool got = g_frame.Next(reinterpret_cast<BYTE*>(dib) + dib->biSize, kWidth * 4);
    if (got)
        g_frameTime = made;
    g_grabLock->Unlock();
    return got ? 1 : 0;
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
