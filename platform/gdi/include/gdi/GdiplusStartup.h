#pragma once
// GDI+ start-up and shutdown. Drawing goes through Qt, so there is nothing to start: the calls keep a
// count of open tokens so that unbalanced use can be seen.

#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

namespace Gdiplus {

enum Status
{
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    NotImplemented = 6,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
};

using DebugEventProc = void (*)(int level, char* message);

struct GdiplusStartupInput
{
    UINT GdiplusVersion = 1;
    DebugEventProc DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

struct GdiplusStartupOutput
{
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};

// Version 1 only; a null token or input is InvalidParameter. Each call hands out a fresh nonzero token.
GDILAYER_EXPORT Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                                      GdiplusStartupOutput* output);
// Unknown or zero tokens are ignored.
GDILAYER_EXPORT void GdiplusShutdown(ULONG_PTR token);
// Number of tokens started and not yet shut down.
GDILAYER_EXPORT int GdiplusStartupCount();

} // namespace Gdiplus
