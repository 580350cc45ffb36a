#include <lqcameraapi/CameraApi.h>
#include <lqcameraapi/LqCameraApiSim.h>

#include <lqsimframe/LqSimClock.h>
#include <lqsimframe/LqSimFrame.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::mutex g_lock;
std::condition_variable g_framesChanged;

LqCameraApiSimState defaultState()
{
    LqCameraApiSimState s;
    const auto prop = [&s](ULONG number, float value, float min, float max) {
        s.properties[number] = LqCameraApiSimProperty{value, 0, min, max};
    };
    prop(LUCAM_PROP_BRIGHTNESS, 1.0f, 0.0f, 4.0f);
    prop(LUCAM_PROP_CONTRAST, 1.0f, 0.0f, 4.0f);
    prop(LUCAM_PROP_HUE, 0.0f, -180.0f, 180.0f);
    prop(LUCAM_PROP_SATURATION, 1.0f, 0.0f, 2.0f);
    prop(LUCAM_PROP_GAMMA, 1.0f, 0.5f, 2.5f);
    prop(LUCAM_PROP_EXPOSURE, 50.0f, 0.01f, 600.0f);
    prop(LUCAM_PROP_GAIN, 1.0f, 0.25f, 16.0f);
    prop(LUCAM_PROP_GAIN_RED, 1.0f, 0.0f, 4.0f);
    prop(LUCAM_PROP_GAIN_BLUE, 1.0f, 0.0f, 4.0f);
    prop(LUCAM_PROP_GAIN_GREEN1, 1.0f, 0.0f, 4.0f);
    prop(LUCAM_PROP_GAIN_GREEN2, 1.0f, 0.0f, 4.0f);
    prop(LUCAM_PROP_SPEED, 1.0f, 1.0f, 3.0f);
    prop(LUCAM_PROP_FLIPPING, 0.0f, 0.0f, 3.0f);
    return s;
}

// Defined before the camera, so the camera's thread is stopped before the state goes at exit.
LqCameraApiSimState g_state = defaultState();

LqCameraApiSimState& state() { return g_state; }

void record(const char* what, std::vector<double> args = {})
{
    state().calls.push_back(LqCameraApiSimCall{what, LqSimClock::NowMs(), std::move(args)});
}

// The one camera: its handle is the address of this object.
struct Camera
{
    LucamRgbPreviewCallback callback = nullptr;
    void* context = nullptr;
    LONG callbackId = -1;
    std::atomic<bool> streaming{false};
    std::thread thread;
    // Held while a frame is handed over, so removing the callback waits for it.
    std::mutex delivery;

    void Run();
    ~Camera() { Stop(); }
    void Stop()
    {
        if (!streaming.exchange(false))
            return;
        if (thread.joinable())
            thread.join();
    }
};

Camera g_camera;
LONG g_nextCallbackId = 1;

bool isCamera(HANDLE handle) { return handle == reinterpret_cast<HANDLE>(&g_camera) && state().open; }

void Camera::Run()
{
    LqSimFrame frame;
    std::vector<BYTE> bytes;
    double rate = -1;
    while (streaming) {
        LUCAM_FRAME_FORMAT format;
        double wanted;
        bool connected;
        long extra;
        {
            std::lock_guard lock(g_lock);
            format = state().format;
            wanted = state().maxRate;
            connected = state().connected;
            extra = state().extraBytes;
            frame.SetDropEvery(state().dropEvery);
        }
        const int width = static_cast<int>(format.width / (format.subSampleX ? format.subSampleX : 1));
        const int height = static_cast<int>(format.height / (format.subSampleY ? format.subSampleY : 1));
        if (frame.GetWidth() != width || frame.GetHeight() != height || frame.GetBitCount() != 32)
            frame.SetFormat(width, height, 32);
        if (wanted != rate) {
            frame.SetRate(wanted);
            rate = wanted;
        }
        frame.SetConnected(connected);
        if (!frame.IsDue()) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            continue;
        }
        const std::size_t size = frame.GetImageSize();
        const long length = static_cast<long>(size) + extra;
        bytes.resize(std::max<std::size_t>(size, length > 0 ? static_cast<std::size_t>(length) : 0));
        if (!frame.Next(bytes.data(), frame.GetStride()))
            continue;
        std::lock_guard guard(delivery);
        if (callback)
            callback(context, bytes.data(), static_cast<ULONG>(length > 0 ? length : 0), 0);
        {
            std::lock_guard lock(g_lock);
            ++state().framesDelivered;
        }
        g_framesChanged.notify_all();
    }
}

} // namespace

namespace LqCameraApiSim {

void Reset()
{
    g_camera.Stop();
    std::lock_guard lock(g_lock);
    state() = defaultState();
}

void Edit(const std::function<void(LqCameraApiSimState&)>& change)
{
    std::lock_guard lock(g_lock);
    change(state());
}

LqCameraApiSimState Snapshot()
{
    std::lock_guard lock(g_lock);
    return state();
}

std::vector<LqCameraApiSimCall> TakeCalls(const std::string& what)
{
    std::lock_guard lock(g_lock);
    std::vector<LqCameraApiSimCall> picked;
    for (LqCameraApiSimCall& call : state().calls)
        if (what.empty() || call.what == what)
            picked.push_back(call);
    state().calls.clear();
    return picked;
}

bool WaitFrames(unsigned count, int timeoutMs)
{
    std::unique_lock lock(g_lock);
    return g_framesChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [count] { return state().framesDelivered >= count; });
}

} // namespace LqCameraApiSim

extern "C" {

HANDLE LucamCameraOpen(ULONG number)
{
    std::lock_guard lock(g_lock);
    record("CameraOpen", {static_cast<double>(number)});
    if (number < 1 || static_cast<int>(number) > state().cameras)
        return nullptr;
    state().open = true;
    return reinterpret_cast<HANDLE>(&g_camera);
}

BOOL LucamCameraClose(HANDLE camera)
{
    {
        std::lock_guard lock(g_lock);
        if (!isCamera(camera))
            return FALSE;
        record("CameraClose");
        if (state().closeFails)
            return FALSE;
    }
    g_camera.Stop();
    std::lock_guard lock(g_lock);
    state().open = false;
    state().streaming = false;
    return TRUE;
}

BOOL LucamGetCameraId(HANDLE camera, ULONG* id)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera) || !id || state().versionFails)
        return FALSE;
    *id = state().cameraId;
    return TRUE;
}

BOOL LucamQueryVersion(HANDLE camera, LUCAM_VERSION* version)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera) || !version || state().versionFails)
        return FALSE;
    *version = state().version;
    return TRUE;
}

BOOL LucamGetFormat(HANDLE camera, LUCAM_FRAME_FORMAT* format, FLOAT* frameRate)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera) || !format || state().getFormatFails)
        return FALSE;
    *format = state().format;
    if (frameRate)
        *frameRate = static_cast<FLOAT>(state().maxRate);
    return TRUE;
}

BOOL LucamSetFormat(HANDLE camera, LUCAM_FRAME_FORMAT* format, FLOAT frameRate)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera) || !format)
        return FALSE;
    record("SetFormat", {double(format->xOffset), double(format->yOffset), double(format->width),
                         double(format->height), double(format->pixelFormat), double(format->subSampleX),
                         double(format->subSampleY), double(frameRate)});
    if (state().setFormatFails || state().streaming)
        return FALSE;
    const LUCAM_FRAME_FORMAT& f = *format;
    if (f.subSampleX == 0 || f.subSampleY == 0 || f.width == 0 || f.height == 0 ||
        f.xOffset + f.width > 1280 || f.yOffset + f.height > 1024)
        return FALSE;
    state().format = f;
    return TRUE;
}

BOOL LucamStreamVideoControl(HANDLE camera, ULONG control, HWND)
{
    {
        std::lock_guard lock(g_lock);
        if (!isCamera(camera))
            return FALSE;
        record("StreamVideoControl", {static_cast<double>(control)});
        if (control == STOP_STREAMING && state().stopFails)
            return FALSE;
        if (control != STOP_STREAMING && control != START_DISPLAY)
            return FALSE;
        state().streaming = control == START_DISPLAY;
    }
    if (control == STOP_STREAMING) {
        g_camera.Stop();
    } else if (!g_camera.streaming.exchange(true)) {
        g_camera.thread = std::thread([] { g_camera.Run(); });
    }
    return TRUE;
}

BOOL LucamCreateDisplayWindow(HANDLE camera, LPCSTR, DWORD, int, int, int, int, HWND, void*)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera))
        return FALSE;
    record("CreateDisplayWindow");
    state().displayWindow = true;
    return TRUE;
}

BOOL LucamDestroyDisplayWindow(HANDLE camera)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera))
        return FALSE;
    record("DestroyDisplayWindow");
    state().displayWindow = false;
    return TRUE;
}

LONG LucamAddRgbPreviewCallback(HANDLE camera, LucamRgbPreviewCallback callback, void* context,
                                ULONG pixelFormat)
{
    {
        std::lock_guard lock(g_lock);
        if (!isCamera(camera) || !callback || pixelFormat != LUCAM_PF_32 || state().callbackFails)
            return -1;
        ++state().callbacks;
    }
    std::lock_guard guard(g_camera.delivery);
    g_camera.callback = callback;
    g_camera.context = context;
    g_camera.callbackId = g_nextCallbackId++;
    return g_camera.callbackId;
}

BOOL LucamRemoveRgbPreviewCallback(HANDLE camera, LONG id)
{
    {
        std::lock_guard lock(g_lock);
        if (!isCamera(camera))
            return FALSE;
    }
    std::lock_guard guard(g_camera.delivery);
    if (id != g_camera.callbackId || id == -1)
        return FALSE;
    g_camera.callback = nullptr;
    g_camera.callbackId = -1;
    std::lock_guard lock(g_lock);
    --state().callbacks;
    return TRUE;
}

ULONG LucamGetLastError()
{
    std::lock_guard lock(g_lock);
    return state().lastError;
}

BOOL LucamGetProperty(HANDLE camera, ULONG property, FLOAT* value, LONG* flags)
{
    std::lock_guard lock(g_lock);
    const auto found = state().properties.find(property);
    if (!isCamera(camera) || found == state().properties.end() || !value)
        return FALSE;
    record("GetProperty", {static_cast<double>(property)});
    *value = found->second.value;
    if (flags)
        *flags = found->second.flags;
    return TRUE;
}

BOOL LucamSetProperty(HANDLE camera, ULONG property, FLOAT value, LONG flags)
{
    std::lock_guard lock(g_lock);
    const auto found = state().properties.find(property);
    if (!isCamera(camera) || found == state().properties.end())
        return FALSE;
    record("SetProperty", {static_cast<double>(property), value, static_cast<double>(flags)});
    found->second.value = value;
    found->second.flags = flags;
    return TRUE;
}

BOOL LucamPropertyRange(HANDLE camera, ULONG property, FLOAT* min, FLOAT* max, FLOAT* defaultValue,
                        LONG* flags)
{
    std::lock_guard lock(g_lock);
    const auto found = state().properties.find(property);
    if (!isCamera(camera) || found == state().properties.end())
        return FALSE;
    if (min)
        *min = found->second.min;
    if (max)
        *max = found->second.max;
    if (defaultValue)
        *defaultValue = found->second.min;
    if (flags)
        *flags = 0;
    return TRUE;
}

BOOL LucamOneShotAutoWhiteBalance(HANDLE camera, ULONG x, ULONG y, ULONG width, ULONG height)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera))
        return FALSE;
    record("OneShotAutoWhiteBalance", {double(x), double(y), double(width), double(height)});
    return TRUE;
}

BOOL LucamDigitalWhiteBalance(HANDLE camera, ULONG x, ULONG y, ULONG width, ULONG height)
{
    std::lock_guard lock(g_lock);
    if (!isCamera(camera))
        return FALSE;
    record("DigitalWhiteBalance", {double(x), double(y), double(width), double(height)});
    LqCameraApiSimState& s = state();
    s.properties[LUCAM_PROP_GAIN_RED].value = s.balancedGains[0];
    s.properties[LUCAM_PROP_GAIN_BLUE].value = s.balancedGains[1];
    s.properties[LUCAM_PROP_GAIN_GREEN1].value = s.balancedGains[2];
    s.properties[LUCAM_PROP_GAIN_GREEN2].value = s.balancedGains[3];
    return TRUE;
}

} // extern "C"
