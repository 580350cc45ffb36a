// The frame-initialisation library of a camera's driver package as the tests play it: each call is
// logged to the file LQ_TEST_INITFRAME_LOG names and answers LQ_TEST_INITFRAME_RESULT.

#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int CheckValidFrame()
{
    if (const char* log = std::getenv("LQ_TEST_INITFRAME_LOG"))
        if (FILE* file = std::fopen(log, "a")) {
            std::fputs("call\n", file);
            std::fclose(file);
        }
    const char* result = std::getenv("LQ_TEST_INITFRAME_RESULT");
    return result ? std::atoi(result) : 0;
}
