/*
 * Forwards the V4L2 backend's device calls to the operating system and keeps the switch that lets
 * a test put its own object in their place. Callers ask for the current access each time they need
 * it; a null pointer in the switch selects the system object.
 */
#include <lqcapturelayer/LqDeviceAccess.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

class SystemAccess : public LqDeviceAccess
{
public:
    std::vector<std::string> ListDevices() override
    {
        std::vector<std::string> paths;
        std::error_code error;
        // With the error code, a /dev that cannot be opened gives an empty list instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
            const std::string name = entry.path().filename().string();
            // The length test rejects a bare "video", for which the digit check would pass on an
            // empty range.
            if (name.rfind("video", 0) == 0 && name.size() > 5 &&
                std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
                paths.push_back(entry.path().string());
        }
        // Numeric order, so /dev/video10 comes after /dev/video9.
        std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        return paths;
    }
    int Open(const std::string& path) override
    {
        // O_CLOEXEC keeps the descriptor out of programs this process starts.
        return ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    int Close(int fd) override { return ::close(fd); }
    int Ioctl(int fd, unsigned long request, void* argument) override
    {
        return ::ioctl(fd, request, argument);
    }
    void* Mmap(std::size_t length, int fd, off_t offset) override
    {
        return ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
    }
    int Munmap(void* address, std::size_t length) override { return ::munmap(address, length); }
    int Poll(int fd, int milliseconds, bool& hangup) override
    {
        pollfd p{fd, POLLIN, 0};
        const int result = ::poll(&p, 1, milliseconds);
        // poll reports these three bits even though only POLLIN was asked for, so a positive
        // result can come with hangup set.
        hangup = result > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL));
        return result;
    }
};

// Not owned: the object set here must outlive its use.
std::atomic<LqDeviceAccess*> g_access{nullptr};

} // namespace

LqDeviceAccess& LqSystemDeviceAccess()
{
    static SystemAccess access;
    return access;
}

LqDeviceAccess& LqGetDeviceAccess()
{
    LqDeviceAccess* access = g_access.load();
    return access ? *access : LqSystemDeviceAccess();
}

void LqSetDeviceAccess(LqDeviceAccess* access) { g_access = access; }
