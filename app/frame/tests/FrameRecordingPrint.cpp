// The recording print library of the frame tests.
#include "FrameRecordingPrint.h"

#include <reportbook/ReportBook.h>

#include <gdi/Bitmap.h>

namespace {

FrameRecordedPrint g_recorded;

// The build without Print has no caller for this, hence the attribute. A null or unreadable bitmap
// leaves width and height as they were, which is 0 by 0.
[[maybe_unused]] void measure(HBITMAP bitmap, int& width, int& height)
{
    BITMAP shape{};
    if (bitmap && ::GetObjectA(bitmap, sizeof(shape), &shape)) {
        width = shape.bmWidth;
        height = shape.bmHeight;
    }
}

} // namespace

extern "C" {

#ifndef FRAME_PRINT_WITHOUT_EXPORT
LQ_REPORTBOOK_EXPORT void Print(LQPrintItem* items, int count)
{
    ++g_recorded.calls;
    // Items hold the last call only, while calls keeps counting.
    g_recorded.items.clear();
    for (int i = 0; i < count; ++i) {
        FrameRecordedPrint::Item item;
        item.name = items[i].name.GetString();
        item.image = items[i].image;
        item.imageWithOverlay = items[i].imageWithOverlay;
        // Measured during the call, because the handles may no longer be valid when the test reads
        // the record.
        measure(item.image, item.width[0], item.height[0]);
        measure(item.imageWithOverlay, item.width[1], item.height[1]);
        g_recorded.items.push_back(item);
    }
}
#endif

LQ_REPORTBOOK_EXPORT FrameRecordedPrint* FrameRecordedPrintData() { return &g_recorded; }

} // extern "C"
