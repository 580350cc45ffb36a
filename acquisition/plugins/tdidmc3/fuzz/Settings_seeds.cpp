// Seeds of the plug-in's settings fuzzer: the settings of a new object as the plug-in writes them.

#include <testsupport/AcqPluginSettingsFuzz.h>

int main(int argc, char** argv) { return lqfuzz::AcqPluginSettingsSeeds(LQ_FUZZ_MODULE, argc, argv); }
