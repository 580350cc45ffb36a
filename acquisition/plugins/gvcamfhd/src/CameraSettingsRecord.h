#pragma once
// The full-HD camera's picture adjustments, their INI keys and defaults, the order in which they reach
// the camera, and its four frame sizes.

#include <capturecore/CIniFile.h>

class LqCaptureDevice;

struct CameraSettingsRecord
{
    int exposure = -6;
    int autoExposure = 0;
    int brightness = 126;
    int contrast = 31;
    int hue = 0;
    int saturation = 32;
    int sharpness = 0;
    int gamma = 115;
    int whiteBalance = 4150;
    int autoWhiteBalance = 1;
    int gain = 14;

    // Each field from `section` of the file, a missing key keeping what the field holds.
    void Read(const CIniFile& file, const char* section);
    // Every field in decimal, the automatic modes as "0" or "1".
    bool Write(const CIniFile& file, const char* section) const;
    // Camera control first, then video processing, each in its fixed order; a device lacking one of
    // the two interfaces skips that group.
    void Apply(LqCaptureDevice& device) const;

    bool operator==(const CameraSettingsRecord&) const = default;
};

struct CameraSettingsField
{
    const char* key;
    int CameraSettingsRecord::*field;
    bool flag;
};

// Record order.
extern const CameraSettingsField kCameraSettingsFields[11];

struct FHDFrameSize
{
    int width;
    int height;
};
// The frame sizes of the settings dialog, 1 to 4; any other number is size 1.
FHDFrameSize FHDFrameSizeByNumber(int number);
