// Feeds arbitrary text to the degree-minute-second and GUID parsers and to HexStringToInt, and writes
// what was parsed back as text.

#include <lqbase/CLQString.h>
#include <lqdata/CLQDMS.h>
#include <lqdata/CLQGUID.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size); // ends in a zero for the C parsers
    CLQDMS angle;
    angle.SetDMS(text.c_str());
    (void)angle.GetDMS(0);
    (void)angle.GetDMS(1);
    CLQGUID id;
    id.FromString(text.c_str());
    (void)id.ToString();
    (void)CLQString::HexStringToInt(text.c_str());
    return 0;
}
