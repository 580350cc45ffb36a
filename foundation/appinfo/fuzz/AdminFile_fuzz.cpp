// Feeds arbitrary bytes as "AdminConfig.pff" to the administrator manager, and writes what it read back.

#include "AppInfoFuzz.h"

#include <lqappinfo/CLQAdminInfoManager.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = lqfuzz::Installation() + "/AdminConfig.pff";
    lqfuzz::WriteFile(path, data, size);
    CLQAdminInfoManager manager;
    manager.Read(CString(path.c_str()));
    for (int i = 0; i < manager.GetPropertyCount(); ++i)
        (void)manager.GetProperty(i)->GetUse();
    (void)manager.FindAdminLockProperty(3);
    // Only stored values that are refused without hashing are checked, so each input stays quick.
    const CString stored = manager.GetPasswordHash();
    if (!stored.IsEmpty() && stored.Find("$m=65536,t=2,p=1$") < 0)
        manager.CheckPassword("6093");
    manager.Write(CString((path + ".out").c_str()));
    return 0;
}
