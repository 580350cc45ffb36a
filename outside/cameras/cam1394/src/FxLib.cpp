// Our FireWire camera library: cameras scripted through LqFxSim, frames from LqSimFrame made on one thread
// per capturing camera, which sets the camera's image event for every new frame.

#include <lqcam1394/FxLib.h>
#include <lqcam1394/FxLibSim.h>

#include <lqsimframe/LqSimFrame.h>

#include <win32/Thread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

// extern "C" keeps the exported name unmangled, so a lookup by the plain name finds it. The
// visibility attribute keeps the symbol exported even when the module is built with hidden
// symbols.
#define FX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Clock = std::chrono::steady_clock;

// One camera as FX_InitLibrary builds it: script is its own copy of the scripted entry, st holds
// what the calls have changed since. The capture thread works through a plain pointer to this
// object, so it must be joined before the object is destroyed.
struct Camera
{
    LqFxSimCamera script;
    LqFxSimCameraState st;
    LqSimFrame frame;
    std::vector<BYTE> pixels; // the newest frame, bottom row first
    int stride = 0;
    // True from the making of a frame until FX_GetImageData reads it. At rate 0 it holds back the
    // next frame.
    bool fresh = false;
    HANDLE event = nullptr;
    std::thread thread;
    bool stop = false;
    // Earliest time for the next frame when a rate is set. The clock's epoch, its initial value,
    // makes a frame due at once.
    Clock::time_point next{};
    // Holds pointers into script.formats or script.codes, and the caller gets the address of this
    // array, so neither those vectors nor this one may change while a caller still uses the list.
    std::vector<const void*> answer; // of FX_GetCapability
};

// The one state behind the FX_ entry points and the test's control object. Record, Find, SetFormat
// and MakeFrame expect the caller to hold m_lock. Stop and StopAll take the lock object itself
// because they release it for a while.
class Library : public LqFxSim
{
public:
    Library() { m_script = {LqFxSimCamera{}}; }
    ~Library() override
    {
        std::unique_lock lock(m_lock);
        StopAll(lock);
    }

    std::mutex m_lock;
    // The capture threads wait on this; it is notified on a stop, a change of delivery and a frame
    // read.
    std::condition_variable m_changed;
    // The cameras for the next FX_InitLibrary. After SetCameras this list can differ in length
    // from m_cameras, which holds the cameras now in use.
    std::vector<LqFxSimCamera> m_script;
    std::vector<std::unique_ptr<Camera>> m_cameras;
    bool m_initialised = false;
    std::vector<LqFxSimCall> m_calls;

    void Record(const char* name, LONG label, std::vector<double> args = {})
    {
        m_calls.push_back({name, label, std::move(args)});
    }

    // Unlabelled cameras all carry -1, so without the test for a negative label a search for -1
    // would return the first of them.
    Camera* Find(LONG label)
    {
        for (auto& c : m_cameras)
            if (c->st.label == label && label >= 0)
                return c.get();
        return nullptr;
    }

    // Ends the camera's capture thread and returns once it has finished, so no image event is set
    // for this camera after that. Without a running thread it just clears the flags.
    void Stop(std::unique_lock<std::mutex>& lock, Camera& c)
    {
        c.stop = true;
        c.st.capturing = false;
        m_changed.notify_all();
        // Moving the thread out leaves c.thread not joinable, which is what FX_StartDataCapture
        // tests before it starts a new one.
        std::thread t = std::move(c.thread);
        // Run needs m_lock to wake, see stop and return, so a join with the lock held would wait
        // forever.
        lock.unlock();
        if (t.joinable())
            t.join();
        lock.lock();
        // Cleared after the join, so that a later start does not end in Run at its first test.
        c.stop = false;
    }

    void StopAll(std::unique_lock<std::mutex>& lock)
    {
        for (auto& c : m_cameras)
            Stop(lock, *c);
    }

    // Sizes the buffer for the format and discards the frame in it. With framesMade back at 0,
    // FX_GetImageData answers 0 until a frame of the new size exists. A running thread needs no
    // restart, as it makes its frames under the same lock.
    void SetFormat(Camera& c, const FxFormatEntry& f)
    {
        c.st.format = f.format;
        c.frame.SetFormat(static_cast<int>(f.width), static_cast<int>(f.height), 24);
        c.stride = c.frame.GetStride();
        c.pixels.assign(c.frame.GetImageSize(), 0);
        c.fresh = false;
        c.st.framesMade = 0;
    }

    // The fourth code value is samples per pixel: {2, 0, 8, 1, 0} is gray, {1, 0, 8, 3, 0} is
    // colour. A code with fewer than four values counts as colour.
    bool Gray(const Camera& c) const { return c.st.code.size() > 3 && c.st.code[3] == 1; }

    // Makes the next frame in c.pixels. When the frame source yields none, the count and fresh
    // stay as they are and no event follows.
    bool MakeFrame(Camera& c)
    {
        if (c.pixels.empty() || !c.frame.Next(c.pixels.data(), c.stride))
            return false;
        if (Gray(c)) {
            // Gray frames keep 24 bits per pixel: the first byte of each pixel is copied over the
            // other two, so stride and buffer size are the same for both codes.
            for (int y = 0; y < c.frame.GetHeight(); ++y) {
                BYTE* p = c.pixels.data() + static_cast<std::size_t>(y) * c.stride;
                for (int x = 0; x < c.frame.GetWidth(); ++x, p += 3)
                    p[1] = p[2] = p[0];
            }
        }
        ++c.st.framesMade;
        c.fresh = true;
        return true;
    }

    // Body of the capture thread. It holds m_lock except while it waits or sets the event, and
    // each wait is followed by a return to the loop's head, so a stop, a changed rate or a
    // spurious wake-up is judged afresh.
    void Run(Camera* c)
    {
        std::unique_lock lock(m_lock);
        while (!c->stop) {
            // A disconnected camera keeps its thread and looks again every 5 ms, so delivery
            // resumes without a new start.
            if (!c->script.connected) {
                m_changed.wait_for(lock, std::chrono::milliseconds(5));
                continue;
            }
            if (c->script.rate > 0) {
                const Clock::time_point now = Clock::now();
                if (now < c->next) {
                    m_changed.wait_until(lock, c->next);
                    continue;
                }
                // The period counts from now and not from the previous due time: at 30 frames per
                // second the next frame comes no sooner than 33.3 ms after this one, and a late
                // wake-up is not made good by a burst. As it is set before MakeFrame, a lost frame
                // still uses up its period.
                c->next = now + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(1.0 / c->script.rate));
            } else if (c->fresh) {
                // At rate 0 the thread waits for the last frame to be read. FX_GetImageData
                // notifies it; a format change clears fresh without notifying and is noticed
                // within 50 ms.
                m_changed.wait_for(lock, std::chrono::milliseconds(50));
                continue;
            }
            if (!MakeFrame(*c))
                continue;
            // The handle is copied under the lock and signalled outside it, so a reader woken by
            // the event does not run straight into a lock this thread still holds.
            HANDLE event = c->event;
            lock.unlock();
            if (event)
                SetEvent(event);
            lock.lock();
        }
    }

    // LqFxSim
    void Reset() override
    {
        std::unique_lock lock(m_lock);
        // The threads must be joined before the cameras are cleared: destroying a std::thread that
        // is still joinable terminates the process.
        StopAll(lock);
        m_cameras.clear();
        m_initialised = false;
        m_script = {LqFxSimCamera{}};
        m_calls.clear();
    }
    void SetCameras(const std::vector<LqFxSimCamera>& cameras) override
    {
        std::lock_guard lock(m_lock);
        m_script = cameras;
    }
    // Changes both the script, so that the values survive the next FX_InitLibrary, and the live
    // camera, so that they apply now. The index is checked against each list because their lengths
    // can differ.
    void SetDelivery(int camera, double rate, int dropEvery, bool connected) override
    {
        {
            std::lock_guard lock(m_lock);
            if (camera >= 0 && camera < static_cast<int>(m_script.size())) {
                m_script[camera].rate = rate;
                m_script[camera].dropEvery = dropEvery;
                m_script[camera].connected = connected;
            }
            if (camera >= 0 && camera < static_cast<int>(m_cameras.size())) {
                Camera& c = *m_cameras[camera];
                c.script.rate = rate;
                c.script.dropEvery = dropEvery;
                c.script.connected = connected;
                c.frame.SetDropEvery(dropEvery);
                c.frame.SetConnected(connected);
                // Drops the old due time. A camera going from 0.1 to 30 frames per second would
                // otherwise sit out the rest of its 10 seconds.
                c.next = {};
            }
        }
        m_changed.notify_all();
    }
    // Copies everything under one lock, so the parts of the result belong to the same moment. The
    // call list stays in place, while TakeCalls empties it.
    LqFxSimState Snapshot() override
    {
        std::lock_guard lock(m_lock);
        LqFxSimState s;
        s.cameras = m_script;
        s.initialised = m_initialised;
        for (auto& c : m_cameras)
            s.live.push_back(c->st);
        s.calls = m_calls;
        return s;
    }
    std::vector<LqFxSimCall> TakeCalls() override
    {
        std::lock_guard lock(m_lock);
        std::vector<LqFxSimCall> calls;
        // The swap hands over the recorded calls and leaves an empty list, so the next TakeCalls
        // returns just what came in between.
        calls.swap(m_calls);
        return calls;
    }
};

// Built on the first call, whichever entry point that comes from, and shared by all of them.
Library& lib()
{
    static Library library;
    return library;
}

// The block is optional. Its size is written here and not checked, so a caller need not fill it in
// first.
void FillValue(FxValueInfo* block, double current, double minimum, double maximum)
{
    if (!block)
        return;
    block->size = sizeof(FxValueInfo);
    block->current = current;
    block->minimum = minimum;
    block->maximum = maximum;
}

} // namespace

FX_EXPORT LqFxSim* LqFxSim_Control() { return &lib(); }

// Stops and discards the present cameras and builds new ones from the script. Labels, events,
// gains and formats set on the old ones are gone, and pointers from FX_GetCapability are no longer
// valid.
FX_EXPORT int FX_InitLibrary()
{
    Library& l = lib();
    std::unique_lock lock(l.m_lock);
    l.Record("FX_InitLibrary", 0);
    l.StopAll(lock);
    l.m_cameras.clear();
    for (const LqFxSimCamera& script : l.m_script) {
        auto c = std::make_unique<Camera>();
        c->script = script;
        c->st.label = script.label;
        c->st.wb[0] = c->st.wb[1] = c->st.wb[2] = 1.0;
        c->st.gain = script.gain;
        c->st.exposure = script.exposure;
        c->frame.SetDropEvery(script.dropEvery);
        c->frame.SetConnected(script.connected);
        // Takes the first five of the entry's seven values, the same five FX_SetImageCode sets.
        if (!script.codes.empty())
            c->st.code.assign(script.codes[0].value, script.codes[0].value + 5);
        if (!script.formats.empty())
            l.SetFormat(*c, script.formats[0]);
        l.m_cameras.push_back(std::move(c));
    }
    l.m_initialised = true;
    return 1;
}

// The script stays, so a later FX_InitLibrary offers the same cameras again.
FX_EXPORT int FX_DeInitLibrary()
{
    Library& l = lib();
    std::unique_lock lock(l.m_lock);
    l.Record("FX_DeInitLibrary", 0);
    l.StopAll(lock);
    l.m_cameras.clear();
    l.m_initialised = false;
    return 1;
}

FX_EXPORT int FX_DeleteLabelInfo()
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_DeleteLabelInfo", 0);
    // Clears the labels in the script alone. Cameras already built keep theirs until the next
    // FX_InitLibrary.
    for (LqFxSimCamera& c : l.m_script)
        c.label = -1;
    return 1;
}

FX_EXPORT int FX_DefinePnpNotificationEvent(HANDLE event)
{
    std::lock_guard lock(lib().m_lock);
    // The log keeps 1 for an event and 0 for null, not the handle itself.
    lib().Record("FX_DefinePnpNotificationEvent", 0, {event ? 1.0 : 0.0});
    return 1;
}

FX_EXPORT int FX_DefineResetNotificationEvent(HANDLE event)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("FX_DefineResetNotificationEvent", 0, {event ? 1.0 : 0.0});
    return 1;
}

FX_EXPORT int FX_EnumerateDevices(DWORD* count)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_EnumerateDevices", 0);
    // Before FX_InitLibrary and after FX_DeInitLibrary this fails and leaves count untouched,
    // which differs from success with a count of 0.
    if (!count || !l.m_initialised)
        return 0;
    *count = static_cast<DWORD>(l.m_cameras.size());
    return 1;
}

// Takes the device's position in the list, not its label, so it also works for a camera without
// one.
FX_EXPORT int FX_DeviceInfo(DWORD device, FxDeviceInfo* info)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_DeviceInfo", 0, {static_cast<double>(device)});
    if (!info || device >= l.m_cameras.size())
        return 0;
    const Camera& c = *l.m_cameras[device];
    std::memset(info, 0, sizeof(*info));
    info->size = sizeof(*info);
    info->id1 = c.script.id1;
    info->id2 = c.script.id2;
    info->label = c.st.label;
    // The block was zeroed and the copy stops one byte short, so the text stays terminated: at
    // most 259 characters of name and 31 of serial.
    std::strncpy(info->name, c.script.name.c_str(), sizeof(info->name) - 1);
    std::strncpy(info->serial, c.script.serial.c_str(), sizeof(info->serial) - 1);
    return 1;
}

FX_EXPORT int FX_LabelDevice(DWORD device, LONG label)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_LabelDevice", label, {static_cast<double>(device)});
    if (device >= l.m_cameras.size() || label < 0 || l.m_cameras[device]->script.labelFails)
        return 0;
    // A label must stay unique, as Find returns the first match. Giving a device the label it
    // already has succeeds.
    Camera* holder = l.Find(label);
    if (holder && holder != l.m_cameras[device].get())
        return 0;
    l.m_cameras[device]->st.label = label;
    return 1;
}

FX_EXPORT int FX_OpenCamera(LONG label)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_OpenCamera", label);
    Camera* c = l.Find(label);
    if (!c)
        return 0;
    // With openFailures at 2 the first two calls fail and the third opens; a negative count is not
    // reduced, so every call fails. The count is the live camera's copy, so FX_InitLibrary starts
    // it again.
    if (c->script.openFailures != 0) {
        if (c->script.openFailures > 0)
            --c->script.openFailures;
        return 0;
    }
    c->st.open = true;
    return 1;
}

FX_EXPORT int FX_CloseCamera(LONG label)
{
    Library& l = lib();
    std::unique_lock lock(l.m_lock);
    l.Record("FX_CloseCamera", label);
    Camera* c = l.Find(label);
    if (!c)
        return 0;
    // Capture ends before the camera counts as closed, so a caller need not stop it first.
    l.Stop(lock, *c);
    c->st.open = false;
    return 1;
}

FX_EXPORT int FX_AllocateResources(LONG label, DWORD buffers, DWORD flags)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_AllocateResources", label, {static_cast<double>(buffers), static_cast<double>(flags)});
    return l.Find(label) ? 1 : 0;
}

// Starting needs an open camera, stopping just a known label. Starting a camera that already runs
// changes nothing and answers 1. The frame count goes on across a stop and a new start.
FX_EXPORT int FX_StartDataCapture(LONG label, BOOL on)
{
    Library& l = lib();
    std::unique_lock lock(l.m_lock);
    l.Record("FX_StartDataCapture", label, {static_cast<double>(on)});
    Camera* c = l.Find(label);
    if (!c || (on && !c->st.open))
        return 0;
    if (!on) {
        l.Stop(lock, *c);
        return 1;
    }
    if (!c->thread.joinable()) {
        c->st.capturing = true;
        c->next = {};
        // The new thread first waits for m_lock, which is held here until the return, so it finds
        // c->thread already assigned.
        c->thread = std::thread([&l, c] { l.Run(c); });
    }
    return 1;
}

FX_EXPORT int FX_SetTriggerMode(LONG label, DWORD mode, void*)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_SetTriggerMode", label, {static_cast<double>(mode)});
    return l.Find(label) ? 1 : 0;
}

FX_EXPORT int FX_DefineImageNotificationEvent(LONG label, HANDLE event)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_DefineImageNotificationEvent", label, {event ? 1.0 : 0.0});
    Camera* c = l.Find(label);
    // Clearing the event succeeds even for an unknown label; setting one does not.
    if (!c)
        return event ? 0 : 1;
    c->event = event;
    return 1;
}

FX_EXPORT int FX_InstallIoCallBack(LONG label, FxIoHandler handler, const FxIoTable* table)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_InstallIoCallBack", label, {handler ? 1.0 : 0.0});
    Camera* c = l.Find(label);
    if (!c || !table)
        return 0;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(table);
    // Keeps the table's 72 bytes as they came, so Snapshot can show them after the caller's table
    // is gone.
    c->st.ioTable.assign(bytes, bytes + sizeof(FxIoTable));
    return 1;
}

FX_EXPORT int FX_GetCameraInfo(LONG label, FxCameraInfo* info, FxCameraInfoExtra* extra)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_GetCameraInfo", label);
    Camera* c = l.Find(label);
    // The caller must set info->size to 140 beforehand, or nothing is filled in. The second block
    // is optional: when it is null or has another size it is skipped and the call still succeeds.
    if (!c || !info || info->size != sizeof(FxCameraInfo))
        return 0;
    info->capability = c->script.capability;
    info->format = c->st.format;
    info->code = c->st.code.empty() ? 0 : c->st.code[0];
    info->minGain = c->script.minGain;
    info->maxGain = c->script.maxGain;
    info->gain = c->st.gain;
    info->minExposure = c->script.minExposure;
    info->maxExposure = c->script.maxExposure;
    info->exposure = c->st.exposure;
    info->wbRed = c->st.wb[0];
    info->wbGreen = c->st.wb[1];
    info->wbBlue = c->st.wb[2];
    info->wbFlag = 1;
    if (extra && extra->size == sizeof(FxCameraInfoExtra))
        extra->frameCount = c->st.framesMade;
    return 1;
}

FX_EXPORT int FX_GetCapability(LONG label, DWORD kind, DWORD format, const void* const** list, DWORD* count)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_GetCapability", label, {static_cast<double>(kind), static_cast<double>(format)});
    Camera* c = l.Find(label);
    if (!c || !list || !count || kind > FX_CAP_CODES_EX)
        return 0;
    // This reuses the array of the previous answer, so a list obtained earlier for this camera
    // ends here. The format argument is recorded but does not affect the answer.
    c->answer.clear();
    if (kind == FX_CAP_FORMATS)
        for (const FxFormatEntry& f : c->script.formats)
            c->answer.push_back(&f);
    else
        for (const FxCodeEntry& e : c->script.codes)
            c->answer.push_back(&e);
    *list = c->answer.data();
    *count = static_cast<DWORD>(c->answer.size());
    return 1;
}

FX_EXPORT int FX_SetImageFormat(LONG label, DWORD format)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_SetImageFormat", label, {static_cast<double>(format)});
    Camera* c = l.Find(label);
    if (!c)
        return 0;
    for (const FxFormatEntry& f : c->script.formats)
        if (f.format == format) {
            // Runs even when the format is already the current one, so the frame in the buffer is
            // discarded then too. An unknown format leaves everything as it was.
            l.SetFormat(*c, f);
            return 1;
        }
    return 0;
}

FX_EXPORT int FX_SetImageCode(LONG label, DWORD v0, DWORD v1, DWORD v2, DWORD v3, DWORD v4)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_SetImageCode", label,
             {static_cast<double>(v0), static_cast<double>(v1), static_cast<double>(v2),
              static_cast<double>(v3), static_cast<double>(v4)});
    Camera* c = l.Find(label);
    if (!c)
        return 0;
    // The values are not compared with the script's code list. They apply from the next frame
    // made; the one in the buffer keeps its look.
    c->st.code = {v0, v1, v2, v3, v4};
    return 1;
}

// Records the call, then takes the value when it lies within the camera's range; the block gets the value in
// force and the range either way. `fields` names the camera's value and its range.
template <class Value, class Fields>
int SetInRange(const char* entry, LONG label, Value value, FxValueInfo* block, Fields fields)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record(entry, label, {static_cast<double>(value)});
    Camera* c = l.Find(label);
    if (!c)
        return 0;
    // The first tuple element is a reference, so assigning to current changes the camera's state
    // itself. The limits are copies.
    auto [current, minimum, maximum] = fields(*c);
    // Both limits are allowed. With the default range of 2 to 2000000, an exposure of 1 answers 0
    // and the block still reports the old 30000. A NaN gain fails both comparisons and is refused.
    const bool ok = value >= minimum && value <= maximum;
    if (ok)
        current = value;
    FillValue(block, current, minimum, maximum);
    return ok ? 1 : 0;
}

FX_EXPORT int FX_SetExposureTime(LONG label, LONG time, FxValueInfo* block)
{
    return SetInRange("FX_SetExposureTime", label, time, block, [](Camera& c) {
        return std::tuple<decltype(c.st.exposure)&, double, double>(c.st.exposure, c.script.minExposure,
                                                                    c.script.maxExposure);
    });
}

FX_EXPORT int FX_SetGainFactor(LONG label, double gain, FxValueInfo* block)
{
    return SetInRange("FX_SetGainFactor", label, gain, block, [](Camera& c) {
        return std::tuple<decltype(c.st.gain)&, double, double>(c.st.gain, c.script.minGain,
                                                                c.script.maxGain);
    });
}

FX_EXPORT int FX_SetBlackOffset(LONG label, LONG offset, FxValueInfo* block)
{
    return SetInRange("FX_SetBlackOffset", label, offset, block, [](Camera& c) {
        return std::tuple<decltype(c.st.offset)&, double, double>(c.st.offset, 0, 255);
    });
}

// Copies the newest frame, read before or not: a second call ahead of the next frame returns the
// same picture and frame number. This call is not recorded, so a long capture does not fill the
// call list.
FX_EXPORT int FX_GetImageData(LONG label, FxImageRequest* request, BYTE* buffer, DWORD size)
{
    Library& l = lib();
    {
        std::lock_guard lock(l.m_lock);
        Camera* c = l.Find(label);
        if (!c || !request || !buffer || !c->st.capturing || !c->script.connected || c->st.framesMade == 0)
            return 0;
        const int width = c->frame.GetWidth(), height = c->frame.GetHeight(), stride = c->stride;
        // The whole frame must fit; a smaller buffer is left untouched.
        if (size < c->pixels.size())
            return 0;
        const bool flipV = request->flags & FX_REQ_FLIP_V, flipH = request->flags & FX_REQ_FLIP_H;
        // The stored frame starts with its bottom row. The vertical flip reads the rows from the
        // other end: with 480 rows, output row 0 comes from stored row 479.
        for (int y = 0; y < height; ++y) {
            const BYTE* from =
                c->pixels.data() + static_cast<std::size_t>(flipV ? height - 1 - y : y) * stride;
            BYTE* to = buffer + static_cast<std::size_t>(y) * stride;
            if (!flipH) {
                std::memcpy(to, from, static_cast<std::size_t>(stride));
                continue;
            }
            // Mirrors whole 3-byte pixels, so the byte order within a pixel stays. Padding after
            // the last pixel of a row is not written.
            for (int x = 0; x < width; ++x)
                std::memcpy(to + x * 3, from + (width - 1 - x) * 3, 3);
        }
        request->width = static_cast<DWORD>(width);
        request->height = static_cast<DWORD>(height);
        request->bitCount = 24;
        request->frameNumber = c->st.framesMade;
        request->bytesWritten = static_cast<DWORD>(c->pixels.size());
        c->st.lastFlags = request->flags;
        ++c->st.framesRead;
        c->fresh = false;
    }
    // Wakes a thread that waits at rate 0 for this read, which would otherwise sleep out its 50
    // ms.
    l.m_changed.notify_all();
    return 1;
}

FX_EXPORT int FX_SetGammaLut(LONG label, BOOL enable, const WORD* red, const WORD* green, const WORD* blue)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_SetGammaLut", label, {static_cast<double>(enable)});
    Camera* c = l.Find(label);
    if (!c || !red || !green || !blue)
        return 0;
    // Each table must hold 4096 entries. They are copied whether enable is set or not.
    c->st.gammaEnabled = enable;
    c->st.gamma[0].assign(red, red + FX_GAMMA_ENTRIES);
    c->st.gamma[1].assign(green, green + FX_GAMMA_ENTRIES);
    c->st.gamma[2].assign(blue, blue + FX_GAMMA_ENTRIES);
    return 1;
}

FX_EXPORT int FX_SetWhiteBalance(LONG label, BOOL enable, BOOL apply, double* red, double* green,
                                 double* blue)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    Camera* c = l.Find(label);
    // The three factors are read through their pointers, so the log entry gets its arguments after
    // the null check; a refused call is logged without any.
    if (!c || !red || !green || !blue) {
        l.Record("FX_SetWhiteBalance", label);
        return 0;
    }
    l.Record("FX_SetWhiteBalance", label,
             {static_cast<double>(enable), static_cast<double>(apply), *red, *green, *blue});
    c->st.wb[0] = *red;
    c->st.wb[1] = *green;
    c->st.wb[2] = *blue;
    return 1;
}

// Answers the script's measured factors whatever the rectangle. They are not put in force:
// FX_GetCameraInfo shows them after the caller has passed them to FX_SetWhiteBalance.
FX_EXPORT int FX_DoWhiteBalanceRect(LONG label, BOOL flag, double* red, double* green, double* blue,
                                    LONG left, LONG top, LONG right, LONG bottom)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_DoWhiteBalanceRect", label,
             {static_cast<double>(flag), static_cast<double>(left), static_cast<double>(top),
              static_cast<double>(right), static_cast<double>(bottom)});
    Camera* c = l.Find(label);
    if (!c || !red || !green || !blue || c->script.balanceFails)
        return 0;
    *red = c->script.measuredRed;
    *green = c->script.measuredGreen;
    *blue = c->script.measuredBlue;
    return 1;
}

FX_EXPORT int FX_SetMacbethColors(LONG label, const DWORD* colours, double* matrix)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_SetMacbethColors", label);
    Camera* c = l.Find(label);
    if (!c || !colours || !matrix)
        return 0;
    // The caller must supply 24 colours and room for a 4 x 4 matrix of 16 values.
    c->st.macbeth.assign(colours, colours + 24);
    // A diagonal matrix from the white patch (the 19th reference colour) stands in for the real fit.
    const DWORD white = colours[18];
    for (int i = 0; i < 16; ++i)
        matrix[i] = 0;
    for (int i = 0; i < 3; ++i) {
        const double v = static_cast<double>((white >> (8 * i)) & 0xFF);
        // Index i * 5 walks the diagonal: 0, 5, 10. The lowest byte of the white patch scales the
        // first channel, so 204 gives 255 / 204 = 1.25. A zero byte gives 1.0 instead of a
        // division by zero.
        matrix[i * 5] = v > 0 ? 255.0 / v : 1.0;
    }
    matrix[15] = 1.0;
    return 1;
}

FX_EXPORT int FX_SetTransformationMatrix(LONG label, const double* matrix)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_SetTransformationMatrix", label);
    Camera* c = l.Find(label);
    if (!c || !matrix)
        return 0;
    // Reads 16 values. Storing the matrix does not switch it on; FX_EnableTransformationMatrix
    // keeps that flag separately, and the two may be called in either order.
    c->st.matrix.assign(matrix, matrix + 16);
    return 1;
}

FX_EXPORT int FX_EnableTransformationMatrix(LONG label, BOOL on)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("FX_EnableTransformationMatrix", label, {static_cast<double>(on)});
    Camera* c = l.Find(label);
    if (!c)
        return 0;
    c->st.matrixEnabled = on;
    return 1;
}
