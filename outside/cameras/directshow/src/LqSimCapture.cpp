/*
 * Plays scripted capture devices in process. A script, set by a test or built from the
 * environment, gives the specs from which devices are made, and the device constructed last is
 * remembered for the test side. A device must be connected with Render before Run stores the
 * callback; frames then reach it from the test's calls or from the device's own thread. The script
 * globals have one lock, and each device has another for its frame source and callbacks, which
 * stays held while a callback runs.
 */
#include <lqcapturelayer/LqSimCapture.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Guards the four globals below. The device constructor and destructor take it too, so no device
// may be created or deleted while it is held.
std::mutex g_scriptLock;
std::vector<LqSimDeviceSpec> g_devices;
// While false, Devices builds the default script anew on each call and so follows changes in the
// environment.
bool g_scripted = false;
LqSimCaptureDevice* g_bound = nullptr;
int g_bindCount = 0;

constexpr double kImageStreamRate = 10;

void reportImageError(const std::string& error)
{
    std::fprintf(stderr, "Simulated camera: %s; it shows its test pattern instead.\n", error.c_str());
}

std::vector<LqSimDeviceSpec> defaultDevices()
{
    LqSimDeviceSpec device;
    device.name = "Simulated Camera";
    device.formats = {{lqcapture::kSubtypeYUY2, 640, 480, 333333},
                      {lqcapture::kSubtypeYUY2, 1280, 960, 333333}};
    device.inputs = {CString("Camera 1"), CString("Camera 2")};
    const char* image = std::getenv("LQ_SIMULATED_CAMERA_IMAGE");
    // An empty variable counts as unset.
    if (image && *image) {
        device.imageFile = image;
        device.streamRate = kImageStreamRate;
        int width = 0, height = 0;
        std::string error;
        // A file that cannot be read still streams, the pattern at the usual size; Render says why.
        if (LqSimFrame::ReadImageSize(image, width, height, error)) {
            // At 10 frames per second the interval is 10000000 / 10 = 1000000 units of 100 ns.
            const LqMediaFormat own{lqcapture::kSubtypeYUY2, width, height,
                                    static_cast<LONGLONG>(10000000 / kImageStreamRate)};
            // Removes a default of the image's size first, so that size is not offered twice: a
            // 640 x 480 image leaves its own entry and 1280 x 960.
            std::erase_if(device.formats, [&](const LqMediaFormat& f) { return f.SameSize(own); });
            device.formats.insert(device.formats.begin(), own);
        }
    }
    return {device};
}

bool sameGuid(const GUID& a, const GUID& b) { return IsEqualGUID(a, b); }

// Controls of every simulated device: what a page shows and the plug-ins set.
constexpr unsigned kControlBase = 100;

} // namespace

LqSimCaptureDevice::LqSimCaptureDevice(const LqSimDeviceSpec& spec) : m_spec(spec)
{
    if (m_spec.pins.empty())
        m_spec.pins = {{lqcapture::kPinCategoryCapture, lqcapture::kMediaTypeVideo, S_OK},
                       {lqcapture::kPinCategoryPreview, lqcapture::kMediaTypeVideo, VFW_E_CANNOT_RENDER}};
    // Guarantees that front() on the next step has an element.
    if (m_spec.formats.empty())
        m_spec.formats = {{lqcapture::kSubtypeYUY2, 640, 480, 333333}};
    m_format = m_spec.formats.front();
    std::lock_guard lock(g_scriptLock);
    g_bound = this;
    ++g_bindCount;
}

LqSimCaptureDevice::~LqSimCaptureDevice()
{
    // The thread uses the frame, buffer and callback of this object, so it must have ended before
    // they are destroyed.
    StopThread();
    std::lock_guard lock(g_scriptLock);
    // A device bound later stays registered when an older one is deleted.
    if (g_bound == this)
        g_bound = nullptr;
}

int LqSimCaptureDevice::GetOutputPinCount() const
{
    return static_cast<int>(m_spec.pins.size()) + (m_spec.stillPin ? 1 : 0) + (m_spec.videoPort ? 1 : 0);
}

HRESULT LqSimCaptureDevice::GetFormat(LqMediaFormat& format)
{
    format = m_format;
    return S_OK;
}

HRESULT LqSimCaptureDevice::SetFormat(const LqMediaFormat& format)
{
    // Recorded before any check, so refused requests appear in the list as well.
    formatsSet.push_back(format);
    // The format is fixed while connected; Disconnect must come first.
    if (m_connected)
        return E_FAIL;
    for (const LqMediaFormat& offered : m_spec.formats)
        if (offered.SameSize(format)) {
            m_format.width = format.width;
            m_format.height = format.height;
            if (format.subtype.Data1)
                m_format.subtype = format.subtype;
            if (format.interval)
                m_format.interval = format.interval;
            return S_OK;
        }
    return E_FAIL;
}

HRESULT LqSimCaptureDevice::Render(const GUID& category, const GUID& majorType)
{
    renders.emplace_back(category, majorType);
    // Only one pin can be connected at a time, though the attempt is still recorded above.
    if (m_connected)
        return VFW_E_CANNOT_RENDER;
    for (const LqSimPin& pin : m_spec.pins)
        if (sameGuid(pin.category, category) && sameGuid(pin.majorType, majorType)) {
            if (LqSucceeded(pin.render)) {
                // A pin scripted to fail leaves the device unconnected. On success the frame
                // source and the sample buffer are sized together, because DeliverFrame writes
                // whole frames into that buffer.
                m_connected = true;
                std::lock_guard lock(m_lock);
                m_frame.SetFormat(m_format.width, m_format.height, 32);
                m_sample.assign(m_frame.GetImageSize(), 0);
                std::string error;
                // A frame source that already holds an image keeps it, so connecting again does
                // not load the file again.
                if (!m_spec.imageFile.IsEmpty() && !m_frame.HasImage() &&
                    !m_frame.SetImageFile(m_spec.imageFile.GetString(), error))
                    reportImageError(error);
            }
            return pin.render;
        }
    return VFW_E_CANNOT_RENDER;
}

HRESULT LqSimCaptureDevice::GetConnectedFormat(int& width, int& height, int& bitCount)
{
    if (!m_connected)
        return VFW_E_NOT_CONNECTED;
    if (!LqSucceeded(m_spec.connected))
        return m_spec.connected;
    width = m_format.width;
    height = m_format.height;
    bitCount = 32;
    return S_OK;
}

HRESULT LqSimCaptureDevice::RenderNull(const GUID& category, const GUID& majorType)
{
    nullRenders.emplace_back(category, majorType);
    // Leaves the connection state alone, so a null renderer can be attached before or after
    // Render.
    for (const LqSimPin& pin : m_spec.pins)
        if (sameGuid(pin.category, category) && sameGuid(pin.majorType, majorType))
            return pin.render;
    return VFW_E_CANNOT_RENDER;
}

HRESULT LqSimCaptureDevice::ConnectStill(LqSampleCallback callback)
{
    if (!m_spec.stillPin)
        return E_NOTIMPL;
    std::lock_guard lock(m_lock);
    m_still = std::move(callback);
    return S_OK;
}

HRESULT LqSimCaptureDevice::Run(LqSampleCallback callback)
{
    // A missing connection is reported ahead of a scripted Run failure.
    if (!m_connected || !LqSucceeded(m_spec.run))
        return m_connected ? m_spec.run : VFW_E_NOT_CONNECTED;
    {
        // The lock ends with this block because StartStreaming takes it again, and std::mutex is
        // not recursive.
        std::lock_guard lock(m_lock);
        m_callback = std::move(callback);
        running = true;
    }
    if (m_spec.streamRate > 0)
        StartStreaming(m_spec.streamRate);
    return S_OK;
}

// Sets the flag, waits for the thread and clears the flag again, since a flag left set would end
// the next stream at once. The caller must not hold m_lock: the thread may be waiting for it in
// DeliverFrame, and join would never return. For the same reason a frame callback must not call
// Stop.
void LqSimCaptureDevice::StopThread()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_stop = false;
}

void LqSimCaptureDevice::Stop()
{
    // Joined before the lock is taken, as StopThread requires. Once Stop returns, the stored
    // callback is no longer called.
    StopThread();
    std::lock_guard lock(m_lock);
    running = false;
    m_callback = nullptr;
}

void LqSimCaptureDevice::Disconnect()
{
    Stop();
    std::lock_guard lock(m_lock);
    // Stop leaves the still callback in place; only here is it dropped, together with the
    // connection.
    m_still = nullptr;
    m_connected = false;
}

HRESULT LqSimCaptureDevice::SetCameraControl(long property, long value, long flags)
{
    if (!m_spec.cameraControl)
        return E_NOTIMPL;
    controlCalls.push_back({'C', property, value, flags});
    return S_OK;
}

HRESULT LqSimCaptureDevice::SetVideoProcAmp(long property, long value, long flags)
{
    if (!m_spec.procAmp)
        return E_NOTIMPL;
    controlCalls.push_back({'P', property, value, flags});
    return S_OK;
}

std::vector<LqControlInfo> LqSimCaptureDevice::GetControls()
{
    if (!m_spec.procAmp)
        return {};
    // The values are fixed: the page shows 128 and 32 again even after SetControl, which only
    // records the call.
    return {{kControlBase + VideoProcAmp_Brightness, "Brightness", 0, 255, 1, 128, false},
            {kControlBase + VideoProcAmp_Contrast, "Contrast", 0, 255, 1, 32, false}};
}

HRESULT LqSimCaptureDevice::SetControl(unsigned id, int value)
{
    // Accepts ids 100 to 109. For example 101 becomes property 1, contrast, and is recorded as a
    // manual 'P' call.
    if (id < kControlBase || id > kControlBase + VideoProcAmp_Gain)
        return E_PROP_ID_UNSUPPORTED;
    return SetVideoProcAmp(static_cast<long>(id - kControlBase), value, VideoProcAmp_Flags_Manual);
}

HRESULT LqSimCaptureDevice::SetInput(int index)
{
    if (index < 0 || index >= static_cast<int>(m_spec.inputs.size()))
        return E_INVALIDARG;
    m_input = index;
    return S_OK;
}

bool LqSimCaptureDevice::DeliverFrame()
{
    std::lock_guard lock(m_lock);
    if (!running || !m_present || !m_callback)
        return false;
    // No callback is made when the frame source yields nothing, so false can also come from a
    // running device.
    if (!m_frame.Next(m_sample.data(), m_frame.GetStride()))
        return false;
    m_callback(m_sample.data(), static_cast<long>(m_sample.size()));
    return true;
}

bool LqSimCaptureDevice::DeliverSample(const BYTE* data, long length)
{
    std::lock_guard lock(m_lock);
    if (!running || !m_present || !m_callback)
        return false;
    // The bytes are handed on as they are, without comparing the length with the frame size.
    m_callback(data, length);
    return true;
}

bool LqSimCaptureDevice::DeliverStill()
{
    std::lock_guard lock(m_lock);
    if (!running || !m_present || !m_still)
        return false;
    // Stills draw on the same frame source and buffer as the video, so each one moves the frame
    // sequence on.
    m_frame.Next(m_sample.data(), m_frame.GetStride());
    m_still(m_sample.data(), static_cast<long>(m_sample.size()));
    return true;
}

void LqSimCaptureDevice::StartStreaming(double framesPerSecond)
{
    // Assigning to a std::thread that is still joinable ends the program, so an earlier stream is
    // stopped first.
    StopThread();
    {
        std::lock_guard lock(m_lock);
        m_frame.SetRate(framesPerSecond);
    }
    m_thread = std::thread([this] {
        while (!m_stop) {
            // The short sleep keeps the loop from spinning while there is nothing to deliver.
            if (!DeliverFrame())
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
}

void LqSimCaptureDevice::SetDropEvery(int n)
{
    std::lock_guard lock(m_lock);
    m_frame.SetDropEvery(n);
}

// Atomic, so it needs no lock. The pin stays connected and the thread keeps running; deliveries
// resume when this is set back to true.
void LqSimCaptureDevice::SetConnected(bool connected) { m_present = connected; }

namespace LqSimCapture {

void SetDevices(const std::vector<LqSimDeviceSpec>& devices)
{
    std::lock_guard lock(g_scriptLock);
    g_devices = devices;
    // Needed so that an empty script means no devices instead of falling back to the default.
    g_scripted = true;
}

void SetDefaultDevices()
{
    std::lock_guard lock(g_scriptLock);
    // Reads the environment now and keeps the result, unlike the unscripted case in Devices.
    g_devices = defaultDevices();
    g_scripted = true;
}

std::vector<LqSimDeviceSpec> Devices()
{
    std::lock_guard lock(g_scriptLock);
    // Returns a copy, so callers can construct devices from it after the lock is released.
    return g_scripted ? g_devices : defaultDevices();
}

LqSimCaptureDevice* Bound()
{
    std::lock_guard lock(g_scriptLock);
    // The device belongs to whoever bound it; the pointer is valid only until that owner deletes
    // it.
    return g_bound;
}

int BindCount()
{
    std::lock_guard lock(g_scriptLock);
    return g_bindCount;
}

} // namespace LqSimCapture
