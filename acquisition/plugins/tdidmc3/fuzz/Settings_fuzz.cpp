// Reads every element of arbitrary archive bytes with the plug-in's settings class and writes it back.

#include <testsupport/AcqPluginSettingsFuzz.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return lqfuzz::AcqPluginSettingsFuzz(LQ_FUZZ_MODULE, data, size);
}
