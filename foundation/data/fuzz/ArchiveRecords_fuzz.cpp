// Reads arbitrary bytes as an archive and every element of it as the records archives carry: an image
// (with its palette and calibration block), a palette, a GUID array and a GUID table; what was read is
// written back.

#include <lqdata/CLQGUID2DArray.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQPalette.h>

#include <testsupport/ArchiveFuzz.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQImage>(e, sink, "Image");
        lqfuzz::ReadAndWriteBack<CLQPalette>(e, sink, "Palette");
        lqfuzz::ReadAndWriteBack<CLQGUIDArray>(e, sink, "Ids");
        lqfuzz::ReadAndWriteBack<CLQGUID2DArray>(e, sink, "Table");
    });
    return 0;
}
