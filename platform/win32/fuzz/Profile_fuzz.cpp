// Feeds arbitrary bytes to the private-profile functions as an INI file: every reader with short and
// roomy buffers, then a write, a removal and a section replacement, each read back.

#include <win32/Profile.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void readAll(const char* file)
{
    std::vector<char> buffer(4096);
    for (DWORD size : {1u, 2u, 7u, 4096u}) {
        GetPrivateProfileSectionNamesA(buffer.data(), size, file);
        const DWORD n = GetPrivateProfileSectionNamesA(buffer.data(), 4096, file);
        // The first section found is read every way.
        const std::string first = n > 0 ? std::string(buffer.data()) : std::string("Common");
        GetPrivateProfileStringA(first.c_str(), nullptr, "", buffer.data(), size, file);
        GetPrivateProfileSectionA(first.c_str(), buffer.data(), size, file);
        GetPrivateProfileStringA(first.c_str(), "Exposure", "-6", buffer.data(), size, file);
        GetPrivateProfileIntA(first.c_str(), "Gain", 14, file);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = lqfuzz::WriteInput("input.ini", data, size);
    readAll(file.c_str());
    WritePrivateProfileStringA("Common", "Exposure", "-7", file.c_str());
    if (GetPrivateProfileIntA("Common", "Exposure", 0, file.c_str()) != static_cast<UINT>(-7) &&
        size < kProfileFileLimit)
        __builtin_trap(); // a write that succeeded must read back
    WritePrivateProfileStringA("Common", "Gain", nullptr, file.c_str());
    const char pairs[] = "a=1\0b=2\0";
    WritePrivateProfileSectionA("ZARoz-AVI2 Config", pairs, file.c_str());
    WritePrivateProfileStringA("Common", nullptr, nullptr, file.c_str());
    readAll(file.c_str());
    return 0;
}
