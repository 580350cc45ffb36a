// Feeds arbitrary bytes as the installation's "Config/AdminDefault.ini" to the administrator manager's
// start-up defaults. Each input costs one password hash, so this target runs slowly by nature.

#include "AppInfoFuzz.h"

#include <lqappinfo/CLQAdminInfoManager.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = lqfuzz::Installation() + "/Config/AdminDefault.ini";
    lqfuzz::WriteFile(path, data, size);
    CLQAdminInfoManager manager;
    manager.Initialize();
    (void)manager.GetPasswordHash();
    return 0;
}
