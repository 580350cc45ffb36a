// Feeds arbitrary bytes as a live frame (a packed DIB) to the image tracker, after the check every frame
// from outside passes, and runs an update with each finder.

#include <lqip/CLQImageTracker.h>

#include <lqbase/CLQDIBHelper.h>

#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Exactly `size` bytes, so any read past the frame is caught.
    std::unique_ptr<BYTE[]> frame(new BYTE[size ? size : 1]);
    if (size)
        std::memcpy(frame.get(), data, size);
    if (!CLQDIBHelper::IsValidPackedDib(frame.get(), size))
        return 0;
    auto* dib = reinterpret_cast<BITMAPINFOHEADER*>(frame.get());
    CLQImageTracker tracker;
    for (const LQITrackerAction action : {LQITA_EDGE, LQITA_PROFILE, LQITA_NONE}) {
        tracker.SetAction(action);
        tracker.SetImage(dib);
        CRect aoi(1, 1, 6, 5);
        tracker.UpdateTracker(&aoi, LQITAT_DEFAULT);
        tracker.UpdateTracker(nullptr, LQITAT_DEFAULT);
    }
    return 0;
}
