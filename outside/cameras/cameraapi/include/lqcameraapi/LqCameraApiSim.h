#pragma once
// The scripted camera behind the camera API: what it answers, what fails, and a record of the calls (with
// the times of LqSimClock). Process-wide; Reset() brings back the default camera: one camera with a
// 1280 x 1024 sensor streaming at 15 frames per second at most.

#include <lqcameraapi/lqcameraapi_export.h>

#include <lqcameraapi/CameraApi.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct LqCameraApiSimProperty
{
    float value = 0;
    LONG flags = 0;
    float min = 0;
    float max = 0;
};

struct LqCameraApiSimCall
{
    std::string what; // the function's name without "Lucam"
    std::int64_t timeMs = 0;
    std::vector<double> args;
};

struct LqCameraApiSimState
{
    int cameras = 1;
    ULONG cameraId = 0x49A;
    LUCAM_VERSION version{0x0102, 0x0304, 0x05060708, 0, 4711, 0};
    bool versionFails = false;
    bool getFormatFails = false;
    bool setFormatFails = false;
    bool stopFails = false;
    bool callbackFails = false;
    bool closeFails = false;
    ULONG lastError = 0x1234;
    std::map<ULONG, LqCameraApiSimProperty> properties;
    // The gains the white balance leaves: red, blue, green 1, green 2.
    float balancedGains[4] = {1.5f, 2.5f, 1.25f, 1.75f};
    double maxRate = 15; // 0: as fast as possible
    int dropEvery = 0;
    bool connected = true;
    // Bytes handed to the callback per frame beyond the frame's own (negative: fewer).
    long extraBytes = 0;

    // What happened.
    std::vector<LqCameraApiSimCall> calls;
    LUCAM_FRAME_FORMAT format{0, 0, 1280, 1024, LUCAM_PF_8, 1, 0, 1, 0};
    bool open = false;
    bool streaming = false;
    bool displayWindow = false;
    int callbacks = 0; // registered now
    unsigned framesDelivered = 0;
};

namespace LqCameraApiSim {

LQCAMERAAPI_EXPORT void Reset();
LQCAMERAAPI_EXPORT void Edit(const std::function<void(LqCameraApiSimState&)>& change);
LQCAMERAAPI_EXPORT LqCameraApiSimState Snapshot();
// The calls since the last take (all, or only those named `what`).
LQCAMERAAPI_EXPORT std::vector<LqCameraApiSimCall> TakeCalls(const std::string& what = {});
LQCAMERAAPI_EXPORT bool WaitFrames(unsigned count, int timeoutMs);

} // namespace LqCameraApiSim
