// Reads arbitrary bytes as a layout list ("WindowLayout.cfg" through Load) and saves the list again, so
// what a load accepts is also what the writer handles; every entry's file names are built on the way.

#include <lquimanager/CLQWindowLayoutManager.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = lqfuzz::ScratchFolder() + "/";
    // The first load makes the "Layout" folder the input goes into.
    static const bool made = [&] {
        CLQWindowLayoutManager first;
        return first.Load(folder.c_str()) == 1;
    }();
    if (!made)
        std::abort();
    lqfuzz::WriteInput("Layout/WindowLayout.cfg", data, size);
    CLQWindowLayoutManager manager;
    manager.Load(folder.c_str());
    for (int i = 0; i < manager.GetLayoutCount(); ++i) {
        const CLQWindowLayout& layout = manager.GetLayout(i);
        const CString reg = layout.GetConfigFilePath("x");
        const CString bmp = layout.GetBitmapFilePath();
        if (reg.Find("..") >= 0 || bmp.Find("..") >= 0)
            std::abort();
    }
    manager.Save();
    return 0;
}
