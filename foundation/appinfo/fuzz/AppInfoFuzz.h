#pragma once
// A scratch installation of the fuzz process: a program folder with "Config/" and "UI/", its own registry
// file, and the global application record pointing at it.

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace lqfuzz {

inline const std::string& Installation()
{
    static const std::string folder = [] {
        std::string tmpl = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/lqfuzz-XXXXXX" : "/tmp/lqfuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        std::filesystem::create_directories(tmpl + "/Config");
        std::filesystem::create_directories(tmpl + "/UI");
        ::setenv("LQ_REGISTRY_FILE", (tmpl + "/registry").c_str(), 1);
        const char key[] = "SOFTWARE\\MORWENA\\Quendal";
        CLQRegistry reg;
        if (!reg.CreateKey(CLQRegistry::HKeyCurrentUser, key) ||
            !reg.SetValue("Install Path", (tmpl + "/Quendal").c_str()))
            std::abort();
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        if (!info.Initialize(key, "Install Path"))
            std::abort();
        info.SetDocumentPath(CString((tmpl + "/").c_str()));
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        return tmpl;
    }();
    return folder;
}

inline std::string WriteFile(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace lqfuzz
