// Reads arbitrary bytes as an archive and every element of it as the profile and edge settings records
// (profile, profile manager and edge manager information); what was read is written back.

#include <lqip/CLQEdgeManagerInfo.h>
#include <lqip/CLQProfileInfo.h>
#include <lqip/CLQProfileManagerInfo.h>

#include <testsupport/ArchiveFuzz.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQProfileInfo>(e, sink, "Profile");
        lqfuzz::ReadAndWriteBack<CLQProfileManagerInfo>(e, sink, "Manager");
        lqfuzz::ReadAndWriteBack<CLQEdgeManagerInfo>(e, sink, "Edge");
    });
    return 0;
}
