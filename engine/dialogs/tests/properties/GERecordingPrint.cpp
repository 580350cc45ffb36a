// The recording print library of the tests.
#include "GERecordingPrint.h"

#include <gdi/GdiObject.h>
#include <gdi/Bitmap.h>

namespace {
GERecordedPrint g_recorded;
} // namespace

extern "C" {

// Default visibility keeps the name in the library's export table even when the build hides
// symbols.
__attribute__((visibility("default"))) void Print(GERecordedItemType* items, int count)
{
    ++g_recorded.calls;
    // Only the latest call's items are kept, while the call count goes on growing.
    g_recorded.items.clear();
    for (int i = 0; i < count; ++i) {
        GERecordedPrint::Item item;
        item.name = items[i].name.GetString();
        item.image = items[i].image;
        BITMAP bitmap{};
        // A null or rejected handle leaves both sizes at 0.
        if (items[i].image && ::GetObjectA(items[i].image, sizeof(bitmap), &bitmap)) {
            item.width = bitmap.bmWidth;
            item.height = bitmap.bmHeight;
        }
        item.secondEmpty = items[i].imageWithOverlay == nullptr;
        g_recorded.items.push_back(item);
    }
}

__attribute__((visibility("default"))) GERecordedPrint* GERecordedPrintData() { return &g_recorded; }

} // extern "C"
