#pragma once
// Scripting of our FxLib: the cameras it offers, what they answer and a record of the calls it got. The
// library is a module; a test loads it by the same absolute path the plug-in uses and takes the control
// object from its entry point LqFxSim_Control, so both work on one library state.
//
// By default the library offers one colour camera at 30 frames per second whose format list holds the
// binned sizes of the DMCIII (formats 0 to 5: 1392 x 1040, 696 x 520, 348 x 260, each in two qualities)
// and the four frame widths of the DigiCAM HQ (formats 6 to 9: 640 x 480 to 1280 x 1024).

#include <lqcam1394/FxLib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline std::vector<FxFormatEntry> LqFxSimDefaultFormats()
{
    std::vector<FxFormatEntry> formats;
    const DWORD binned[][2] = {{1392, 1040}, {696, 520}, {348, 260}};
    for (DWORD i = 0; i < 6; ++i)
        formats.push_back({i, binned[i / 2][0], binned[i / 2][1], {}});
    const DWORD widths[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    for (DWORD i = 0; i < 4; ++i)
        formats.push_back({6 + i, widths[i][0], widths[i][1], {}});
    return formats;
}

inline std::vector<FxCodeEntry> LqFxSimDefaultCodes()
{
    return {{{1, 0, 8, 3, 0, 0, 0}}, {{2, 0, 8, 1, 0, 0, 0}}};
}

struct LqFxSimCamera
{
    std::string name = "DMC III";
    std::string serial = "0001";
    DWORD id1 = 0x1394, id2 = 0x0003;
    LONG label = -1; // the label the device has when it is enumerated
    DWORD capability = 1;
    std::vector<FxFormatEntry> formats = LqFxSimDefaultFormats();
    // Entry 0 colour (8 x 3), entry 1 gray (8 x 1); the same list for every format.
    std::vector<FxCodeEntry> codes = LqFxSimDefaultCodes();
    double gain = 1.0, minGain = 1.0, maxGain = 10.0;
    LONG exposure = 30000, minExposure = 2, maxExposure = 2000000;
    // What a one-push white balance measures; `balanceFails` answers 0.
    double measuredRed = 1.25, measuredGreen = 1.0, measuredBlue = 1.75;
    bool balanceFails = false;
    // Frames per second; 0: a new frame as soon as the last one was read. Every n-th frame lost.
    double rate = 30;
    int dropEvery = 0;
    bool connected = true;
    bool labelFails = false;
    // Openings that fail before one succeeds (-1: every one).
    int openFailures = 0;
};

struct LqFxSimCall
{
    std::string name;
    LONG label = 0;
    std::vector<double> args;
};

// What the library holds of a camera now.
struct LqFxSimCameraState
{
    LONG label = -1;
    bool open = false;
    bool capturing = false;
    DWORD format = 0;
    std::vector<DWORD> code;
    double gain = 0;
    LONG exposure = 0;
    LONG offset = 0;
    BOOL gammaEnabled = FALSE;
    std::vector<WORD> gamma[3]; // red, green, blue as last sent
    double wb[3] = {0, 0, 0};   // red, green, blue as last applied
    std::vector<DWORD> macbeth;
    std::vector<double> matrix;
    BOOL matrixEnabled = -1;
    std::vector<BYTE> ioTable;
    DWORD lastFlags = 0;
    unsigned framesMade = 0;
    unsigned framesRead = 0;
};

struct LqFxSimState
{
    std::vector<LqFxSimCamera> cameras;
    bool initialised = false;
    std::vector<LqFxSimCameraState> live;
    std::vector<LqFxSimCall> calls;
};

class LqFxSim
{
public:
    virtual ~LqFxSim() = default;
    // The default camera, no calls; stops every camera.
    virtual void Reset() = 0;
    // N cameras as given (taking effect at the next FX_InitLibrary).
    virtual void SetCameras(const std::vector<LqFxSimCamera>& cameras) = 0;
    // Changes a camera's delivery now: rate, drops, connection.
    virtual void SetDelivery(int camera, double rate, int dropEvery, bool connected) = 0;
    virtual LqFxSimState Snapshot() = 0;
    virtual std::vector<LqFxSimCall> TakeCalls() = 0;
};

extern "C" {
using LqFxSimControlFn = LqFxSim* (*)();
}
