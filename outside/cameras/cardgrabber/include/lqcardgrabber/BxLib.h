#pragma once
// The camera library BxLib of cameras behind frame-grabber interface cards, as the 1394 plug-ins call it:
// its blocks and its entry points. The plug-ins load the library by absolute path and look every entry
// point up by name at each call (a missing one answers 0). Blocks are little-endian with the sizes below.

#include <gdi/Bitmap.h>
#include <win32/Types.h>

#include <cstddef>

#pragma pack(push, 4)

// One record of BX_EnumerateCamSystem's table per interface-card camera.
struct BxCamSysRecord
{
    DWORD size;
    DWORD cameraNumber;
    DWORD model;
    char systemName[260];
    DWORD interfaceNumber;
    DWORD reserved[3];
};

// BX_DeviceInfo.
struct BxDeviceInfo
{
    DWORD size;
    DWORD cameraNumber;
    DWORD id1;
    DWORD id2;
    char name[260];
    char serial[32];
};

// BX_GetCameraInfo.
struct BxCameraInfo
{
    DWORD size;
    DWORD colour; // nonzero: a colour camera
    DWORD model;
    DWORD reserved[13];
};

// The values after BX_SetGainFactor, BX_SetShutterTime and BX_SetBlackOffset.
struct BxValueInfo
{
    DWORD size;
    DWORD reserved;
    double current;
    double minimum;
    double maximum;
};

// BX_DmaImFormat: eleven values; the eighth and ninth are width and height, the tenth the bits per pixel
// (8 or 24), a nonzero eleventh doubles the height (interlaced fields).
struct BxDmaFormat
{
    DWORD value[11];
};

// Mode 4 (static memory): buffer count and size.
struct BxScanBlock4
{
    DWORD count;
    DWORD size;
};

// A buffer of modes 8 and 111: address and size first; the library sets `state` to 16 for an entry the
// loop of mode 111 runs on.
struct BxBufferEntry
{
    BYTE* address;
    DWORD size;
    DWORD state;
};

struct BxBufferTable
{
    DWORD count;
    DWORD reserved;
    BxBufferEntry entries[512];
};

// An entry of mode 113's loop table: the library sets `state` to 16 for an entry the loop runs on.
struct BxLoopEntry
{
    DWORD state;
    DWORD reserved[3];
};

struct BxScanBlock113
{
    DWORD count;
    DWORD size;
    BxLoopEntry entries[512];
};

#pragma pack(pop)

static_assert(sizeof(BxCamSysRecord) == 288 && offsetof(BxCamSysRecord, model) == 8 &&
              offsetof(BxCamSysRecord, systemName) == 12 && offsetof(BxCamSysRecord, interfaceNumber) == 272);
static_assert(sizeof(BxDeviceInfo) == 308);
static_assert(sizeof(BxCameraInfo) == 64);
static_assert(sizeof(BxValueInfo) == 32);
static_assert(sizeof(BxDmaFormat) == 44);
static_assert(sizeof(BxBufferEntry) == 16);
static_assert(sizeof(BxBufferTable) == 8 + 512 * 16);
static_assert(sizeof(BxLoopEntry) == 16);
static_assert(sizeof(BxScanBlock113) == 8 + 512 * 16);

// The 256-byte frame header of BX_GetDataPtr: valid with both magic numbers; the camera's system index is
// the 16-bit value at byte 24.
constexpr std::size_t BX_HEADER_BYTES = 256;
constexpr DWORD BX_HEADER_MAGIC_START = 0x99992DD2;
constexpr DWORD BX_HEADER_MAGIC_END = 0x99995AA5;
constexpr std::size_t BX_HEADER_CAMERA_AT = 24;
constexpr std::size_t BX_HEADER_MAGIC_END_AT = 252;

// Memory (scan) modes.
constexpr DWORD BX_MODE_STATMEM = 4;
constexpr DWORD BX_MODE_VIRTMEM = 8;
constexpr DWORD BX_MODE_VLOOPMEM = 111;
constexpr DWORD BX_MODE_SLOOPMEM = 113;
constexpr DWORD BX_LOOP_READY = 16;

// Bytes BX_EnumeratePciDevices may fill.
constexpr std::size_t BX_PCI_BUFFER_BYTES = 1024;

// The entry points (names as the library exports them).
using BxVoidFn = int (*)();
// The table stays the library's until the next enumeration.
using BxEnumerateCamSystemFn = int (*)(DWORD* count, const BxCamSysRecord** table);
using BxEnumeratePciDevicesFn = int (*)(void* buffer);
using BxCameraFn = int (*)(LONG camera);
using BxDeviceInfoFn = int (*)(LONG camera, BxDeviceInfo* info);
using BxSetTriggerModeFn = int (*)(LONG camera, DWORD mode, const DWORD* block);
using BxSetGainFactorFn = int (*)(LONG camera, double gain, BxValueInfo* block);
using BxSetShutterTimeFn = int (*)(LONG camera, LONG time, BxValueInfo* block);
using BxSetBlackOffsetFn = int (*)(LONG camera, LONG offset, BxValueInfo* block);
using BxDmaImFormatFn = int (*)(LONG camera, BxDmaFormat* format);
using BxSetPartialScanFn = int (*)(LONG camera, DWORD on, void* block);
using BxSetShadingTableFn = int (*)(LONG camera, LONG table, void* values);
using BxGetCameraInfoFn = int (*)(LONG camera, BxCameraInfo* info);
using BxSetScanModeFn = int (*)(LONG interfaceNumber, DWORD mode, void* block);
using BxStopScanModeFn = int (*)(LONG interfaceNumber);
using BxLoopControlFn = int (*)(LONG interfaceNumber, void* table, DWORD entry);
using BxDefineImageNotificationEventFn = int (*)(DWORD zero, LONG interfaceNumber, HANDLE event);
using BxGetCurrentImNumberFn = int (*)(DWORD zero, LONG interfaceNumber);
// The current frame header (BX_HEADER_BYTES), null when there is none.
using BxGetDataPtrFn = const BYTE* (*)(LONG interfaceNumber);
// Copies the frame of the format into the pixels (`size` bytes at most) and fills the header; nonzero when
// the frame was copied.
using BxGetBmpDirectFn = int (*)(LONG camera, const BxDmaFormat* format, BITMAPINFOHEADER* header,
                                 BYTE* pixels, DWORD size, DWORD flag);
using BxSetGammaLutFn = int (*)(LONG camera, BOOL enable, const WORD* red, const WORD* green,
                                const WORD* blue);
using BxDoWhiteBalanceFn = int (*)(LONG camera, DWORD mode, double* red, double* green, double* blue,
                                   LONG left, LONG top, LONG right, LONG bottom);
using BxSetMacbethColorsFn = int (*)(LONG camera, const DWORD* colours, double* matrix);
using BxSetTransformationMatrixFn = int (*)(LONG camera, const double* matrix);
using BxEnableTransformationMatrixFn = int (*)(LONG camera, BOOL on);
