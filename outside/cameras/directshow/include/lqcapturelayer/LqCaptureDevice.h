#pragma once
// A video input device as the capture plug-ins drive it: the capture filter of a graph with its output
// pins, the stream configuration of its capture pin, the connection of a pin through an RGB32 sample
// grabber, streaming into a buffer callback, camera control, video processing and the crossbar. Devices
// come from two backends: the simulated one (listed first, only with LQ_SIMULATED_CAMERA=1) and V4L2.
//
// Samples reach the callback on a thread of the device as RGB32 rows, bottom row first, stride
// width * 4; the pointer is valid only during the call. Calls other than the callback's come from one
// thread at a time.

#include <lqcapturelayer/lqcapturelayer_export.h>

#include <lqcapturelayer/LqCaptureTypes.h>

#include <functional>
#include <memory>
#include <vector>

using LqSampleCallback = std::function<void(const BYTE* data, long length)>;

class LQCAPTURELAYER_EXPORT LqCaptureDevice
{
public:
    LqCaptureDevice() = default;
    LqCaptureDevice(const LqCaptureDevice&) = delete;
    LqCaptureDevice& operator=(const LqCaptureDevice&) = delete;
    virtual ~LqCaptureDevice() = default;

    virtual CString GetFriendlyName() const = 0;
    virtual int GetOutputPinCount() const = 0;
    virtual bool HasVideoPortPin() const { return false; }

    // Stream configuration of the capture pin. SetFormat answers a failure and keeps the format when
    // the device refuses it; a zero interval or subtype leaves that part as it is.
    virtual std::vector<LqMediaFormat> GetFormats() = 0;
    virtual HRESULT GetFormat(LqMediaFormat& format) = 0;
    virtual HRESULT SetFormat(const LqMediaFormat& format) = 0;

    // Connects the pin of that category and major type through the RGB32 grabber; a failure leaves
    // nothing connected. GetConnectedFormat: the grabber's format once connected.
    virtual HRESULT Render(const GUID& category, const GUID& majorType) = 0;
    virtual HRESULT GetConnectedFormat(int& width, int& height, int& bitCount) = 0;
    // Connects another pin of that category and major type straight into a null renderer (its samples
    // are dropped), beside the grabber's connection; VFW_E_CANNOT_RENDER without such a pin.
    virtual HRESULT RenderNull(const GUID& category, const GUID& majorType);
    // Connects the still pin to a second grabber; E_NOTIMPL without one.
    virtual HRESULT ConnectStill(LqSampleCallback callback);
    // Starts and stops streaming into the callback; Stop waits until no callback runs.
    virtual HRESULT Run(LqSampleCallback callback) = 0;
    virtual void Stop() = 0;
    // Removes every connection downstream of the capture filter (stops first).
    virtual void Disconnect() = 0;

    // E_PROP_ID_UNSUPPORTED for a property the device lacks, E_NOTIMPL without the interface.
    virtual bool HasCameraControl() const { return false; }
    virtual bool HasVideoProcAmp() const { return false; }
    virtual HRESULT SetCameraControl(long property, long value, long flags);
    virtual HRESULT SetVideoProcAmp(long property, long value, long flags);

    // What the property pages show: adjustable values and video inputs (the crossbar).
    virtual std::vector<LqControlInfo> GetControls() { return {}; }
    virtual HRESULT SetControl(unsigned id, int value);
    virtual std::vector<CString> GetInputs() { return {}; }
    virtual int GetInput() { return -1; }
    virtual HRESULT SetInput(int index);
};

// The names of the video input devices in enumeration order (equal names may repeat): S_OK, or S_FALSE
// when there is none.
LQCAPTURELAYER_EXPORT HRESULT LqEnumerateVideoInputs(std::vector<CString>& names);
// The first device, in enumeration order, whose name passes the test; null when none does.
LQCAPTURELAYER_EXPORT std::unique_ptr<LqCaptureDevice>
LqBindVideoInput(const std::function<bool(const CString& name)>& accept);
// True when LQ_SIMULATED_CAMERA is "1".
LQCAPTURELAYER_EXPORT bool LqSimulatedCameraEnabled();
