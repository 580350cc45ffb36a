#pragma once
// What the video-capture plug-ins keep: the "WDM.cfg" file (header packet, version, device name packet,
// format type) and the binary registry values below "Software\Torvik\<key>". Both are outside input:
// reads are bounded and an implausible value is ignored.

#include <mfc/CString.h>
#include <win32/Types.h>
#include <win32/Uuid.h>

namespace capturecore {

constexpr double kWdmVersion = 1.5;

struct WdmSettings
{
    CString deviceName;
    GUID formatType{}; // nil: none requested
};

// Reads what is there in order: header packet (not compared), version, name, and the format type only
// after a version above 1.0. False when the file cannot be opened; fields not read keep their values.
bool ReadWdmConfig(const CString& path, WdmSettings& settings);
// Header, 1.5, name packet, 16-byte identifier; replaced atomically. False when the write failed.
bool WriteWdmConfig(const CString& path, const WdmSettings& settings);

// A device name as one registry key level: "\" would address other keys, so it becomes "_".
CString RegistryKeyName(const CString& deviceName);
// "Software\Torvik\" + prefix + the key name of the device.
CString DeviceKey(const CString& prefix, const CString& deviceName);

// "Dimension": int32 width, int32 height; false when absent, of another size or not a plausible frame.
bool ReadDimension(const CString& key, int& width, int& height);
bool WriteDimension(const CString& key, int width, int height);
// Binary values of an exact size (16-byte "SubType", 8-byte "FPS").
bool ReadBinary(const CString& key, const char* name, void* value, int size);
bool WriteBinary(const CString& key, const char* name, const void* value, int size);

// The plug-ins' messages: errors of the graph as task-modal boxes captioned "Error!", the others as
// ordinary application boxes; `topmost` for the driver message.
void ShowGraphError(const char* text);
void ShowMessage(const CString& text, bool topmost = false);

} // namespace capturecore
