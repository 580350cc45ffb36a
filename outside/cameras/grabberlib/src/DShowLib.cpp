/*
 * Plays the camera behind Grabber from the process-wide state in GrabberSimState.h, which scripts
 * change and this code also writes its log and results to. A caller starts the library, opens a
 * device, sets a format and a sink, then prepares and starts live; Run then produces frames on its
 * own thread until stopLive joins it. Properties are found from Items to Item to Element, thin
 * handles on the shared state. Where mutexes nest, the order is delivery, then grabbersim::Lock(),
 * then Impl::lock; none is recursive.
 */
#include <lqgrabberlib/DShowLib.h>

#include "GrabberSimState.h"

#include <lqsimframe/LqSimFrame.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace DShowLib {

// {284C0E06-010B-45BF-8291-09D90A459B28} and its neighbours; the element ids are the library's own.
const GUID VCDID_Brightness = {0x284C0E06, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_Hue = {0x284C0E08, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_Saturation = {0x284C0E09, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_Sharpness = {0x284C0E0A, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_Gamma = {0x284C0E0B, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_WhiteBalance = {
    0x284C0E0D, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_Gain = {0x284C0E0F, 0x010B, 0x45BF, {0x82, 0x91, 0x09, 0xD9, 0x0A, 0x45, 0x9B, 0x28}};
const GUID VCDID_Exposure = {0x90D5702E, 0xE43B, 0x4366, {0xAA, 0xEB, 0x7A, 0x7A, 0x10, 0xB4, 0x48, 0xB4}};
const GUID VCDElement_Value = {0xB57D3000, 0x0AC6, 0x4819, {0xA6, 0x09, 0x27, 0x2A, 0x33, 0x14, 0x0A, 0xCA}};
const GUID VCDElement_Auto = {0xB57D3001, 0x0AC6, 0x4819, {0xA6, 0x09, 0x27, 0x2A, 0x33, 0x14, 0x0A, 0xCA}};
const GUID VCDElement_OnePush = {
    0xB57D3002, 0x0AC6, 0x4819, {0xA6, 0x09, 0x27, 0x2A, 0x33, 0x14, 0x0A, 0xCA}};
const GUID VCDElement_WhiteBalanceBlue = {
    0x6519038A, 0x1AD8, 0x4E91, {0x90, 0x21, 0x66, 0xD6, 0x40, 0x90, 0xCC, 0x85}};
const GUID VCDElement_WhiteBalanceRed = {
    0x6519038B, 0x1AD8, 0x4E91, {0x90, 0x21, 0x66, 0xD6, 0x40, 0x90, 0xCC, 0x85}};

namespace {

using grabbersim::Log;
using grabbersim::State;

// Indexed by LqGrabberSimItem, like kItemNames and State().items: one index must mean the same
// item in all three, so a new item goes at the same place in each.
const GUID* const kItemIds[kSimItemCount] = {&VCDID_Brightness, &VCDID_Hue,     &VCDID_Saturation,
                                             &VCDID_Sharpness,  &VCDID_Gamma,   &VCDID_WhiteBalance,
                                             &VCDID_Gain,       &VCDID_Exposure};
const char* const kItemNames[kSimItemCount] = {"Brightness", "Hue",          "Saturation", "Sharpness",
                                               "Gamma",      "WhiteBalance", "Gain",       "Exposure"};

enum class ElementKind
{
    Value,
    Auto,
    OnePush,
    Blue,
    Red
};

const char* kindName(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Value:
        return "value";
    case ElementKind::Auto:
        return "auto";
    case ElementKind::OnePush:
        return "push";
    case ElementKind::Blue:
        return "blue";
    case ElementKind::Red:
        return "red";
    }
    return "";
}

std::atomic<bool> g_libraryStarted{false};

// Holds an item index and a kind but no value, so two elements found for the same property see
// each other's changes. It implements all three interfaces and offers only the one that fits its
// kind; that pointer lives no longer than the element.
class Element : public VCDPropertyElement,
                public IVCDRangeProperty,
                public IVCDSwitchProperty,
                public IVCDButtonProperty
{
public:
    Element(int item, ElementKind kind, GUID id) : m_item(item), m_kind(kind), m_id(id) {}
    GUID getElementID() const override { return m_id; }
    IVCDRangeProperty* getRange() override
    {
        return m_kind == ElementKind::Value || m_kind == ElementKind::Blue || m_kind == ElementKind::Red
                   ? this
                   : nullptr;
    }
    IVCDSwitchProperty* getSwitch() override { return m_kind == ElementKind::Auto ? this : nullptr; }
    IVCDButtonProperty* getButton() override { return m_kind == ElementKind::OnePush ? this : nullptr; }

    long getValue() const override { return Range().value; }
    long getRangeMin() const override { return Range().min; }
    long getRangeMax() const override { return Range().max; }
    // Stores the value clamped to the range but logs the one asked for: with blue at 0 to 255,
    // setValue(300) stores 255 and logs "WhiteBalance.blue=300".
    void setValue(long value) override
    {
        std::lock_guard lock(grabbersim::Lock());
        LqGrabberSimRange& r = RangeOf(State().items[m_item]);
        r.value = value < r.min ? r.min : value > r.max ? r.max : value;
        Log(std::string(kItemNames[m_item]) + "." + kindName(m_kind) + "=" + std::to_string(value));
    }
    // Differs from the getSwitch() above only by const; a non-const Element picks the pointer
    // version, so the state is read through the IVCDSwitchProperty pointer.
    bool getSwitch() const override
    {
        std::lock_guard lock(grabbersim::Lock());
        return State().items[m_item].autoOn;
    }
    void setSwitch(bool on) override
    {
        std::lock_guard lock(grabbersim::Lock());
        State().items[m_item].autoOn = on;
        Log(std::string(kItemNames[m_item]) + ".auto=" + (on ? "1" : "0"));
    }
    // Applies the scripted result at once: onePushResult.value becomes blue and onePushResult.min
    // red. With the default camera blue goes from 61 to 70 and red from 61 to 80; autoOn stays as
    // it is.
    void push() override
    {
        std::lock_guard lock(grabbersim::Lock());
        LqGrabberSimItemState& item = State().items[m_item];
        item.blue.value = item.onePushResult.value;
        item.red.value = item.onePushResult.min;
        ++State().onePushes;
        Log(std::string(kItemNames[m_item]) + ".push");
    }

private:
    // Returns a reference into the shared state, so the caller holds grabbersim::Lock() for as
    // long as it uses it.
    LqGrabberSimRange& RangeOf(LqGrabberSimItemState& item) const
    {
        return m_kind == ElementKind::Blue ? item.blue : m_kind == ElementKind::Red ? item.red : item.range;
    }
    LqGrabberSimRange Range() const
    {
        std::lock_guard lock(grabbersim::Lock());
        return RangeOf(State().items[m_item]);
    }

    int m_item;
    ElementKind m_kind;
    GUID m_id;
};

class Item : public VCDPropertyItem
{
public:
    explicit Item(int index) : m_index(index) {}
    GUID getItemID() const override { return *kItemIds[m_index]; }
    // White balance has blue and red elements instead of a value element, so VCDElement_Value
    // yields null for it. An unknown id, or a switch or button the script does not give the item,
    // also yields null.
    tIVCDPropertyElementPtr findElement(const GUID& id) override
    {
        std::lock_guard lock(grabbersim::Lock());
        const LqGrabberSimItemState& item = State().items[m_index];
        const bool whiteBalance = m_index == kSimWhiteBalance;
        ElementKind kind;
        if (IsEqualGUID(id, VCDElement_Value) && !whiteBalance)
            kind = ElementKind::Value;
        else if (IsEqualGUID(id, VCDElement_Auto) && item.hasAuto)
            kind = ElementKind::Auto;
        else if (IsEqualGUID(id, VCDElement_OnePush) && item.hasOnePush)
            kind = ElementKind::OnePush;
        else if (IsEqualGUID(id, VCDElement_WhiteBalanceBlue) && whiteBalance)
            kind = ElementKind::Blue;
        else if (IsEqualGUID(id, VCDElement_WhiteBalanceRed) && whiteBalance)
            kind = ElementKind::Red;
        else
            return nullptr;
        return std::make_shared<Element>(m_index, kind, id);
    }

private:
    int m_index;
};

class Items : public VCDPropertyItems
{
public:
    // An absent item yields null like an unknown id. Presence is checked only here: an Item found
    // earlier keeps working after a script sets present to false.
    tIVCDPropertyItemPtr findItem(const GUID& id) override
    {
        std::lock_guard lock(grabbersim::Lock());
        for (int i = 0; i < kSimItemCount; ++i)
            if (IsEqualGUID(id, *kItemIds[i]) && State().items[i].present)
                return std::make_shared<Item>(i);
        return nullptr;
    }
};

} // namespace

bool InitLibrary(const char*)
{
    std::lock_guard lock(grabbersim::Lock());
    if (State().initFails)
        return false;
    g_libraryStarted = true;
    State().libraryStarted = true;
    return true;
}

void ExitLibrary()
{
    std::lock_guard lock(grabbersim::Lock());
    g_libraryStarted = false;
    State().libraryStarted = false;
}

GUID getSubtypeFromColorformat(tColorformatEnum format)
{
    // MEDIASUBTYPE-like ids: the format number in the first field.
    return GUID{0xE436EB70u + static_cast<DWORD>(format),
                0x524F,
                0x11CE,
                {0x9F, 0x53, 0, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
}

GrabberListener::~GrabberListener() = default;
void GrabberListener::deviceLost(Grabber&) {}
void GrabberListener::frameReady(Grabber&, tMemBufferPtr, DWORD) {}
void GrabberListener::overlayCallback(Grabber&, tOverlayBitmapPtr) {}
IVCDRangeProperty::~IVCDRangeProperty() = default;
IVCDSwitchProperty::~IVCDSwitchProperty() = default;
IVCDButtonProperty::~IVCDButtonProperty() = default;
VCDPropertyElement::~VCDPropertyElement() = default;
VCDPropertyItem::~VCDPropertyItem() = default;
VCDPropertyItems::~VCDPropertyItems() = default;

bool OverlayBitmap::setEnable(bool enable)
{
    m_enabled = enable;
    return true;
}

// At least one buffer: Run takes the frame number modulo this count, and zero would divide by
// zero.
std::shared_ptr<FrameHandlerSink> FrameHandlerSink::create(const FrameTypeInfo& type, int bufferCount)
{
    auto sink = std::make_shared<FrameHandlerSink>();
    sink->m_type = type;
    sink->m_bufferCount = bufferCount < 1 ? 1 : bufferCount;
    return sink;
}

// Device, format, fps and prepared are written under lock; listener, events and sink under
// delivery. live is both the running flag and the signal that ends Run's loop.
struct Grabber::Impl
{
    std::string device;
    VideoFormatItem format;
    double fps = 0;
    GrabberListener* listener = nullptr;
    DWORD events = 0;
    tFrameHandlerSinkPtr sink;
    bool prepared = false;
    std::atomic<bool> live{false};
    std::thread thread;
    // Held while a listener is called, so removing one waits for the frame in hand.
    std::mutex delivery;
    mutable std::mutex lock;

    void Run(Grabber& grabber);
};

// Body of the delivery thread. The size is read once, since setVideoFormat refuses while live;
// rate, connection and dropping are read on each pass, so scripts take effect while frames run.
void Grabber::Impl::Run(Grabber& grabber)
{
    LqSimFrame frame;
    SIZE size;
    {
        std::lock_guard guard(lock);
        size = format.getSize();
    }
    frame.SetFormat(size.cx, size.cy, 24);
    std::vector<tMemBufferPtr> buffers;
    bool lostTold = false;
    double rate = -2;
    DWORD number = 0;
    while (live) {
        double wanted;
        bool connected;
        {
            std::lock_guard guard(grabbersim::Lock());
            const LqGrabberSimState& s = State();
            // A scripted rate of 0 or more overrides the grabber's. The default -1 with
            // setFPS(15.0) gives 15; with no setFPS call it gives 0, a frame at every request.
            wanted = s.rate >= 0 ? s.rate : fps;
            connected = s.connected;
            frame.SetDropEvery(s.dropEvery);
        }
        // SetRate makes the next frame due at once, so calling it on each pass would undo the
        // pacing.
        if (wanted != rate) {
            frame.SetRate(wanted);
            rate = wanted;
        }
        frame.SetConnected(connected);
        if (!connected) {
            // Not cleared within a run, so a camera that returns and is lost again is not reported
            // twice.
            if (!lostTold) {
                lostTold = true;
                std::lock_guard guard(delivery);
                if (listener && (events & GrabberListener::eDEVICELOST))
                    listener->deviceLost(grabber);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        if (!frame.IsDue()) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            continue;
        }
        // Held to the end of the pass, so listener and sink stay the same for this frame. A
        // callback must not call addListener, removeListener or stopLive: the first two take this
        // mutex again and the last joins the thread it runs on.
        std::lock_guard guard(delivery);
        const int count = sink ? sink->getBufferCount() : 1;
        if (static_cast<int>(buffers.size()) != count)
            buffers.resize(static_cast<std::size_t>(count));
        // Buffers are used in turn: with three, frames go to slots 0, 1, 2 and then 0 again, so a
        // buffer a listener keeps is overwritten by the third frame after it.
        tMemBufferPtr& buffer = buffers[number % static_cast<DWORD>(count)];
        if (!buffer) {
            buffer = std::make_shared<MemBuffer>();
            buffer->m_size = size;
            buffer->m_bytes.resize(frame.GetImageSize());
        }
        const bool produced = frame.Next(buffer->getPtr(), frame.GetStride());
        // A lost frame leaves number as it is, so the listener's numbers have no gap and the slot
        // is used again; the loss shows in the counter of the frame's stamp.
        if (!produced)
            continue;
        ++number;
        if (listener && (events & GrabberListener::eFRAMEREADY) && sink && !sink->getSnapMode())
            listener->frameReady(grabber, buffer, number);
        {
            std::lock_guard stateGuard(grabbersim::Lock());
            ++State().framesDelivered;
        }
        grabbersim::FramesChanged().notify_all();
    }
}

Grabber::Grabber() : m_impl(std::make_unique<Impl>()) {}

// The thread must be joined before Impl goes: destroying a joinable std::thread ends the program,
// and Run uses both Impl and this Grabber.
Grabber::~Grabber()
{
    stopLive();
    closeDev();
}

tVidCapDevListPtr Grabber::getAvailableVideoCaptureDevices() const
{
    std::lock_guard lock(grabbersim::Lock());
    if (!g_libraryStarted)
        return nullptr;
    auto list = std::make_shared<std::vector<VideoCaptureDeviceItem>>();
    for (const std::string& name : State().devices)
        list->emplace_back(name);
    return list;
}

// Logs before the checks, so refused attempts show in the log too.
bool Grabber::openDev(const std::string& name)
{
    std::lock_guard lock(grabbersim::Lock());
    LqGrabberSimState& s = State();
    Log("openDev " + name);
    if (!g_libraryStarted || s.openFails)
        return false;
    for (const std::string& device : s.devices)
        if (device == name) {
            std::lock_guard guard(m_impl->lock);
            m_impl->device = name;
            s.openDevice = name;
            return true;
        }
    return false;
}

bool Grabber::isDevOpen() const
{
    std::lock_guard guard(m_impl->lock);
    return !m_impl->device.empty();
}

// Format and preparation are lost, so reopening needs both again; frame rate, sink and listener
// stay.
bool Grabber::closeDev()
{
    // Before the locks: stopLive joins Run, which needs grabbersim::Lock() to finish its pass.
    stopLive();
    std::lock_guard lock(grabbersim::Lock());
    std::lock_guard guard(m_impl->lock);
    if (m_impl->device.empty())
        return false;
    m_impl->device.clear();
    m_impl->format = VideoFormatItem();
    m_impl->prepared = false;
    State().openDevice.clear();
    Log("closeDev");
    return true;
}

tVidFmtListPtr Grabber::getAvailableVideoFormats() const
{
    if (!isDevOpen())
        return nullptr;
    std::lock_guard lock(grabbersim::Lock());
    auto list = std::make_shared<std::vector<VideoFormatItem>>();
    for (const LqGrabberSimFormat& f : State().formats)
        list->emplace_back(f.name, SIZE{f.width, f.height});
    return list;
}

VideoFormatItem Grabber::getVideoFormat() const
{
    std::lock_guard guard(m_impl->lock);
    return m_impl->format;
}

// A name in refusedFormats fails even if it is also in formats. Success clears prepared, so
// prepareLive must follow before the next startLive.
bool Grabber::setVideoFormat(const std::string& name)
{
    if (!isDevOpen() || isLive())
        return false;
    std::lock_guard lock(grabbersim::Lock());
    LqGrabberSimState& s = State();
    Log("setVideoFormat " + name);
    if (std::find(s.refusedFormats.begin(), s.refusedFormats.end(), name) != s.refusedFormats.end())
        return false;
    for (const LqGrabberSimFormat& f : s.formats)
        if (f.name == name) {
            std::lock_guard guard(m_impl->lock);
            m_impl->format = VideoFormatItem(f.name, SIZE{f.width, f.height});
            m_impl->prepared = false;
            s.format = f.name;
            return true;
        }
    return false;
}

tFPSListPtr Grabber::getAvailableFPS() const
{
    if (!isDevOpen())
        return nullptr;
    std::lock_guard lock(grabbersim::Lock());
    return std::make_shared<std::vector<double>>(State().fps);
}

// Unlike the format, the rate may change while live. A refused rate wins over an offered one.
bool Grabber::setFPS(double fps)
{
    if (!isDevOpen())
        return false;
    std::lock_guard lock(grabbersim::Lock());
    LqGrabberSimState& s = State();
    char text[32];
    // One decimal: setFPS(29.97) is logged as "setFPS 30.0" but does not match an offered 30, as
    // the comparison below is far stricter.
    std::snprintf(text, sizeof text, "setFPS %.1f", fps);
    Log(text);
    for (double refused : s.refusedFps)
        if (std::fabs(refused - fps) < 1e-6)
            return false;
    for (double offered : s.fps)
        if (std::fabs(offered - fps) < 1e-6) {
            std::lock_guard guard(m_impl->lock);
            m_impl->fps = fps;
            s.currentFps = fps;
            return true;
        }
    return false;
}

double Grabber::getFPS() const
{
    std::lock_guard guard(m_impl->lock);
    return m_impl->fps;
}

// There is one listener: a second call replaces the first one and its events. Waits for a callback
// in progress.
bool Grabber::addListener(GrabberListener* listener, DWORD events)
{
    if (!listener)
        return false;
    std::lock_guard delivery(m_impl->delivery);
    m_impl->listener = listener;
    m_impl->events = events;
    return true;
}

bool Grabber::isListenerRegistered(GrabberListener* listener) const
{
    return listener && m_impl->listener == listener;
}

// Drops the listener for all events, whatever the second argument. Once it returns true no
// callback to it is running, so its owner can destroy it.
bool Grabber::removeListener(GrabberListener* listener, DWORD)
{
    std::lock_guard delivery(m_impl->delivery);
    if (!listener || m_impl->listener != listener)
        return false;
    m_impl->listener = nullptr;
    m_impl->events = 0;
    return true;
}

bool Grabber::setSinkType(const tFrameHandlerSinkPtr& sink)
{
    if (isLive() || !sink)
        return false;
    std::lock_guard delivery(m_impl->delivery);
    m_impl->sink = sink;
    return true;
}

bool Grabber::setHWND(HWND) { return true; }

// Needs an open device, a format of non-zero width and a sink. prepared survives stopLive, so live
// can start again until the format changes or the device closes.
bool Grabber::prepareLive(bool)
{
    std::lock_guard guard(m_impl->lock);
    if (m_impl->device.empty() || m_impl->format.getSize().cx == 0 || !m_impl->sink)
        return false;
    m_impl->prepared = true;
    return true;
}

bool Grabber::startLive(bool)
{
    {
        std::lock_guard guard(m_impl->lock);
        if (!m_impl->prepared || m_impl->live)
            return false;
        // Set before the thread exists, since Run leaves its loop as soon as live is false.
        m_impl->live = true;
    }
    {
        std::lock_guard lock(grabbersim::Lock());
        State().live = true;
        Log("startLive");
    }
    m_impl->thread = std::thread([this] { m_impl->Run(*this); });
    return true;
}

bool Grabber::isLive() const { return m_impl->live; }

// The exchange lets one caller through: a second one, or a call when nothing runs, gets false
// without joining or logging.
bool Grabber::stopLive()
{
    if (!m_impl->live.exchange(false))
        return false;
    // Joined with no lock held, because Run may still need delivery and grabbersim::Lock() to
    // finish its last pass.
    if (m_impl->thread.joinable())
        m_impl->thread.join();
    std::lock_guard lock(grabbersim::Lock());
    State().live = false;
    Log("stopLive");
    return true;
}

SIZE Grabber::getVideoDataDimension() const
{
    std::lock_guard guard(m_impl->lock);
    return m_impl->format.getSize();
}

tIVCDPropertyItemsPtr Grabber::getAvailableVCDProperties() const
{
    if (!isDevOpen())
        return nullptr;
    return std::make_shared<Items>();
}

// The flips are reported as scripted and do not change the pixels Run produces.
bool Grabber::isFlipVAvailable() const
{
    std::lock_guard lock(grabbersim::Lock());
    return State().flipVAvailable;
}

bool Grabber::getFlipV() const
{
    std::lock_guard lock(grabbersim::Lock());
    return State().flipV;
}

bool Grabber::isFlipHAvailable() const
{
    std::lock_guard lock(grabbersim::Lock());
    return State().flipHAvailable;
}

bool Grabber::getFlipH() const
{
    std::lock_guard lock(grabbersim::Lock());
    return State().flipH;
}

} // namespace DShowLib
