// Reads arbitrary bytes as a grid list (separated text, the first line the headings) with both usual
// separators; what a load accepts is written again.

#include <lquiex/CLQGridCtrl.h>

#include "GridFuzz.h"

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return lqfuzz::StartGridFuzz(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CLQGridCtrl* grid = new CLQGridCtrl(2, 2, 1, 1);
    const std::string path = lqfuzz::WriteInput("grid.csv", data, size);
    const std::string out = lqfuzz::ScratchFolder() + "/out.csv";
    // The first byte picks the separator, so one input is one load.
    const char separator = size > 0 && (data[0] & 1) ? ';' : ',';
    if (grid->Load(path.c_str(), separator))
        grid->Save(out.c_str(), separator);
    return 0;
}
