#pragma once
// The system calls the V4L2 backend makes, behind one interface, so a test can play a device in process.
// Results and errno as the system calls give them.

#include <lqcapturelayer/lqcapturelayer_export.h>

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

class LQCAPTURELAYER_EXPORT LqDeviceAccess
{
public:
    virtual ~LqDeviceAccess() = default;
    // The capture device nodes to look at, in order.
    virtual std::vector<std::string> ListDevices() = 0;
    virtual int Open(const std::string& path) = 0; // read-write, non-blocking
    virtual int Close(int fd) = 0;
    virtual int Ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void* Mmap(std::size_t length, int fd, off_t offset) = 0; // MAP_FAILED on failure
    virtual int Munmap(void* address, std::size_t length) = 0;
    // Waits at most `milliseconds` for a frame: >0 readable, 0 timeout, -1 error; `hangup` when the
    // device is gone.
    virtual int Poll(int fd, int milliseconds, bool& hangup) = 0;
};

// The system's own calls over /dev/video*.
LQCAPTURELAYER_EXPORT LqDeviceAccess& LqSystemDeviceAccess();
// What the V4L2 backend uses: the system's calls unless a test set another (null: the system again).
LQCAPTURELAYER_EXPORT LqDeviceAccess& LqGetDeviceAccess();
LQCAPTURELAYER_EXPORT void LqSetDeviceAccess(LqDeviceAccess* access);
