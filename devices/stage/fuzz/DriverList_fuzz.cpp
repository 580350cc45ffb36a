// Reads arbitrary bytes as the driver list "StageDevice.cfg" (no library is loaded) and checks every
// name it gives against the plain-name rule the loader applies.

#include <lqbase/LQDriverLoader.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = lqfuzz::WriteInput("StageDevice.cfg", data, size);
    std::vector<CString> names;
    if (!LQF_ReadDriverList(path.c_str(), names))
        return 0;
    if (names.size() > static_cast<std::size_t>(kMaxDrivers))
        std::abort();
    for (const CString& name : names)
        if (LQF_IsPlainFileName(name) && (name.Find('/') >= 0 || name == ".."))
            std::abort();
    return 0;
}
