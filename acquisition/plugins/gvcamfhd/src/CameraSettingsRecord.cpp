/*
 * Carries the picture adjustments between a record, an INI file and the camera. Read and Write
 * walk the same key table, so a file written by one is understood by the other, while Apply keeps
 * its own order of camera calls. The lookup of frame sizes stands apart and uses no record.
 */
#include "CameraSettingsRecord.h"

#include <lqcapturelayer/LqCaptureDevice.h>

// The keys are matched as text in the users' files, so "Ballance" has to keep its spelling or
// stored values would no longer be found. The last column makes Write store an automatic mode as a
// boolean.
const CameraSettingsField kCameraSettingsFields[11] = {
    {"Exposure", &CameraSettingsRecord::exposure, false},
    {"Auto Exposure", &CameraSettingsRecord::autoExposure, true},
    {"Brightness", &CameraSettingsRecord::brightness, false},
    {"Contrast", &CameraSettingsRecord::contrast, false},
    {"Hue", &CameraSettingsRecord::hue, false},
    {"Saturation", &CameraSettingsRecord::saturation, false},
    {"Sharpness", &CameraSettingsRecord::sharpness, false},
    {"Gamma", &CameraSettingsRecord::gamma, false},
    {"White Ballance", &CameraSettingsRecord::whiteBalance, false},
    {"Auto White Ballance", &CameraSettingsRecord::autoWhiteBalance, true},
    {"Gain", &CameraSettingsRecord::gain, false},
};

void CameraSettingsRecord::Read(const CIniFile& file, const char* section)
{
    for (const CameraSettingsField& f : kCameraSettingsFields)
        this->*f.field = file.GetInt(section, f.key, this->*f.field);
}

bool CameraSettingsRecord::Write(const CIniFile& file, const char* section) const
{
    bool ok = true;
    // The write stands to the left of "&& ok", so one failed key does not stop the remaining ones,
    // yet the result still turns false.
    for (const CameraSettingsField& f : kCameraSettingsFields)
        ok = (f.flag ? file.WriteBool(section, f.key, this->*f.field)
                     : file.WriteInt(section, f.key, this->*f.field)) &&
             ok;
    return ok;
}

void CameraSettingsRecord::Apply(LqCaptureDevice& device) const
{
    const long manual = CameraControl_Flags_Manual;
    if (device.HasCameraControl()) {
        // The exposure value is sent in automatic mode too; only the flag differs.
        device.SetCameraControl(CameraControl_Exposure, exposure,
                                autoExposure ? CameraControl_Flags_Auto : CameraControl_Flags_Manual);
        // Focus, pan, tilt and zoom are not in the record; each Apply sets them to these fixed
        // values.
        device.SetCameraControl(CameraControl_Focus, 2, manual);
        device.SetCameraControl(CameraControl_Pan, 0, manual);
        device.SetCameraControl(CameraControl_Tilt, 0, manual);
        device.SetCameraControl(CameraControl_Zoom, 0, manual);
    }
    if (device.HasVideoProcAmp()) {
        // The rows are sent from top to bottom, so their order is the order of the calls.
        // Backlight compensation is fixed at 0 and has no field in the record.
        const struct
        {
            long property;
            long value;
            long flags;
        } calls[] = {
            {VideoProcAmp_Brightness, brightness, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_Contrast, contrast, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_Hue, hue, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_Saturation, saturation, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_Sharpness, sharpness, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_Gamma, gamma, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_WhiteBalance, whiteBalance,
             autoWhiteBalance ? VideoProcAmp_Flags_Auto : VideoProcAmp_Flags_Manual},
            {VideoProcAmp_BacklightCompensation, 0, VideoProcAmp_Flags_Manual},
            {VideoProcAmp_Gain, gain, VideoProcAmp_Flags_Manual},
        };
        for (const auto& call : calls)
            device.SetVideoProcAmp(call.property, call.value, call.flags);
    }
}

FHDFrameSize FHDFrameSizeByNumber(int number)
{
    switch (number) {
    case 2:
        return {1280, 720};
    case 3:
        return {800, 600};
    case 4:
        return {640, 480};
    // Covers size 1 as well as numbers out of range, such as 0 or 7, so the caller gets a usable
    // size for any number.
    default:
        return {1920, 1080};
    }
}
