#pragma once
// The simulated capture devices: a script of devices (names, duplicates, unreadable entries, pins and
// their render results, formats, controls, inputs) that the enumeration lists before the V4L2 devices
// when LQ_SIMULATED_CAMERA=1; LQ_SIMULATED_CAMERA_IMAGE names an image file the default device shows. A bound
// device delivers LqSimFrame frames (32 bits, bottom row first, the frame stamp in the top row) on demand or
// from a thread of its own, samples of any length, stills, drops and disconnects, and records what the
// plug-in asked of it.

#include <lqcapturelayer/lqcapturelayer_export.h>

#include <lqcapturelayer/LqCaptureDevice.h>

#include <lqsimframe/LqSimFrame.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

struct LqSimPin
{
    GUID category{};
    GUID majorType{};
    HRESULT render = S_OK;
};

struct LqSimDeviceSpec
{
    CString name;
    // False: the enumeration cannot read the name and skips the device.
    bool readable = true;
    // Default: a capture pin (video) that renders and a preview pin that does not.
    std::vector<LqSimPin> pins;
    bool videoPort = false;
    bool stillPin = false;
    // Offered sizes (subtype YUY2 unless given); the first is the initial format.
    std::vector<LqMediaFormat> formats;
    HRESULT connected = S_OK; // result of the connected-format query
    HRESULT run = S_OK;
    bool cameraControl = true;
    bool procAmp = true;
    std::vector<CString> inputs;
    // Frames show this image file (LqSimFrame::SetImageFile) when not empty; one that cannot be read gives
    // a message on the error output and the pattern frames.
    CString imageFile;
    // Frames per second that Run delivers from a thread of its own until Stop, as a camera would; 0: only
    // what the test side delivers.
    double streamRate = 0;
};

class LQCAPTURELAYER_EXPORT LqSimCaptureDevice : public LqCaptureDevice
{
public:
    explicit LqSimCaptureDevice(const LqSimDeviceSpec& spec);
    ~LqSimCaptureDevice() override;

    CString GetFriendlyName() const override { return m_spec.name; }
    int GetOutputPinCount() const override;
    bool HasVideoPortPin() const override { return m_spec.videoPort; }
    std::vector<LqMediaFormat> GetFormats() override { return m_spec.formats; }
    HRESULT GetFormat(LqMediaFormat& format) override;
    HRESULT SetFormat(const LqMediaFormat& format) override;
    HRESULT Render(const GUID& category, const GUID& majorType) override;
    HRESULT GetConnectedFormat(int& width, int& height, int& bitCount) override;
    HRESULT RenderNull(const GUID& category, const GUID& majorType) override;
    HRESULT ConnectStill(LqSampleCallback callback) override;
    HRESULT Run(LqSampleCallback callback) override;
    void Stop() override;
    void Disconnect() override;
    bool HasCameraControl() const override { return m_spec.cameraControl; }
    bool HasVideoProcAmp() const override { return m_spec.procAmp; }
    HRESULT SetCameraControl(long property, long value, long flags) override;
    HRESULT SetVideoProcAmp(long property, long value, long flags) override;
    std::vector<LqControlInfo> GetControls() override;
    HRESULT SetControl(unsigned id, int value) override;
    std::vector<CString> GetInputs() override { return m_spec.inputs; }
    int GetInput() override { return m_input; }
    HRESULT SetInput(int index) override;

    // Test side. Each returns false when the device is not running (or disconnected).
    // The next LqSimFrame frame in the connected format, through the callback on the caller's thread.
    bool DeliverFrame();
    // Any bytes and length through the callback.
    bool DeliverSample(const BYTE* data, long length);
    bool DeliverStill();
    // A thread delivering frames at the rate (0: as fast as the callback takes them) until Stop.
    void StartStreaming(double framesPerSecond);
    void SetDropEvery(int n);
    // A disconnected device delivers nothing; the plug-in sees no more frames.
    void SetConnected(bool connected);
    LqSimFrame& Frame() { return m_frame; }

    // What the plug-in asked: renders tried (category, major type), into a null renderer, formats set,
    // control calls in order ('C' camera control or 'P' video processing, property, value, flags).
    struct ControlCall
    {
        char kind;
        long property;
        long value;
        long flags;
    };
    std::vector<std::pair<GUID, GUID>> renders;
    std::vector<std::pair<GUID, GUID>> nullRenders;
    std::vector<LqMediaFormat> formatsSet;
    std::vector<ControlCall> controlCalls;
    std::atomic<bool> running{false};

private:
    void StopThread();

    LqSimDeviceSpec m_spec;
    LqMediaFormat m_format;
    bool m_connected = false;
    int m_input = 0;
    std::mutex m_lock; // frame source and callbacks
    LqSimFrame m_frame;
    std::vector<BYTE> m_sample;
    LqSampleCallback m_callback;
    LqSampleCallback m_still;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_present{true};
};

namespace LqSimCapture {
// Replaces the script; an empty one lists no simulated device.
LQCAPTURELAYER_EXPORT void SetDevices(const std::vector<LqSimDeviceSpec>& devices);
// The script of the run command: one device "Simulated Camera", 640 x 480 and 1280 x 960. With the image
// file of LQ_SIMULATED_CAMERA_IMAGE it shows that file at its own size, offered first, and streams by
// itself at 10 frames per second once run.
LQCAPTURELAYER_EXPORT void SetDefaultDevices();
LQCAPTURELAYER_EXPORT std::vector<LqSimDeviceSpec> Devices();
// The device bound last (null when it has been deleted since).
LQCAPTURELAYER_EXPORT LqSimCaptureDevice* Bound();
// Bindings made so far.
LQCAPTURELAYER_EXPORT int BindCount();
} // namespace LqSimCapture
