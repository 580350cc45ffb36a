#pragma once
// No V4L2 node at all, so a test sees only the simulated devices.

#include <lqcapturelayer/LqDeviceAccess.h>

#include <sys/mman.h>

class NoV4L2Access : public LqDeviceAccess
{
public:
    std::vector<std::string> ListDevices() override { return {}; }
    int Open(const std::string&) override { return -1; }
    int Close(int) override { return 0; }
    int Ioctl(int, unsigned long, void*) override { return -1; }
    void* Mmap(std::size_t, int, off_t) override { return MAP_FAILED; }
    int Munmap(void*, std::size_t) override { return 0; }
    int Poll(int, int, bool&) override { return -1; }
};
