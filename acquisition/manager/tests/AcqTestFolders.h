#pragma once
// A plug-in folder and a property folder in temporary folders, with copies of the test plug-ins, for the
// tests of the process-wide acquisition objects. The destructor releases whatever was activated.

#include "TestAcqControl.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqacquisitionmanager/CLQAcquisitionServerInfo.h>
#include <lqacquisitionmanager/LQDevicePresence.h>

#include <testsupport/TempDir.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <dlfcn.h>

class AcqTestFolders
{
public:
    ~AcqTestFolders()
    {
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.ReleaseAll();
        manager.SetContinuousGrabImage(nullptr);
        manager.SetContinuousGrabImageCS(nullptr);
        manager.SetNotifyFunction(nullptr);
        manager.SetExtTrigger(nullptr);
        LQF_ClearPresentDeviceTables();
        for (void* handle : m_handles)
            dlclose(handle);
    }

    // Copies test plug-in `variant` into the plug-in folder as "<variant>.so".
    void AddPlugin(const std::string& variant)
    {
        std::string name = "liblqTestAcq";
        name += variant;
        name += ".so";
        std::filesystem::copy_file(std::filesystem::path(LQ_TEST_ACQ_PLUGINS) / name,
                                   root.File(variant + ".so"));
    }
    void WriteList(const std::string& text) const { Write(root.File("AcquisitionDevice.cfg"), text); }
    void WriteActive(const std::string& name) const { Write(props.File("ActiveServer"), name); }
    // One entry per variant (named as the variant), the first active.
    void Serve(const std::string& variant)
    {
        AddPlugin(variant);
        WriteList("[" + variant + "]\nFile Name=" + variant + ".so\n");
        WriteActive(variant);
    }
    LQStatus Load() const
    {
        return LQF_GetAcquisitionManager().LoadServers(root.Path().c_str(), props.Path().c_str());
    }
    // The control block of a copied plug-in; the library is kept loaded for the rest of the test, so its
    // records outlive the manager's release.
    TestAcqControl* Control(const std::string& variant)
    {
        void* handle = dlopen(root.File(variant + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        m_handles.push_back(handle);
        auto control = reinterpret_cast<TestAcqControlFn>(dlsym(handle, "TestAcq_Control"));
        return control ? control() : nullptr;
    }
    template <class Fn> Fn Export(const std::string& variant, const char* name)
    {
        void* handle = dlopen(root.File(variant + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        m_handles.push_back(handle);
        return reinterpret_cast<Fn>(dlsym(handle, name));
    }
    std::string SettingsFile() const { return props.File("TestCam.cfg"); }

    static void Write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    lqtest::TempDir root;
    lqtest::TempDir props;

private:
    std::vector<void*> m_handles;
};
