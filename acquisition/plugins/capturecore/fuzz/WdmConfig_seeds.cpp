// Writes "WDM.cfg" files as the plug-in stores them (version 1.5 with a format type, an empty name)
// and as older ones (version 1.0 without one), and a short file, into the folder given.

#include <capturecore/CaptureSettings.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::string packet(const std::string& text)
{
    std::string out(4, '\0');
    const auto length = static_cast<std::int32_t>(text.size());
    std::memcpy(out.data(), &length, 4);
    if (!text.empty())
        out += text + std::string(1, '\0');
    return out;
}

std::string version(double value)
{
    std::string out(8, '\0');
    std::memcpy(out.data(), &value, 8);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        capturecore::WdmSettings settings;
        settings.deviceName = "USB Video Device";
        settings.formatType = {0x05589F80, 0xC356, 0x11CE, {0xBF, 0x01, 0x00, 0xAA, 0x00, 0x55, 0x59, 0x5A}};
        capturecore::WriteWdmConfig((dir + "/current.cfg").c_str(), settings);
        settings.deviceName.Empty();
        capturecore::WriteWdmConfig((dir + "/empty-name.cfg").c_str(), settings);
        const std::string old = packet("WDM SETTING FILE") + version(1.0) + packet("Old Camera");
        lqfuzz::WriteFile(dir + "/version-1.0.cfg", old.data(), old.size());
        const std::string shortFile = packet("WDM SETTING FILE") + version(1.5).substr(0, 3);
        lqfuzz::WriteFile(dir + "/short.cfg", shortFile.data(), shortFile.size());
        return 0;
    });
}
