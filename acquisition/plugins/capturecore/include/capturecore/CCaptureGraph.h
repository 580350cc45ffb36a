#pragma once
// The capture graph of a video-capture plug-in: the bound capture device, its connection through the
// RGB32 grabber into the frame buffer of the core, and the steps the plug-ins share (render tries,
// stored frame size, teardown). Each plug-in runs the steps in its own order.

#include <capturecore/CCaptureCore.h>

#include <lqcapturelayer/LqCaptureDevice.h>

#include <functional>
#include <memory>
#include <vector>

struct CaptureRenderTry
{
    GUID category;
    GUID majorType;
};

class CCaptureGraph
{
public:
    CCaptureGraph(bool mirror, bool readyEvent) : m_core(mirror, readyEvent) {}

    CCaptureCore& Core() { return m_core; }
    LqCaptureDevice* Device() { return m_device.get(); }

    // The first device in enumeration order whose name passes; false when none does.
    bool Bind(const std::function<bool(const CString& name)>& accept);
    // Tries the renders in order; S_OK at the first that works (its index in `which`), else the failure
    // of the last.
    HRESULT Render(const std::vector<CaptureRenderTry>& tries, int* which = nullptr);
    // Sets the size (and the subtype and interval when given) on the capture pin; false when refused.
    bool ApplyFormat(int width, int height, const GUID& subtype = GUID{}, LONGLONG interval = 0);
    // The grabber's connected format into the core's buffer; the failure when there is none.
    HRESULT Connect();
    HRESULT Run() { return m_device ? m_device->Run(m_core.SampleCallback()) : E_FAIL; }
    // Stops streaming and removes what lies downstream of the capture filter.
    void RemoveDownstream();
    // RemoveDownstream, then the capture filter is released.
    void ReleaseDevice();

    CString m_deviceName;

private:
    CCaptureCore m_core;
    std::unique_ptr<LqCaptureDevice> m_device;
};
