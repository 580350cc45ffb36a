// Writes CF_HDROP blocks as the clipboard layer builds them (narrow and wide paths) into the folder given.

#include <win32/Clipboard.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The block is the header, then each path with its terminator, then one more terminator that ends
// the list. pFiles is the offset of the first path, here right behind the header.
std::vector<unsigned char> dropFiles(const std::vector<std::u16string>& paths, bool wide)
{
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = wide;
    std::vector<unsigned char> out(sizeof header);
    std::memcpy(out.data(), &header, sizeof header);
    for (const auto& path : paths) {
        for (char16_t c : path) {
            out.push_back(static_cast<unsigned char>(c));
            if (wide)
                out.push_back(static_cast<unsigned char>(c >> 8));
        }
        out.insert(out.end(), wide ? 2 : 1, 0);
    }
    out.insert(out.end(), wide ? 2 : 1, 0);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        const std::vector<std::u16string> paths = {u"/home/user/image.bmp", u"/tmp/a b/\u00e9t\u00e9.tif",
                                                   u"x"};
        int n = 0;
        // Counts 0, 1 and 3 in both widths give drop-0 to drop-5; count 0 is a header with an
        // empty list.
        for (bool wide : {false, true})
            for (std::size_t count : {std::size_t(0), std::size_t(1), paths.size()}) {
                const auto block = dropFiles({paths.begin(), paths.begin() + long(count)}, wide);
                lqfuzz::WriteFile(dir + "/drop-" + std::to_string(n++), block.data(), block.size());
            }
        return 0;
    });
}
