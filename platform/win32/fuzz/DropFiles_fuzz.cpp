// Feeds arbitrary bytes to DragQueryFileA as a CF_HDROP block and asks for every path it lists.

#include <win32/Clipboard.h>
#include <win32/GlobalMemory.h>

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return 0;
    // An empty input may come with a null pointer, which memcpy must not be given.
    if (size)
        std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    const auto drop = static_cast<HDROP>(block);
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFFu, nullptr, 0);
    // The cap bounds the time spent on an input that lists very many paths.
    for (UINT i = 0; i < count && i < 1000; ++i) {
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        // One more than the reported length, for the terminator.
        std::vector<char> path(length + 1);
        DragQueryFileA(drop, i, path.data(), length + 1);
        // Room for three characters and a terminator, so longer paths meet the truncating case.
        char small[4];
        DragQueryFileA(drop, i, small, sizeof small);
    }
    GlobalFree(block);
    return 0;
}
