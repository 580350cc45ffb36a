#pragma once
// The process-wide state of the full-HD camera plug-in: the shared capture state, the stream format it
// keeps (size, subtype, frame interval), the picture adjustments from the INI files, and the graph
// builds and frame-size changes.

#include "CameraSettingsRecord.h"

#include <capturecore/CCaptureSystem.h>

constexpr const char* kFHDDeviceName = "ZARoz-AVI2";
constexpr const char* kFHDUserSection = "ZARoz-AVI2 Config";
constexpr const char* kFHDPresetSection = "Common";

class CGVCamFHDSystem : public CCaptureSystem
{
public:
    CGVCamFHDSystem() : CCaptureSystem(false, false) {}

    // The camera passes when its name equals the device name or contains "HP Webcam HD-4110".
    static bool Accepts(const CString& name);

    int Open() override { return Build(true, 0, 0); }
    // `first`: presence test, binding and the stored stream format; else the size given.
    int Build(bool first, int width, int height);
    void FrameSizeChange(int number);

    // "DefaultSet.ini" beside the plug-in, "Config.ini" with the user's acquisition files.
    CString PresetsFile() const;
    CString UserFile() const;
    void LoadAdjustments(CameraSettingsRecord& record) const;
    void ApplyAdjustments(const CameraSettingsRecord& record);
    CString RegistryKey() const;

    GUID m_subtype;
    LONGLONG m_interval = 5;
    CameraSettingsRecord m_adjustments;

private:
    void StoreFormat();
    LONGLONG RequestedInterval(int width, int height);
};

CGVCamFHDSystem& GVCamFHDSystem();
