// Writes layout lists as Save writes them: the default list, several entries with awkward names, and a
// list of many entries.

#include <lquimanager/CLQWindowLayoutManager.h>

#include <testsupport/FuzzSupport.h>

#include <filesystem>
#include <initializer_list>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int n = 0;
        const auto write = [&](const std::initializer_list<const char*>& names, int extra) {
            const std::string folder = dir + "/list" + std::to_string(n) + "/";
            std::filesystem::create_directories(folder);
            CLQWindowLayoutManager manager;
            manager.Load(folder.c_str());
            for (const char* name : names) {
                CLQWindowLayout layout;
                layout.SetName(name);
                manager.AddLayout(layout);
            }
            for (int i = 0; i < extra; ++i) {
                CLQWindowLayout layout;
                layout.SetName(("Layout " + std::to_string(i)).c_str());
                manager.AddLayout(layout);
            }
            manager.Save();
            // An unchanged empty list writes no file: nothing to seed from it.
            const std::string list = folder + "Layout/WindowLayout.cfg";
            if (std::filesystem::exists(list))
                std::filesystem::copy_file(list, dir + "/seed" + std::to_string(n) + ".cfg",
                                           std::filesystem::copy_options::overwrite_existing);
            ++n;
            std::filesystem::remove_all(folder);
        };
        write({}, 0);
        write({"Measure", "", "[x]", "a]b[c"}, 0);
        write({}, 200);
        return 0;
    });
}
