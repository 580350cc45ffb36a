// Reads every element of arbitrary archive bytes as a camera settings object, a settings set and the
// manager's own record, and writes what read back out.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperties.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManagerProperty.h>

#include <testsupport/ArchiveFuzz.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CLQAcquisitionDeviceProperty>(e, sink, "Device");
        // Without a plug-in a set reads no devices; its own attributes are still read.
        lqfuzz::ReadAndWriteBack<CLQAcquisitionDeviceProperties>(e, sink, "Set");
        lqfuzz::ReadAndWriteBack<CLQAcquisitionManagerProperty>(e, sink, "Manager");
    });
    return 0;
}
