// Reads arbitrary bytes as the camera server list "AcquisitionDevice.cfg" and as the "ActiveServer" file
// (no plug-in is loaded) and checks the bounds the list promises.

#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string list = lqfuzz::WriteInput("AcquisitionDevice.cfg", data, size);
    const std::string active = lqfuzz::WriteInput("ActiveServer", data, size);
    CLQAcquisitionServerInfo info;
    info.SetPropertyPath((std::filesystem::path(active).parent_path().string() + "/").c_str());
    info.LoadConfig(list.c_str());
    if (info.GetServerCount() < 0 || info.GetServerCount() > CLQAcquisitionServerInfo::kMaxServers ||
        info.GetCurServerIndex() < -1 || info.GetCurServerIndex() >= info.GetServerCount())
        std::abort();
    for (int i = 0; i < info.GetServerCount(); ++i)
        if (info.GetServerName(i).GetLength() > CLQAcquisitionServerInfo::kMaxLineBytes)
            std::abort();
    info.RemoveServer(info.GetServerName(0));
    return 0;
}
