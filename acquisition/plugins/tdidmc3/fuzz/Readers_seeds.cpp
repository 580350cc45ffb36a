// Seeds of the readers' fuzzers: a colour file, a private settings file and a valid frame header.

#include <testsupport/FuzzSupport.h>

#include <lqcardgrabber/BxLibSim.h>

#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
#if defined(LQ_FUZZ_READER_COLORFILE)
        std::string colors;
        for (int i = 0; i < 24; ++i)
            colors += "c" + std::to_string(i) + " " + std::to_string(i * 10) + " 128 " +
                      std::to_string(255 - i) + "\r\n";
        lqfuzz::WriteFile(folder + "/colors.txt", colors.data(), colors.size());
#elif defined(LQ_FUZZ_READER_INI)
        const std::string ini = "[SYSTEMINIT]\nMemoryScanMode=sloopmem8\n[BXCAMERA]\nCamera1=CX\nCamera2=IX\n"
                                "[CX]\nExposure=2000\nGain=1.5\nOffset=12\n";
        lqfuzz::WriteFile(folder + "/DMCIII.ini", ini.data(), ini.size());
#elif defined(LQ_FUZZ_READER_FRAMEHEADER)
        const auto header = LqBxSim::ValidHeader(1);
        std::string bytes(1, '\2');
        bytes.append(reinterpret_cast<const char*>(header.data()), header.size());
        lqfuzz::WriteFile(folder + "/header.bin", bytes.data(), bytes.size());
#endif
        return 0;
    });
}
