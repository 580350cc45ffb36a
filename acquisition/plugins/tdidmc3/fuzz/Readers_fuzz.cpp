// One reader of the camera system's outside input per target: the colour file, the private settings file
// (memory mode and camera sections), or a frame header of the interface-card library.

#include "BxFrames.h"
#include "TdiFiles.h"

#include <testsupport/FuzzSupport.h>

#include <lqcardgrabber/BxLib.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#if defined(LQ_FUZZ_READER_COLORFILE)
    std::array<DWORD, kColorCount> colours{};
    bool loaded = false;
    LQF_ReadColorFile(lqfuzz::WriteInput("colors.txt", data, size).c_str(), colours, loaded);
#elif defined(LQ_FUZZ_READER_INI)
    const std::string file = lqfuzz::WriteInput("DMCIII.ini", data, size);
    LQF_ReadMemoryScanMode(file.c_str());
    std::vector<CCameraIniRecord> records;
    LQF_ReadCameraSections(file.c_str(), {CString("CX"), CString("IX"), CString("")}, records);
    for (const CCameraIniRecord& r : records) {
        long number = 0;
        double real = 0;
        LQF_ParseIntText(r.exposure, number);
        LQF_ParseRealText(r.gain, real);
        LQF_ParseIntText(r.offset, number);
    }
#elif defined(LQ_FUZZ_READER_FRAMEHEADER)
    int camera = -1;
    const int count = size > 0 ? data[0] % 8 : 0;
    if (LQF_BxHeaderValid(size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0, count, camera) &&
        (camera < 0 || camera >= count))
        __builtin_trap();
    if (size > 1)
        LQF_BxErrorText(static_cast<std::int8_t>(data[1]));
#endif
    return 0;
}
