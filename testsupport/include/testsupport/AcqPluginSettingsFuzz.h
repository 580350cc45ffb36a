#pragma once
// The settings class of a camera plug-in under the fuzzer: the plug-in is loaded as the manager loads it
// and every archive element is read by one of its settings objects and written back. Header-only.

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <testsupport/AcqPlugin.h>
#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <lqdata/CLQArchiveManager.h>

#include <cstdint>
#include <string>

namespace lqfuzz {

inline lqtest::AcqPlugin& AcqPluginUnderTest(const char* path)
{
    static lqtest::AcqPlugin plugin(path);
    return plugin;
}

inline int AcqPluginSettingsFuzz(const char* path, const std::uint8_t* data, std::size_t size)
{
    lqtest::AcqPlugin& plugin = AcqPluginUnderTest(path);
    if (!plugin.newProperty || !plugin.deleteProperty)
        return 0;
    ForEachArchiveElement(data, size, [&plugin](CLQArchiveElement* e, CLQArchiveElement* sink) {
        CLQAcquisitionDeviceProperty* settings = plugin.newProperty();
        if (settings->Read(e))
            settings->Write(sink->AddChild("Device"));
        plugin.deleteProperty(settings);
    });
    return 0;
}

// A seed: the settings of a new object as the plug-in writes them.
inline int AcqPluginSettingsSeeds(const char* path, int argc, char** argv)
{
    return SeedMain(argc, argv, [path](const std::string& folder) {
        lqtest::AcqPlugin& plugin = AcqPluginUnderTest(path);
        if (!plugin.newProperty || !plugin.deleteProperty)
            return 1;
        CLQArchiveManager archive;
        CLQAcquisitionDeviceProperty* settings = plugin.newProperty();
        settings->Write(archive.AddRootElement("Device"));
        plugin.deleteProperty(settings);
        return archive.Write((folder + "/settings.cfg").c_str()) ? 0 : 1;
    });
}

} // namespace lqfuzz
