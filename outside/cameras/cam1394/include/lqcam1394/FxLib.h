#pragma once
// The FireWire camera library FxLib as the 1394 plug-ins call it: its blocks and its entry points. The
// plug-ins load the library by absolute path and look every entry point up by name at each call (a
// missing one answers 0), so nothing links against it. Blocks are little-endian with the sizes below;
// each block a caller hands in starts with its size where the library reads one.

#include <win32/Types.h>

#include <cstddef>

#pragma pack(push, 4)

// FX_DeviceInfo: identity of device i and the label it has (-1 for none).
struct FxDeviceInfo
{
    DWORD size;
    DWORD id1;
    DWORD id2;
    LONG label;
    DWORD interfaceNumber;
    char name[260];
    char serial[32];
};

// FX_GetCameraInfo, first block (size 140): capabilities, current format and code, limits and gains.
struct FxCameraInfo
{
    DWORD size;
    DWORD capability; // bit 0: colour camera
    DWORD format;     // current image format number
    DWORD code;       // first value of the current image code
    double minGain;
    double maxGain;
    double gain;
    LONG minExposure;
    LONG maxExposure;
    LONG exposure;
    double wbRed;
    double wbGreen;
    double wbBlue;
    DWORD wbFlag;
    BYTE reserved[60];
};

// FX_GetCameraInfo, second block (size 200).
struct FxCameraInfoExtra
{
    DWORD size;
    DWORD frameCount;
    BYTE reserved[192];
};

// An entry of the image-format list (FX_GetCapability kind 0).
struct FxFormatEntry
{
    DWORD format;
    DWORD width;
    DWORD height;
    DWORD reserved[8];
};

// An entry of an image-code list (kinds 1 and 2): seven values; the third and fourth are bits per sample
// and samples per pixel, so their product is the depth.
struct FxCodeEntry
{
    DWORD value[7];
};

// The block of FX_SetExposureTime, FX_SetGainFactor and FX_SetBlackOffset: the values after the call.
struct FxValueInfo
{
    DWORD size;
    DWORD reserved;
    double current;
    double minimum;
    double maximum;
};

// The request of FX_GetImageData; the library fills size, bit count and frame number.
struct FxImageRequest
{
    DWORD size;
    DWORD width;
    DWORD height;
    DWORD bitCount;
    DWORD frameNumber;
    DWORD reserved[4];
    DWORD flags; // FX_REQ_*
    DWORD bytesWritten;
    DWORD reserved2;
};

// One signal of FX_InstallIoCallBack's table.
struct FxIoEntry
{
    DWORD signal;
    DWORD reserved;
    WORD enable;
    WORD pad;
    DWORD more[5];
};

struct FxIoTable
{
    DWORD count;
    DWORD reserved;
    FxIoEntry entries[2];
};

#pragma pack(pop)

static_assert(sizeof(FxDeviceInfo) == 312);
static_assert(sizeof(FxCameraInfo) == 140 && offsetof(FxCameraInfo, wbRed) == 52);
static_assert(sizeof(FxCameraInfoExtra) == 200);
static_assert(sizeof(FxFormatEntry) == 44);
static_assert(sizeof(FxCodeEntry) == 28);
static_assert(sizeof(FxValueInfo) == 32);
static_assert(sizeof(FxImageRequest) == 48 && offsetof(FxImageRequest, flags) == 36);
static_assert(sizeof(FxIoEntry) == 32 && offsetof(FxIoEntry, enable) == 8);
static_assert(sizeof(FxIoTable) == 72 && offsetof(FxIoTable, entries) == 8);

// Flag bits of FxImageRequest::flags.
constexpr DWORD FX_REQ_FLIP_V = 0x1;
constexpr DWORD FX_REQ_FLIP_H = 0x2;
constexpr DWORD FX_REQ_BIT3 = 0x8; // the library's own meaning; frames come the same either way

// FX_GetCapability kinds.
constexpr DWORD FX_CAP_FORMATS = 0;
constexpr DWORD FX_CAP_CODES = 1;
constexpr DWORD FX_CAP_CODES_EX = 2;

constexpr int FX_GAMMA_ENTRIES = 4096;

// Camera signals of the I/O callback.
constexpr DWORD FX_SIGNAL_FLASH = 290;
constexpr DWORD FX_SIGNAL_READOUT = 291;

using FxIoHandler = int (*)(const void* block);

// The entry points (names as the library exports them).
using FxVoidFn = int (*)();
using FxHandleFn = int (*)(HANDLE event);
using FxEnumerateDevicesFn = int (*)(DWORD* count);
using FxDeviceInfoFn = int (*)(DWORD device, FxDeviceInfo* info);
using FxLabelDeviceFn = int (*)(DWORD device, LONG label);
using FxLabelFn = int (*)(LONG label);
using FxLabelFlagFn = int (*)(LONG label, BOOL on);
using FxAllocateResourcesFn = int (*)(LONG label, DWORD buffers, DWORD flags);
using FxSetTriggerModeFn = int (*)(LONG label, DWORD mode, void* block);
using FxDefineImageNotificationEventFn = int (*)(LONG label, HANDLE event);
using FxInstallIoCallBackFn = int (*)(LONG label, FxIoHandler handler, const FxIoTable* table);
using FxGetCameraInfoFn = int (*)(LONG label, FxCameraInfo* info, FxCameraInfoExtra* extra);
// The list stays the library's and is valid until the next call for that camera.
using FxGetCapabilityFn = int (*)(LONG label, DWORD kind, DWORD format, const void* const** list,
                                  DWORD* count);
using FxSetImageFormatFn = int (*)(LONG label, DWORD format);
using FxSetImageCodeFn = int (*)(LONG label, DWORD v0, DWORD v1, DWORD v2, DWORD v3, DWORD v4);
using FxSetExposureTimeFn = int (*)(LONG label, LONG time, FxValueInfo* block);
using FxSetGainFactorFn = int (*)(LONG label, double gain, FxValueInfo* block);
using FxSetBlackOffsetFn = int (*)(LONG label, LONG offset, FxValueInfo* block);
// Writes the newest frame as 24-bit pixels (rows of a multiple of 4 bytes, bottom row first as in a DIB)
// when `size` holds it; 0, nothing written, otherwise or when no frame is there.
using FxGetImageDataFn = int (*)(LONG label, FxImageRequest* request, BYTE* buffer, DWORD size);
using FxSetGammaLutFn = int (*)(LONG label, BOOL enable, const WORD* red, const WORD* green,
                                const WORD* blue);
using FxSetWhiteBalanceFn = int (*)(LONG label, BOOL enable, BOOL apply, double* red, double* green,
                                    double* blue);
using FxDoWhiteBalanceRectFn = int (*)(LONG label, BOOL flag, double* red, double* green, double* blue,
                                       LONG left, LONG top, LONG right, LONG bottom);
using FxSetMacbethColorsFn = int (*)(LONG label, const DWORD* colours, double* matrix);
using FxSetTransformationMatrixFn = int (*)(LONG label, const double* matrix);
using FxEnableTransformationMatrixFn = int (*)(LONG label, BOOL on);
