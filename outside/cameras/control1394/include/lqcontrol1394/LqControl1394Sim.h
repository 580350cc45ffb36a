#pragma once
// The 1394 camera control, simulated: a hosted control registered under its class id when this library
// loads (see mfcwnd/OleControl.h), answering dispatch gets, puts and methods by id, with the mode names
// (method 216), the current frame as a packed 24-bit DIB (method 227) and event 10 fired on the Qt event
// loop at the frame rate while acquisition runs. This header scripts it and reads what it was told.

#include <lqcontrol1394/lqcontrol1394_export.h>

#include <win32/Types.h>
#include <win32/Uuid.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// {6E4688A6-4FCE-40FF-9D27-8AC603C7BF43}
LQCONTROL1394_EXPORT extern const CLSID CLSID_LqControl1394;

struct LqControl1394Mode
{
    std::string name;
    int width = 0;
    int height = 0;
};

struct LqControl1394Call
{
    char kind = 0; // 'g' get, 'p' put, 'm' method
    LONG dispid = 0;
    long long value = 0; // of a put
    std::int64_t timeMs = 0;
};

struct LqControl1394State
{
    std::vector<LqControl1394Mode> modes;
    // Property values by dispatch id (gets answer them, puts set them) and method results by id.
    std::map<LONG, long long> properties;
    std::map<LONG, long long> methods;
    // Calls the control rejects (the caller gets the dispatch exception), by kind and id.
    std::set<std::pair<char, LONG>> rejected;
    // What a one-push white balance (put 43) leaves in ids 23 and 123.
    long long balancedU = 70, balancedV = 90;
    double rate =
        15; // frames per second while acquiring; 0: every pass of the event loop; -1: only FireFrame
    int dropEvery = 0;
    bool connected = true;
    // Added to the header of the frame DIB (a control that lies about its frame).
    int headerWidthError = 0;
    int headerBitsError = 0;

    std::vector<LqControl1394Call> calls;
    int controls = 0; // alive now
    unsigned framesFired = 0;
};

namespace LqControl1394Sim {

LQCONTROL1394_EXPORT void Reset();
LQCONTROL1394_EXPORT void Edit(const std::function<void(LqControl1394State&)>& change);
LQCONTROL1394_EXPORT LqControl1394State Snapshot();
LQCONTROL1394_EXPORT std::vector<LqControl1394Call> TakeCalls();
// Makes the next frame of every acquiring control and fires event 10, on the calling (UI) thread. The
// number of events fired.
LQCONTROL1394_EXPORT int FireFrame();

} // namespace LqControl1394Sim
