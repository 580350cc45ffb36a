/*
 * Simulates a camera control that a container drives through dispatch calls. Loading the library
 * registers a factory, and every control it makes works on one shared scripted state behind
 * g_lock, while its mode, running flag and frame buffer are its own. A client puts a mode, then
 * puts the running id, which starts the timer. Each tick, or a call to FireFrame, builds a DIB and
 * fires the frame event, and the handler fetches the DIB's address with the frame method. Nothing
 * is produced before a mode has been put.
 */
#include <lqcontrol1394/LqControl1394Sim.h>

#include <lqsimframe/LqSimClock.h>
#include <lqsimframe/LqSimFrame.h>

#include <mfcwnd/OleControl.h>

#include <gdi/Bitmap.h>

#include <QCoreApplication>
#include <QTimer>

#include <cstring>
#include <memory>
#include <mutex>

const CLSID CLSID_LqControl1394 = {
    0x6E4688A6, 0x4FCE, 0x40FF, {0x9D, 0x27, 0x8A, 0xC6, 0x03, 0xC7, 0xBF, 0x43}};

namespace {

// Ids that Invoke handles specially, and last the number of the frame event. Any other id is a
// plain lookup in the scripted properties or methods.
constexpr LONG kMode = 3;
constexpr LONG kWidth = 5;
constexpr LONG kHeight = 6;
constexpr LONG kWhiteBalanceU = 23;
constexpr LONG kOnePush = 43;
constexpr LONG kRunning = 100;
constexpr LONG kWhiteBalanceV = 123;
constexpr LONG kModeNames = 216;
constexpr LONG kFrame = 227;
constexpr LONG kFrameEvent = 10;

// Recursive, so a change passed to Edit may call Snapshot or TakeCalls on the same thread.
std::recursive_mutex g_lock;

LqControl1394State defaultState()
{
    LqControl1394State s;
    for (int i = 0; i < 16; ++i) {
        // Modes 0 to 3 are 320x240, mode 12 is 1024x768, mode 15 is 1280x960 and the others are
        // 640x480.
        const int width = i == 15 ? 1280 : i == 12 ? 1024 : i < 4 ? 320 : 640;
        const int height = width * 3 / 4;
        s.modes.push_back({"Mode " + std::to_string(i) + ": " + std::to_string(width) + "x" +
                               std::to_string(height) + " RGB",
                           width, height});
    }
    // The mode id is absent here, so reading it fails until a client has put one.
    s.properties = {{2, 0},   {17, 0},    {20, 128}, {22, 3}, {23, 62}, {24, 0},   {25, 100},
                    {26, 10}, {27, 1200}, {28, 20},  {47, 0}, {90, 0},  {123, 101}};
    s.methods = {{60, 0},   {61, 255}, {64, 0},  {65, 7}, {66, 0},    {67, 255}, {68, 0},
                 {69, 255}, {72, 1},   {73, 20}, {74, 1}, {75, 3323}, {76, 0},   {77, 255}};
    return s;
}

LqControl1394State& state()
{
    static LqControl1394State s = defaultState();
    return s;
}

// The living controls, which FireFrame walks. Access needs g_lock.
class Control;
std::set<Control*>& controls()
{
    static std::set<Control*> all;
    return all;
}

// Adds itself to controls() and to the alive count on construction and leaves both on destruction,
// so the two agree.
class Control : public CLQHostedControl
{
public:
    explicit Control(LQControlEventSink fire) : m_fire(std::move(fire))
    {
        std::lock_guard lock(g_lock);
        controls().insert(this);
        ++state().controls;
        // A QTimer needs Qt's event loop. Without an application object there is no timer, and
        // frames come from FireFrame alone.
        if (QCoreApplication::instance()) {
            m_timer = std::make_unique<QTimer>();
            QObject::connect(m_timer.get(), &QTimer::timeout, [this] { Fire(); });
        }
    }
    ~Control() override
    {
        std::lock_guard lock(g_lock);
        controls().erase(this);
        --state().controls;
    }

    // Answers false for a call the control refuses. Gets and methods write through result, so it
    // must not be null for them; puts leave it untouched.
    bool Invoke(DISPID member, WORD flags, const std::vector<COleVariant>& args, COleVariant* result) override
    {
        std::unique_lock lock(g_lock);
        LqControl1394State& s = state();
        // Method wins over put and put over get, so a call flagged as both method and get is
        // looked up among the methods.
        const char kind = flags & DISPATCH_METHOD ? 'm' : flags & DISPATCH_PROPERTYPUT ? 'p' : 'g';
        const long long value = args.empty() ? 0 : args[0].value;
        // Logged before the rejection test, so refused calls appear in the log as well.
        s.calls.push_back({kind, member, value, LqSimClock::NowMs()});
        if (s.rejected.count({kind, member}))
            return false;
        if (kind == 'p') {
            if (args.size() != 1)
                return false;
            // Checked before anything is stored, so a bad mode changes neither the property nor
            // m_mode. With 16 modes, 0 to 15 are accepted.
            if (member == kMode && (value < 0 || value >= static_cast<long long>(s.modes.size())))
                return false;
            s.properties[member] = value;
            if (member == kMode)
                m_mode = static_cast<int>(value);
            if (member == kOnePush) {
                s.properties[kWhiteBalanceU] = s.balancedU;
                s.properties[kWhiteBalanceV] = s.balancedV;
            }
            if (member == kRunning) {
                m_running = value != 0;
                UpdateTimer();
            }
            return true;
        }
        if (kind == 'g') {
            // The size comes from the current mode, not from the properties, so a value put to
            // these ids has no effect on what is read back.
            if (member == kWidth || member == kHeight) {
                // m_mode is -1 until a mode is put, and Edit can shorten the mode list afterwards,
                // so the index is checked at each use.
                if (m_mode < 0 || m_mode >= static_cast<int>(s.modes.size()))
                    return false;
                *result = COleVariant::Int(VT_I4,
                                           member == kWidth ? s.modes[m_mode].width : s.modes[m_mode].height);
                return true;
            }
            const auto found = s.properties.find(member);
            if (found == s.properties.end())
                return false;
            *result = COleVariant::Int(VT_I4, found->second);
            return true;
        }
        if (member == kModeNames) {
            result->vt = VT_ARRAY | VT_BSTR;
            for (const LqControl1394Mode& mode : s.modes)
                result->strings.push_back(CString(mode.name.c_str()));
            return true;
        }
        // Hands out the address of m_dib as an integer. The next frame refills that buffer, so the
        // caller must copy the image before then. Fails while no frame has been built.
        if (member == kFrame) {
            *result = COleVariant::Int(VT_I8, reinterpret_cast<std::intptr_t>(m_dib.data()));
            return !m_dib.empty();
        }
        const auto found = s.methods.find(member);
        if (found == s.methods.end())
            return false;
        *result = COleVariant::Int(VT_I4, found->second);
        return true;
    }

    // The next frame into the DIB, then event 10; false when none was made.
    bool Fire()
    {
        {
            std::lock_guard lock(g_lock);
            const LqControl1394State& s = state();
            if (!m_running || !s.connected || m_mode < 0 || m_mode >= static_cast<int>(s.modes.size()))
                return false;
            const LqControl1394Mode& mode = s.modes[m_mode];
            if (m_frame.GetWidth() != mode.width || m_frame.GetHeight() != mode.height)
                m_frame.SetFormat(mode.width, mode.height, 24);
            m_frame.SetDropEvery(s.dropEvery);
            m_dib.assign(sizeof(BITMAPINFOHEADER) + m_frame.GetImageSize(), 0);
            // The errors are added to the header alone; the buffer and the pixels keep the mode's
            // true size. This lets a test present a header that disagrees with its data.
            BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER),
                                    mode.width + s.headerWidthError,
                                    mode.height,
                                    1,
                                    static_cast<WORD>(24 + s.headerBitsError),
                                    0,
                                    0,
                                    0,
                                    0,
                                    0,
                                    0};
            header.biSizeImage = static_cast<DWORD>(m_frame.GetImageSize());
            std::memcpy(m_dib.data(), &header, sizeof header);
            if (!m_frame.Next(m_dib.data() + sizeof header, m_frame.GetStride()))
                return false;
            ++state().framesFired;
        }
        // Fired after the lock is released, so other threads can use the control while the handler
        // runs.
        m_fire(kFrameEvent);
        return true;
    }

private:
    // Runs under g_lock, from Invoke. The rate is read here and nowhere else, so a rate changed
    // through Edit takes effect when the running id is next put.
    void UpdateTimer()
    {
        if (!m_timer)
            return;
        const double rate = state().rate;
        if (!m_running || rate < 0) {
            // A QTimer may be started and stopped only on its own thread. invokeMethod runs the
            // lambda there, at once if this is that thread and queued otherwise.
            QMetaObject::invokeMethod(m_timer.get(), [t = m_timer.get()] { t->stop(); });
            return;
        }
        // Whole milliseconds, rounded down: 15 frames per second gives 66. Rate 0 gives interval
        // 0, which fires on every pass of the event loop.
        const int interval = rate > 0 ? static_cast<int>(1000.0 / rate) : 0;
        QMetaObject::invokeMethod(m_timer.get(), [t = m_timer.get(), interval] { t->start(interval); });
    }

    LQControlEventSink m_fire;
    std::unique_ptr<QTimer> m_timer;
    LqSimFrame m_frame;
    std::vector<BYTE> m_dib;
    int m_mode = -1;
    bool m_running = false;
};

// Registered while this library is loaded: a plug-in that loaded it may be unloaded again, and the
// container must not keep a factory whose code went with it.
struct Registration
{
    Registration()
    {
        AfxRegisterControlClass(CLSID_LqControl1394, [](const LQControlEventSink& fire) {
            return std::make_unique<Control>(fire);
        });
    }
    ~Registration() { AfxRegisterControlClass(CLSID_LqControl1394, {}); }
};
// Its construction at load and destruction at unload do the registering and unregistering.
const Registration g_registration;

} // namespace

namespace LqControl1394Sim {

void Reset()
{
    std::lock_guard lock(g_lock);
    // Living controls still subtract themselves when they are destroyed, so the count must
    // survive. They also keep their own mode and running flag through a Reset.
    const int alive = state().controls;
    state() = defaultState();
    state().controls = alive;
}

void Edit(const std::function<void(LqControl1394State&)>& change)
{
    std::lock_guard lock(g_lock);
    change(state());
}

LqControl1394State Snapshot()
{
    std::lock_guard lock(g_lock);
    return state();
}

std::vector<LqControl1394Call> TakeCalls()
{
    std::lock_guard lock(g_lock);
    std::vector<LqControl1394Call> calls;
    calls.swap(state().calls);
    return calls;
}

int FireFrame()
{
    std::vector<Control*> all;
    {
        // Copied under the lock and walked without it, because event handlers run inside the loop
        // and a control created there would change the set.
        std::lock_guard lock(g_lock);
        all.assign(controls().begin(), controls().end());
    }
    int fired = 0;
    // Controls that are stopped, disconnected or without a mode make no frame and are not counted.
    for (Control* control : all)
        fired += control->Fire() ? 1 : 0;
    return fired;
}

} // namespace LqControl1394Sim
