#pragma once
// The window wrapper of the 1394 camera control: creates it by its class id and calls its dispatch
// members. Every call throws COleDispatchException when the control rejects it.

#include <mfcwnd/CWnd.h>
#include <mfcwnd/OleControl.h>

#include <mfc/CString.h>

#include <gdi/Bitmap.h>

#include <vector>

enum ProntoDispId : DISPID
{
    kCameraSelect = 2,
    kVideoMode = 3,
    kFrameWidth = 5,
    kFrameHeight = 6,
    kBayer = 17,
    kBrightness = 20,
    kSharpness = 22,
    kWhiteBalanceU = 23,
    kHue = 24,
    kSaturation = 25,
    kGamma = 26,
    kShutter = 27,
    kGain = 28,
    kOnePushWhiteBalance = 43,
    kAutoExposure = 47,
    kBrightnessMin = 60,
    kBrightnessMax = 61,
    kSharpnessMin = 64,
    kSharpnessMax = 65,
    kWhiteBalanceMin = 66,
    kWhiteBalanceMax = 67,
    kHueMin = 68,
    kHueMax = 69,
    kGammaMin = 72,
    kGammaMax = 73,
    kShutterMin = 74,
    kShutterMax = 75,
    kGainMin = 76,
    kGainMax = 77,
    kFlipMode = 90,
    kAcquisition = 100,
    kWhiteBalanceV = 123,
    kModeNames = 216,
    kFrameDib = 227,
};

class CProntoCam : public CWnd
{
public:
    static constexpr UINT kControlId = 100;
    // More names than any camera has modes, and longer than any name: the rest is cut.
    static constexpr int kMaxModeNames = 256;
    static constexpr int kMaxModeNameLength = 256;

    using CWnd::Create;
    BOOL Create(LPCSTR windowName, CWnd* parent);
    LONG GetLong(DISPID id);
    void PutLong(DISPID id, LONG value);
    void PutShort(DISPID id, short value);
    void PutBool(DISPID id, bool value);
    LONG CallLong(DISPID id);
    std::vector<CString> ModeNames();
    // The packed DIB of the current frame; valid until the control makes the next one.
    const BITMAPINFOHEADER* FrameDib();
};
