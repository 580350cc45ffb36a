#pragma once
// What tells the two builds of this source apart; nothing else differs.

struct GVCamBuild
{
    const char* description; // ACQ_GetDeviceInfo, ACQ_Check and the Device read from the camera
    const char* device;      // the Device of a new settings object
    const char* windowName;  // of the control
    int videoMode;           // put at opening and read back as CenterCurrent
    bool guardBayer;         // the put of id 17 at opening fails the opening with a message
};

#ifdef LQ_GVCAM_R140
inline constexpr GVCamBuild kBuild{"GVCam-R140", "GVCamR140", "Torvik GVCam-R140", 12, true};
#else
inline constexpr GVCamBuild kBuild{"GVCam-R200", "GVCamR200", "Torvik GVCam-R200", 15, false};
#endif
