#pragma once
// What the plug-ins make of the interface-card library's answers: its error texts, its frame headers and
// the log name of an interface-card camera.

#include <win32/Types.h>

#include <mfc/CString.h>

#include <cstddef>

// The name of a library error code (0 down to -36; -37 empty; "No valid ErrorCode" otherwise).
const char* LQF_BxErrorText(int code);

// A frame header is valid when `size` covers its 256 bytes, both magic numbers are there and the camera
// index at byte 24 names one of `cameraCount` cameras; `camera` then receives it.
bool LQF_BxHeaderValid(const BYTE* header, std::size_t size, int cameraCount, int& camera);

// "%s_I%02d_%04x" of system name, interface and camera number, then "<%04x%04x>" of the two identification
// numbers unless either is 0xFFFF, then "<%s>" of the serial unless it is empty. Characters that would
// leave the log folder ("/", "\") become "_".
CString LQF_BxCameraName(const char* systemName, int interfaceNumber, DWORD cameraNumber, DWORD id1,
                         DWORD id2, const char* serial);
