#pragma once
// The camera API the camera-API plug-in is written against: numbered cameras opened to a handle, the frame
// format record, numbered properties with ranges, stream control with a display window, an RGB preview
// callback on the library's thread, white-balance calls and version information. Results: nonzero
// success, 0 failure (the callback registration: -1). Simulated over LqSimFrame; LqCameraApiSim.h
// scripts the camera.

#include <lqcameraapi/lqcameraapi_export.h>

#include <win32/Types.h>

struct LUCAM_FRAME_FORMAT
{
    ULONG xOffset;
    ULONG yOffset;
    ULONG width; // of the sensor window, before subsampling
    ULONG height;
    ULONG pixelFormat;
    USHORT subSampleX;
    USHORT flagsX;
    USHORT subSampleY;
    USHORT flagsY;
};
static_assert(sizeof(LUCAM_FRAME_FORMAT) == 28);

struct LUCAM_VERSION
{
    ULONG firmware;
    ULONG fpga;
    ULONG api;
    ULONG driver;
    ULONG serialnumber;
    ULONG reserved;
};

constexpr ULONG LUCAM_PROP_BRIGHTNESS = 0;
constexpr ULONG LUCAM_PROP_CONTRAST = 1;
constexpr ULONG LUCAM_PROP_HUE = 2;
constexpr ULONG LUCAM_PROP_SATURATION = 3;
constexpr ULONG LUCAM_PROP_GAMMA = 5;
constexpr ULONG LUCAM_PROP_EXPOSURE = 20; // milliseconds
constexpr ULONG LUCAM_PROP_GAIN = 40;
constexpr ULONG LUCAM_PROP_GAIN_RED = 41;
constexpr ULONG LUCAM_PROP_GAIN_BLUE = 42;
constexpr ULONG LUCAM_PROP_GAIN_GREEN1 = 43;
constexpr ULONG LUCAM_PROP_GAIN_GREEN2 = 44;
constexpr ULONG LUCAM_PROP_SPEED = 64;
constexpr ULONG LUCAM_PROP_FLIPPING = 66; // 0 none, 1 horizontal, 2 vertical, 3 both

constexpr ULONG LUCAM_PF_8 = 0;
constexpr ULONG LUCAM_PF_32 = 6;

constexpr ULONG STOP_STREAMING = 0;
constexpr ULONG START_DISPLAY = 2;

// Gets each frame: its pixels and their length in bytes, on the library's thread.
using LucamRgbPreviewCallback = void (*)(void* context, BYTE* data, ULONG length, ULONG unused);

extern "C" {

LQCAMERAAPI_EXPORT HANDLE LucamCameraOpen(ULONG number);
LQCAMERAAPI_EXPORT BOOL LucamCameraClose(HANDLE camera);
LQCAMERAAPI_EXPORT BOOL LucamGetCameraId(HANDLE camera, ULONG* id);
LQCAMERAAPI_EXPORT BOOL LucamQueryVersion(HANDLE camera, LUCAM_VERSION* version);
LQCAMERAAPI_EXPORT BOOL LucamGetFormat(HANDLE camera, LUCAM_FRAME_FORMAT* format, FLOAT* frameRate);
LQCAMERAAPI_EXPORT BOOL LucamSetFormat(HANDLE camera, LUCAM_FRAME_FORMAT* format, FLOAT frameRate);
LQCAMERAAPI_EXPORT BOOL LucamStreamVideoControl(HANDLE camera, ULONG control, HWND window);
LQCAMERAAPI_EXPORT BOOL LucamCreateDisplayWindow(HANDLE camera, LPCSTR title, DWORD style, int x, int y,
                                                 int width, int height, HWND parent, void* childId);
LQCAMERAAPI_EXPORT BOOL LucamDestroyDisplayWindow(HANDLE camera);
LQCAMERAAPI_EXPORT LONG LucamAddRgbPreviewCallback(HANDLE camera, LucamRgbPreviewCallback callback,
                                                   void* context, ULONG pixelFormat);
LQCAMERAAPI_EXPORT BOOL LucamRemoveRgbPreviewCallback(HANDLE camera, LONG id);
LQCAMERAAPI_EXPORT ULONG LucamGetLastError();
LQCAMERAAPI_EXPORT BOOL LucamGetProperty(HANDLE camera, ULONG property, FLOAT* value, LONG* flags);
LQCAMERAAPI_EXPORT BOOL LucamSetProperty(HANDLE camera, ULONG property, FLOAT value, LONG flags);
LQCAMERAAPI_EXPORT BOOL LucamPropertyRange(HANDLE camera, ULONG property, FLOAT* min, FLOAT* max,
                                           FLOAT* defaultValue, LONG* flags);
LQCAMERAAPI_EXPORT BOOL LucamOneShotAutoWhiteBalance(HANDLE camera, ULONG x, ULONG y, ULONG width,
                                                     ULONG height);
LQCAMERAAPI_EXPORT BOOL LucamDigitalWhiteBalance(HANDLE camera, ULONG x, ULONG y, ULONG width, ULONG height);

} // extern "C"
