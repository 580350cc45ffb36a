// Feeds arbitrary bytes to the "WDM.cfg" reader, then writes what it read and reads that back: the
// round trip must give the same name and format type.

#include <capturecore/CaptureSettings.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lqfuzz::WriteInput("WDM.cfg", data, size);
    capturecore::WdmSettings settings;
    settings.deviceName = "first enumerated";
    capturecore::ReadWdmConfig(input.c_str(), settings);

    const std::string copy = lqfuzz::ScratchFolder() + "/copy.cfg";
    if (!capturecore::WriteWdmConfig(copy.c_str(), settings))
        return 0;
    capturecore::WdmSettings again;
    if (!capturecore::ReadWdmConfig(copy.c_str(), again) || again.deviceName != settings.deviceName ||
        std::memcmp(&again.formatType, &settings.formatType, sizeof(GUID)) != 0)
        __builtin_trap();
    return 0;
}
