// The benchmark camera: 2592 x 1944 24-bit frames from LqSimFrame, unthrottled, expanded into the
// client's 32-bit canvas. BenchAcq_FrameTime tells when the last frame written was made.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/LQAcquisitionPlugin.h>
#include <lqsimframe/LqSimFrame.h>

#include <mfc/CCriticalSection.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

LqSimFrame g_frame;
std::vector<BYTE> g_rows;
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
    g_frame.SetFormat(kWidth, kHeight, 24);
    g_rows.resize(g_frame.GetImageSize());
    return 1;
}

int ACQ_Release() { return 1; }

int ACQ_AcquireFast(BITMAPINFOHEADER* dib)
{
    if (!dib || dib->biWidth != kWidth || std::abs(dib->biHeight) != kHeight || dib->biBitCount != 32)
        return 0;
    g_grabLock->Lock();
    const std::uint64_t made = LqSimFrame::Now();
    const bool got = g_frame.Next(g_rows.data(), g_frame.GetStride());
    if (got) {
        BYTE* out = reinterpret_cast<BYTE*>(dib) + dib->biSize;
        for (int y = 0; y < kHeight; ++y) {
            const BYTE* in = g_rows.data() + static_cast<std::size_t>(y) * g_frame.GetStride();
            BYTE* to = out + static_cast<std::size_t>(y) * kWidth * 4;
            for (int x = 0; x < kWidth; ++x) {
                to[4 * x] = in[3 * x];
                to[4 * x + 1] = in[3 * x + 1];
                to[4 * x + 2] = in[3 * x + 2];
                to[4 * x + 3] = 255;
            }
        }
        g_frameTime = made;
    }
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
