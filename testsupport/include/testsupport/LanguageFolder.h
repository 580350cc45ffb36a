#pragma once
// A program installed in a temporary folder ("prog/Quendal", its UI folder "prog/UI") with one language
// file per language given, made the global application information with its language list loaded, so a
// library's language modules copied into UI() load through CLQAppInfo::LoadUILibrary. Header-only: a test
// that includes it links lqAppInfo and lqBase itself.

#include <testsupport/TempDir.h>

#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQProcessInfo.h>
#include <lqbase/CLQRegistry.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace lqtest {

class LanguageFolder
{
public:
    struct Language
    {
        int id;
        const char* name;
    };

    // False when the program could not be set up.
    bool Install(std::initializer_list<Language> languages)
    {
        namespace fs = std::filesystem;
        const fs::path program = m_dir.Path() / "prog" / "Quendal";
        m_ui = m_dir.Path() / "prog" / "UI";
        fs::create_directories(m_ui);
        for (const Language& l : languages)
            // Language files give ids in hexadecimal.
            std::ofstream(m_ui / (std::string(l.name) + ".lf"))
                << "ID=" << std::hex << l.id << std::dec << "\nNAME=" << l.name << "\n";
        const char root[] = "SOFTWARE\\MORWENA\\Quendal";
        CLQRegistry reg;
        if (!reg.CreateKey(CLQRegistry::HKeyCurrentUser, root) ||
            !reg.SetValue("Install Path", program.c_str()))
            return false;
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        if (info.Initialize(root, "Install Path") != 1)
            return false;
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        return LQF_GetLanguageInfo().LoadLanguageInfo(CString(m_ui.string() + "/")) == 1;
    }

    // Whether the module file is loaded in the process (it stays as loaded as it was).
    static bool IsLoaded(const std::filesystem::path& file)
    {
        void* h = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h)
            dlclose(h);
        return h != nullptr;
    }

    const std::filesystem::path& Root() const { return m_dir.Path(); }
    const std::filesystem::path& UI() const { return m_ui; }
    // Where the language module `name` of the library loaded as `module` is looked for.
    std::filesystem::path Module(HMODULE module, const char* name) const
    {
        const CString file = CLQProcessInfo::GetName(module);
        return m_ui / (CString(file.Left(file.GetLength() - 3)) + " " + name + ".so").GetString();
    }

private:
    TempDir m_dir;
    std::filesystem::path m_ui;
};

} // namespace lqtest
