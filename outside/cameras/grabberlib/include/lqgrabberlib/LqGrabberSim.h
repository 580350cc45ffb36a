#pragma once
// The scripted camera behind DShowLib: what the camera lists and answers, what fails, and a record of what
// a grabber did to it. The state is process-wide; Reset() brings back the default camera (one accepted
// device with two "BY" formats, frame rates 7.5, 15 and 30, every VCD item, both flips).

#include <lqgrabberlib/lqgrabberlib_export.h>

#include <win32/Types.h>

#include <functional>
#include <string>
#include <vector>

struct LqGrabberSimFormat
{
    std::string name;
    int width = 0;
    int height = 0;
};

struct LqGrabberSimRange
{
    long value = 0;
    long min = 0;
    long max = 0;
};

// The VCD items in this order; their GUIDs are DShowLib's VCDID_ constants.
enum LqGrabberSimItem
{
    kSimBrightness,
    kSimHue,
    kSimSaturation,
    kSimSharpness,
    kSimGamma,
    kSimWhiteBalance,
    kSimGain,
    kSimExposure,
    kSimItemCount
};

struct LqGrabberSimItemState
{
    bool present = true;
    LqGrabberSimRange range; // the value element
    bool hasAuto = false;    // an automatic switch
    bool autoOn = false;
    bool hasOnePush = false;         // a one-push button
    LqGrabberSimRange blue, red;     // white balance only
    LqGrabberSimRange onePushResult; // white balance: blue (value) and red (min) after a one-push
};

struct LqGrabberSimState
{
    bool initFails = false;
    std::vector<std::string> devices;
    std::vector<LqGrabberSimFormat> formats; // of every device
    std::vector<double> fps;
    bool openFails = false;
    // Formats and frame rates the camera refuses to set.
    std::vector<std::string> refusedFormats;
    std::vector<double> refusedFps;
    LqGrabberSimItemState items[kSimItemCount];
    bool flipVAvailable = true, flipV = false;
    bool flipHAvailable = true, flipH = true;
    // Delivery: frames per second (-1: the grabber's rate; 0: as fast as possible), every n-th frame
    // lost, a camera pulled from the bus (the listener hears of it once).
    double rate = -1;
    int dropEvery = 0;
    bool connected = true;

    // What happened, read by the tests.
    std::vector<std::string> log;
    std::string openDevice;
    std::string format;
    double currentFps = 0;
    bool live = false;
    unsigned framesDelivered = 0;
    int onePushes = 0;
    bool libraryStarted = false;
};

namespace LqGrabberSim {

LQGRABBERLIB_EXPORT void Reset();
// Changes the state under its lock (never call the library from inside).
LQGRABBERLIB_EXPORT void Edit(const std::function<void(LqGrabberSimState&)>& change);
LQGRABBERLIB_EXPORT LqGrabberSimState Snapshot();
// Log entries since the last call, then the log is empty.
LQGRABBERLIB_EXPORT std::vector<std::string> TakeLog();
// Waits (at most timeoutMs) until this many frames have been handed to listeners in all.
LQGRABBERLIB_EXPORT bool WaitFrames(unsigned count, int timeoutMs);

} // namespace LqGrabberSim
