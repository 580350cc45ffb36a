#pragma once
// What tells the three USB camera plug-ins built from this source apart; LQ_GVCAM_MODEL picks the row.

#include <lqcapturelayer/LqCaptureTypes.h>

#include <cstring>

enum class GVCamRenderOrder
{
    PreviewFirst, // preview/video (and capture/video into the second null renderer), capture/interleaved,
                  // capture/video
    CaptureFirst, // capture/interleaved, capture/video, preview/video
};

struct GVCamUsbModel
{
    const char* deviceName;     // of the capture graph and the dialog's text
    const char* settingsDevice; // Device of the settings object
    const char* package;        // the driver package's folder beside the plug-in
    const char* initFrameLibrary;
    const char* hardwareId;      // null: no device-enabling program
    const char* namePrefixes[2]; // further names accepted at their start
    bool secondNullRenderer;
    GVCamRenderOrder renderOrder;
    bool videoSignal;

    // The presence test and the binding: the device name itself, or one of the prefixes at the start.
    bool Accepts(const char* friendlyName) const
    {
        if (std::strcmp(friendlyName, deviceName) == 0)
            return true;
        for (const char* prefix : namePrefixes)
            if (prefix && std::strncmp(friendlyName, prefix, std::strlen(prefix)) == 0)
                return true;
        return false;
    }
};

constexpr GVCamUsbModel kGVCamUsbModels[] = {
    {"GVCam-R310IV",
     "GVCam-R310IV",
     "GVCam-R310IV",
     "InitFrameR310IV.so",
     "USB\\VID_0547&PID_6310",
     {nullptr, nullptr},
     true,
     GVCamRenderOrder::PreviewFirst,
     false},
    {"GVCam-Z300IZ",
     "GVCam-Z300IZ",
     "GVCam-Z300IZ",
     "InitFrameZ300IZ.so",
     "USB\\VID_0547&PID_4D33",
     {nullptr, nullptr},
     false,
     GVCamRenderOrder::CaptureFirst,
     false},
    {"DORevara Z2",
     "GVCam-R310IV",
     "GVCam-R310IV",
     "InitFrameR310IV.so",
     nullptr,
     {"USB 28", "DORevara Z2"},
     false,
     GVCamRenderOrder::CaptureFirst,
     true},
};

#ifdef LQ_GVCAM_MODEL
inline constexpr const GVCamUsbModel& kGVCamModel = kGVCamUsbModels[LQ_GVCAM_MODEL];
#endif
