#pragma once
// A scratch installation of the fuzz process: a program folder with "Config/" and "UI/", its own registry
// file, and the global application record pointing at it.

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>

#include <testsupport/FuzzSupport.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lqfuzz {

inline const std::string& Installation()
{
    static const std::string folder = [] {
        const std::string tmpl = ScratchFolder();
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

} // namespace lqfuzz
