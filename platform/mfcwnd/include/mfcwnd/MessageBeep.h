#pragma once
// The system's alert sound and the speaker tone.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

// Plays the default alert sound (the type is not told apart here); always TRUE.
MFCWNDLAYER_EXPORT BOOL MessageBeep(UINT type);
// How often MessageBeep ran in this process, so tests can tell a refused key from an accepted one.
MFCWNDLAYER_EXPORT unsigned MessageBeepCount();

// The speaker tone: the desktop's bell here, whose pitch and length cannot be chosen, so frequency and
// duration are not honoured; returns at once and always TRUE.
MFCWNDLAYER_EXPORT BOOL Beep(DWORD frequency, DWORD duration);
// How often Beep ran in this process.
MFCWNDLAYER_EXPORT unsigned BeepCount();
