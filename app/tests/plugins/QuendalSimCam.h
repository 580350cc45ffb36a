#pragma once
// The simulated camera as the program's tests and benchmarks load it: the plug-in copied into a temporary
// plug-in folder, listed as the one server and activated through the acquisition manager; its controls
// are reached through the loaded library. The destructor releases the camera and the client callbacks.

#include <lqacquisitionmanager/CLQAcquisitionManager.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>

#include <dlfcn.h>
#include <unistd.h>

class QuendalSimCam
{
    template <class Fn, class... Args> auto Call(const char* name, Args... args)
    {
        auto fn = m_library ? reinterpret_cast<Fn>(::dlsym(m_library, name)) : nullptr;
        using Result = decltype(fn(args...));
        if constexpr (std::is_void_v<Result>) {
            if (fn)
                fn(args...);
        } else {
            return fn ? fn(args...) : Result{};
        }
    }

public:
    QuendalSimCam()
    {
        char pattern[] = "/tmp/quendal-simcam-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            m_root = made;
    }
    ~QuendalSimCam()
    {
        ReleaseManager();
        if (m_library)
            ::dlclose(m_library);
        std::error_code ignored;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ignored);
    }
    // The acquisition manager without a camera and without the hooks of a client that is gone.
    static void ReleaseManager()
    {
        CLQAcquisitionManager& manager = LQF_GetAcquisitionManager();
        manager.ReleaseAll();
        manager.SetContinuousGrabImage(nullptr);
        manager.SetContinuousGrabImageCS(nullptr);
        manager.SetNotifyFunction(nullptr);
        manager.SetExtTrigger(nullptr);
    }

    QuendalSimCam(const QuendalSimCam&) = delete;
    QuendalSimCam& operator=(const QuendalSimCam&) = delete;

    // The camera becomes the active one (the manager's answer 1).
    bool Load(const char* pluginPath)
    {
        if (m_root.empty())
            return false;
        const std::filesystem::path plugins = m_root / "plugins";
        const std::filesystem::path settings = m_root / "settings";
        std::filesystem::create_directories(plugins);
        std::filesystem::create_directories(settings);
        std::filesystem::copy_file(pluginPath, plugins / "SimCam.so",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(plugins / "AcquisitionDevice.cfg") << "[SimCam]\nFile Name=SimCam.so\n";
        std::ofstream(settings / "ActiveServer") << "SimCam";
        if (LQF_GetAcquisitionManager().LoadServers(plugins.c_str(), settings.c_str()) != 1)
            return false;
        m_library = ::dlopen((plugins / "SimCam.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        return m_library != nullptr;
    }

    void SetRate(double framesPerSecond) { Call<void (*)(double)>("SimCam_SetRate", framesPerSecond); }
    // Fires the manager's format callback from a thread of the camera.
    bool SetFormat(int width, int height)
    {
        return Call<int (*)(int, int)>("SimCam_SetFormat", width, height);
    }
    void FireTrigger() { Call<void (*)()>("SimCam_FireTrigger"); }
    // Frames written into the client's canvas.
    int Written() { return Call<int (*)()>("SimCam_Written"); }
    // Frames made, dropped ones included.
    std::uint32_t Produced() { return Call<std::uint32_t (*)()>("SimCam_Produced"); }

private:
    std::filesystem::path m_root;
    void* m_library = nullptr;
};
