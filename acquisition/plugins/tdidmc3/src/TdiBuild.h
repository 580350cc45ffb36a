#pragma once
// What tells the two builds of this source apart (Acq_TdiDmc3, and Acq_TdiHq with LQ_TDI_HQ); nothing else
// differs.

struct TdiCaptureSize
{
    float ratio;
    const char* name;
};

struct TdiBuild
{
    const char* device;       // Device of new settings
    const char* settingsFile; // the private settings file beside the plug-in
    // The frame format follows Scan.CenterCurrent (a frame width) instead of Binning.Current and S-Q.
    bool formatByCenter;
    int whiteBalancePauseMs; // before a changed white balance is sent
    bool fourByteCopy;       // the live copy writes the fourth byte of each DIB pixel
    bool liveBit3;           // the live read sets flag bit 3 (stills always do)
    int gainMax;
    bool offsetByCamera; // Offset Max 255 and HWSupport 1; else the base values with HWSupport 0
    int captureCurrent;
    TdiCaptureSize captures[5];
};

#ifdef LQ_TDI_HQ
inline constexpr TdiBuild kBuild{"DigiCAM HQ",
                                 "DigiCAM_HQ.ini",
                                 true,
                                 2000,
                                 true,
                                 false,
                                 2,
                                 false,
                                 3,
                                 {{0.5f, "640x480"},
                                  {0.625f, "800x600"},
                                  {0.8f, "1024x768"},
                                  {1.0f, "1280x1024"},
                                  {1.28125f, "1640x1312"}}};
#else
inline constexpr TdiBuild kBuild{"DMCIII",
                                 "DMCIII.ini",
                                 false,
                                 0,
                                 false,
                                 true,
                                 10,
                                 true,
                                 1,
                                 {{0.75f, "1044x789"},
                                  {1.0f, "1392x1040"},
                                  {1.5f, "2080x1560"},
                                  {2.0f, "2784x2080"},
                                  {3.0f, "4170x3120"}}};
#endif

// The device-presence test of both builds.
inline constexpr const char* kTdiSetupClass = "{59C5385B-28D6-4ec0-B544-E25453102798}";
inline constexpr const char* kTdiDescription = "TDI DigiCAM HQ & DMCIII";
