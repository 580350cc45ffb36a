#pragma once
// A V4L2 capture node as a capture device: the card name, one capture pin (video), formats, sizes and
// discrete intervals as its stream configuration, mmap streaming with bounded polls on a thread of its
// own, controls as camera control and video processing, inputs as the crossbar. No still pin.

#include <lqcapturelayer/LqCaptureDevice.h>
#include <lqcapturelayer/LqDeviceAccess.h>
#include <lqcapturelayer/LqFrameConverter.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class LqV4L2Device : public LqCaptureDevice
{
public:
    // The card name of a capture node; empty when it is none or cannot be read.
    static CString ReadCardName(LqDeviceAccess& access, const std::string& path);
    // Null when the node cannot be opened.
    static std::unique_ptr<LqV4L2Device> Open(LqDeviceAccess& access, const std::string& path);
    ~LqV4L2Device() override;

    CString GetFriendlyName() const override { return m_name; }
    int GetOutputPinCount() const override { return 1; }
    std::vector<LqMediaFormat> GetFormats() override;
    HRESULT GetFormat(LqMediaFormat& format) override;
    HRESULT SetFormat(const LqMediaFormat& format) override;
    HRESULT Render(const GUID& category, const GUID& majorType) override;
    HRESULT GetConnectedFormat(int& width, int& height, int& bitCount) override;
    HRESULT Run(LqSampleCallback callback) override;
    void Stop() override;
    void Disconnect() override;
    bool HasCameraControl() const override { return true; }
    bool HasVideoProcAmp() const override { return true; }
    HRESULT SetCameraControl(long property, long value, long flags) override;
    HRESULT SetVideoProcAmp(long property, long value, long flags) override;
    std::vector<LqControlInfo> GetControls() override;
    HRESULT SetControl(unsigned id, int value) override;
    std::vector<CString> GetInputs() override;
    int GetInput() override;
    HRESULT SetInput(int index) override;

    // DirectShow exposure (log2 seconds) in V4L2's 100 us units, and back.
    static int ExposureToV4L2(long exponent);

private:
    LqV4L2Device(LqDeviceAccess& access, int fd, const CString& name);
    int Ioctl(unsigned long request, void* argument);
    HRESULT SetCtrl(std::uint32_t id, int value);
    void StreamLoop();
    void ReleaseBuffers();

    struct Buffer
    {
        void* start = nullptr;
        std::size_t length = 0;
    };

    LqDeviceAccess& m_access;
    int m_fd = -1;
    CString m_name;
    bool m_connected = false;
    std::uint32_t m_pixelFormat = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerLine = 0;
    std::vector<Buffer> m_buffers;
    LqFrameConverter m_converter;
    std::vector<BYTE> m_rgb;
    LqSampleCallback m_callback;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_gone{false};
};
