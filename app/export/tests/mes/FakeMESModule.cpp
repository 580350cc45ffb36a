// A stand-in for a site's MES module. It writes every call into the file named by QUENDAL_FAKE_MES_LOG;
// IsRequest answers QUENDAL_FAKE_MES_REQUEST (default 1), GetItemValue QUENDAL_FAKE_MES_INDEX (default 0).
// Built several times: FAKE_NO_START and FAKE_NO_SETVALUE leave an export out; FAKE_ABORT, FAKE_HANG and
// FAKE_GARBAGE make IsRequest crash, never return, or write junk to the host's link.

#include <quendalexport/QuendalMESModule.h>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

void note(const char* format, double value = 0.0)
{
    const char* path = std::getenv("QUENDAL_FAKE_MES_LOG");
    if (!path)
        return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, format, value);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

int envInt(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

} // namespace

#ifndef FAKE_NO_START
extern "C" void StartModule(void) { note("StartModule"); }
#endif

extern "C" void EndModule(void) { note("EndModule"); }

extern "C" int IsRequest(void)
{
    note("IsRequest");
#if defined(FAKE_ABORT)
    std::abort();
#elif defined(FAKE_HANG)
    for (;;)
        ::pause();
#elif defined(FAKE_GARBAGE)
    (void)!::write(3, "not a frame at all", 18);
#endif
    return envInt("QUENDAL_FAKE_MES_REQUEST", 1);
}

extern "C" int GetItemValue(void)
{
    note("GetItemValue");
    return envInt("QUENDAL_FAKE_MES_INDEX", 0);
}

#ifndef FAKE_NO_SETVALUE
extern "C" void SetValue(double value) { note("SetValue %.17g", value); }
#endif

extern "C" void* GetDialog(void) { return nullptr; }
