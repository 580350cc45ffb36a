/*
 * Defines the plain values that pass between the capture plug-ins, the devices and the property
 * pages; nothing here holds shared state. Devices report their formats and controls in the two
 * structs, the property frame shows them, and the chosen format or control id goes back to the
 * device. Failures travel as HRESULT values, tested by sign.
 */
#pragma once
// The values the video-capture plug-ins speak: media and pin identifiers, results, camera-control and
// video-processing property numbers, and the stream formats of a capture pin.

#include <win32/LastError.h>
#include <win32/Types.h>
#include <win32/Uuid.h>

#include <mfc/CString.h>

#include <vector>

constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_PROP_ID_UNSUPPORTED = static_cast<HRESULT>(0x80070490u);
constexpr HRESULT VFW_E_NOT_CONNECTED = static_cast<HRESULT>(0x80040209u);
constexpr HRESULT VFW_E_CANNOT_RENDER = static_cast<HRESULT>(0x80040218u);
constexpr HRESULT VFW_E_INVALIDMEDIATYPE = static_cast<HRESULT>(0x80040200u);
constexpr HRESULT VFW_E_NO_CAPTURE_HARDWARE = static_cast<HRESULT>(0x80040258u);
// Tests only the sign, so S_FALSE counts as success: an enumeration that finds no device still
// passes.
inline bool LqSucceeded(HRESULT hr) { return hr >= 0; }

namespace lqcapture {

// The two media types and the YUY2 and MJPG subtypes differ only in their first field;
// kSubtypeRGB32 does not follow that pattern.
constexpr GUID kMediaTypeVideo = {
    0x73646976, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr GUID kMediaTypeInterleaved = {
    0x73766169, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr GUID kSubtypeYUY2 = {0x32595559, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr GUID kSubtypeMJPG = {0x47504A4D, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr GUID kSubtypeRGB32 = {0xE436EB7E, 0x524F, 0x11CE, {0x9F, 0x53, 0x00, 0x20, 0xAF, 0x0B, 0xA7, 0x70}};
constexpr GUID kFormatVideoInfo = {
    0x05589F80, 0xC356, 0x11CE, {0xBF, 0x01, 0x00, 0xAA, 0x00, 0x55, 0x59, 0x5A}};
constexpr GUID kPinCategoryCapture = {
    0xFB6C4281, 0x0353, 0x11D1, {0x90, 0x5F, 0x00, 0x00, 0xC0, 0xCC, 0x16, 0xBA}};
constexpr GUID kPinCategoryPreview = {
    0xFB6C4282, 0x0353, 0x11D1, {0x90, 0x5F, 0x00, 0x00, 0xC0, 0xCC, 0x16, 0xBA}};
constexpr GUID kPinCategoryStill = {
    0xFB6C428A, 0x0353, 0x11D1, {0x90, 0x5F, 0x00, 0x00, 0xC0, 0xCC, 0x16, 0xBA}};
constexpr GUID kPinCategoryVideoPort = {
    0xFB6C4285, 0x0353, 0x11D1, {0x90, 0x5F, 0x00, 0x00, 0xC0, 0xCC, 0x16, 0xBA}};

} // namespace lqcapture

// Camera-control properties and flags.
enum LqCameraControlProperty : long
{
    CameraControl_Pan = 0,
    CameraControl_Tilt = 1,
    CameraControl_Roll = 2,
    CameraControl_Zoom = 3,
    // A value of -3 means 2^-3 s, that is 125 ms.
    CameraControl_Exposure = 4, // log2 of seconds
    CameraControl_Iris = 5,
    CameraControl_Focus = 6,
};
enum LqVideoProcAmpProperty : long
{
    // The simulated device adds these numbers to a base of 100 to form its control ids, so
    // renumbering them changes those ids.
    VideoProcAmp_Brightness = 0,
    VideoProcAmp_Contrast = 1,
    VideoProcAmp_Hue = 2,
    VideoProcAmp_Saturation = 3,
    VideoProcAmp_Sharpness = 4,
    VideoProcAmp_Gamma = 5,
    VideoProcAmp_ColorEnable = 6,
    VideoProcAmp_WhiteBalance = 7,
    VideoProcAmp_BacklightCompensation = 8,
    VideoProcAmp_Gain = 9,
};
constexpr long CameraControl_Flags_Auto = 0x0001;
constexpr long CameraControl_Flags_Manual = 0x0002;
constexpr long VideoProcAmp_Flags_Auto = 0x0001;
constexpr long VideoProcAmp_Flags_Manual = 0x0002;

// One stream format of a capture pin: subtype, frame size in pixels, frame interval in 100 ns.
struct LqMediaFormat
{
    GUID subtype{};
    int width = 0;
    int height = 0;
    // 333333 gives 30.0 fps. 0 means not given: the format text then leaves the rate out.
    LONGLONG interval = 0;

    // Ignores subtype and interval; callers that need them equal compare them as well.
    bool SameSize(const LqMediaFormat& other) const { return width == other.width && height == other.height; }
};

// One adjustable value of a device, as its property pages show it.
struct LqControlInfo
{
    unsigned id = 0;
    CString name;
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int value = 0;
    // When true, the property frame shows a check box and ignores the range and step.
    bool boolean = false;
};
