/*
 * Holds the one camera state, its mutex and its condition variable, and gives scripts their way
 * in. Each LqGrabberSim function keeps the lock for its whole access to the state, so scripts and
 * the grabber's threads see whole changes. The default camera is installed during static
 * initialisation.
 */
#include <lqgrabberlib/LqGrabberSim.h>

#include "GrabberSimState.h"

#include <chrono>

namespace grabbersim {

// Built on first use, as State() and FramesChanged() are, so the initialiser at the end can call
// Reset() whatever the order of static initialisation.
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

LqGrabberSimState& State()
{
    static LqGrabberSimState state = [] {
        LqGrabberSimState s;
        return s;
    }();
    return state;
}

std::condition_variable& FramesChanged()
{
    static std::condition_variable changed;
    return changed;
}

void Log(const std::string& entry) { State().log.push_back(entry); }

} // namespace grabbersim

namespace {

LqGrabberSimState defaultState()
{
    LqGrabberSimState s;
    s.devices = {"VEYRIN Pixoram Pro"};
    s.formats = {{"Y800 (640x480)", 640, 480}, {"BY8 (640x480)", 640, 480}, {"BY8 (1280x960)", 1280, 960}};
    s.fps = {7.5, 15.0, 30.0};
    const auto range = [](long value, long min, long max) { return LqGrabberSimRange{value, min, max}; };
    s.items[kSimBrightness].range = range(0, -64, 64);
    s.items[kSimHue].range = range(0, -180, 180);
    s.items[kSimSaturation].range = range(64, 0, 128);
    s.items[kSimSharpness].range = range(2, 0, 7);
    s.items[kSimGamma].range = range(100, 1, 500);
    auto& wb = s.items[kSimWhiteBalance];
    wb.hasAuto = true;
    wb.autoOn = true;
    wb.hasOnePush = true;
    wb.blue = range(61, 0, 255);
    wb.red = range(61, 0, 255);
    wb.onePushResult = range(70, 80, 0);
    auto& gain = s.items[kSimGain];
    gain.range = range(10, 0, 480);
    gain.hasAuto = true;
    auto& exposure = s.items[kSimExposure];
    exposure.range = range(33, 1, 10000);
    exposure.hasAuto = true;
    return s;
}

} // namespace

namespace LqGrabberSim {

// Also clears the record: the log is emptied and framesDelivered starts at 0 again.
void Reset()
{
    std::lock_guard lock(grabbersim::Lock());
    grabbersim::State() = defaultState();
}

void Edit(const std::function<void(LqGrabberSimState&)>& change)
{
    {
        std::lock_guard lock(grabbersim::Lock());
        change(grabbersim::State());
    }
    // Wakes WaitFrames, as the change may have touched framesDelivered; the lock is released by
    // now.
    grabbersim::FramesChanged().notify_all();
}

LqGrabberSimState Snapshot()
{
    std::lock_guard lock(grabbersim::Lock());
    return grabbersim::State();
}

std::vector<std::string> TakeLog()
{
    std::lock_guard lock(grabbersim::Lock());
    std::vector<std::string> log;
    log.swap(grabbersim::State().log);
    return log;
}

// The count is a total, not an increase: after 10 frames, waiting for 5 more takes 15. False on
// timeout; true at once if already reached.
bool WaitFrames(unsigned count, int timeoutMs)
{
    std::unique_lock lock(grabbersim::Lock());
    return grabbersim::FramesChanged().wait_for(lock, std::chrono::milliseconds(timeoutMs), [count] {
        return grabbersim::State().framesDelivered >= count;
    });
}

} // namespace LqGrabberSim

namespace {

// The default camera is in place before anything asks for it.
const bool g_defaults = [] {
    LqGrabberSim::Reset();
    return true;
}();

} // namespace
