// Feeds arbitrary bytes as a ".lf" language file: parsed directly and loaded from a folder, then every
// entry looked up.

#include "AppInfoFuzz.h"

#include <lqappinfo/CLQLanguageInfo.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string folder = lqfuzz::Installation() + "/UI";
    lqfuzz::WriteFile(folder + "/Input.lf", data, size);
    const CLQLanguageInfoItem item = CLQLanguageInfo::ParseLanguageFile(
        CString(std::string(reinterpret_cast<const char*>(data), size).c_str()));
    (void)item.GetName();
    CLQLanguageInfo languages;
    languages.LoadLanguageInfo(CString((folder + "/").c_str()));
    for (int i = 0; i < languages.GetLanguageInfoCount(); ++i)
        (void)CLQAppInfo::GetLanguageMenuString(languages.GetItem(i).GetID(), 9);
    return 0;
}
