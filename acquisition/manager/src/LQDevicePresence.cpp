/*
 * Returns the names of present devices for a setup class. A table set for the class takes
 * precedence over the system scan, even when it is empty; without one, the imaging class is read
 * from sysfs and other classes give an empty list. The tables are shared by the process under one
 * mutex, which is released before the scan touches any file.
 */
#include <lqacquisitionmanager/LQDevicePresence.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace {

constexpr std::size_t kMaxDevices = 256;
constexpr std::streamsize kMaxName = 256;

struct Tables
{
    std::mutex mutex;
    std::map<CString, std::vector<CString>> byClass;
};

Tables& tables()
{
    static Tables t;
    return t;
}

// The first line of each `fileName` below the entries of `folder`.
void addNames(const char* folder, const char* fileName, std::vector<CString>& names)
{
    std::error_code error;
    // A folder that cannot be opened sets error and gives an empty loop instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The limit covers both scanned folders together, because they fill the same vector.
        if (names.size() >= kMaxDevices)
            return;
        std::ifstream in(entry.path() / fileName);
        char line[kMaxName] = {};
        // Testing gcount keeps an overlong first line, cut to 255 characters.
        if (in && in.getline(line, kMaxName).gcount() > 0)
            names.emplace_back(line);
    }
}

} // namespace

CLQGUID LQF_ImagingDeviceClass()
{
    CLQGUID id;
    id.FromString("{6BDD1FC6-810F-11D0-BEC7-08002BE2092F}");
    return id;
}

std::vector<CString> LQF_GetPresentDeviceNames(const CLQGUID& setupClass)
{
    {
        Tables& t = tables();
        std::lock_guard lock(t.mutex);
        const auto it = t.byClass.find(setupClass.ToString());
        if (it != t.byClass.end())
            return it->second;
    }
    std::vector<CString> names;
    if (setupClass == LQF_ImagingDeviceClass()) {
        addNames("/sys/class/video4linux", "name", names);
        addNames("/sys/bus/firewire/devices", "model_name", names);
    }
    return names;
}

void LQF_SetPresentDeviceTable(const CLQGUID& setupClass, const std::vector<CString>& names)
{
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.byClass[setupClass.ToString()] = names;
}

void LQF_ClearPresentDeviceTables()
{
    Tables& t = tables();
    std::lock_guard lock(t.mutex);
    t.byClass.clear();
}
