#pragma once
// The software image settings on a packed DIB: negative and flips where the camera does not do them.

#include <gdi/Bitmap.h>

class CLQAcquisitionDeviceProperty;

// `dib` is a whole packed DIB (header, colour table, rows). A negative inverts the colour table when the
// DIB has one, else every byte of every row. Flips move B-byte pixel units within the width of each row
// (row padding stays) and whole rows top to bottom. Nothing for a header that does not describe a DIB.
void LQF_ApplyDibSettings(BITMAPINFOHEADER* dib, const CLQAcquisitionDeviceProperty& property);
