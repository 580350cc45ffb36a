#pragma once
// The system's alert sound.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

// Plays the default alert sound (the type is not told apart here); always TRUE.
MFCWNDLAYER_EXPORT BOOL MessageBeep(UINT type);
// How often MessageBeep ran in this process, so tests can tell a refused key from an accepted one.
MFCWNDLAYER_EXPORT unsigned MessageBeepCount();
