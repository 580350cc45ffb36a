// Reads arbitrary bytes as archives and every element of them as one of the eight calibration objects
// or the scale bar, picked by the first byte; each object read is drawn, prepared, hit-tested, bounded,
// moved, reshaped and written back.

#include <lquimanager/CLQCalibrationObjectAOICircle.h>
#include <lquimanager/CLQCalibrationObjectCircle.h>
#include <lquimanager/CLQCalibrationObjectEllipse.h>
#include <lquimanager/CLQCalibrationObjectLine.h>
#include <lquimanager/CLQCalibrationObjectLines.h>
#include <lquimanager/CLQCalibrationObjectPoint.h>
#include <lquimanager/CLQCalibrationObjectRectangle.h>
#include <lquimanager/CLQCalibrationObjectRectangles.h>
#include <lquimanager/CLQScaleBarObject.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/MemoryDc.h>

#include <gdi/GdiplusGraphics.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Has to agree with the switch below, whose default takes remainder 8, and with the number of
// seeds written per archive.
constexpr std::uint8_t kReaders = 9;

// Each element gets a fresh object, so no state carries over from the one before, and an element
// that Read refuses goes no further.
template <class Object> void useObject(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    Object object;
    if (!object.Read(element))
        return;
    object.PrepareDrawPath();
    // Static within a template: each object type makes its own 64x64 context at its first
    // successful read and reuses it for later inputs.
    static MemoryDc dc(64, 64);
    {
        // The inner scope ends the Graphics object before the remaining calls run.
        Gdiplus::Graphics g(dc.dc);
        object.Draw(g, 1.0f);
    }
    object.HitTest(LQRectF(0.0f, 0.0f, 10.0f, 10.0f));
    LQRectF bounds;
    object.GetBoundRect(bounds, 1);
    LQPointFArray shown;
    object.PrepareDrawPoints(shown, 2.0f);
    // Handles 0 to 5 are tried whatever was read, so an object with few points is also asked for
    // handles it may not have.
    for (int handle = 0; handle < 6; ++handle)
        object.MoveControlHandleOffset(handle, LQPointF(1.0f, -1.0f));
    object.MoveOffset(LQPointF(1.0f, 1.0f));
    // Written last, so the writer meets the moved and reshaped state and not just the values read.
    object.Write(sink->AddChild("Object"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt picks its platform while the application is constructed, so the variable is set first.
    // Being static, the application outlives this call and serves every input.
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without a first byte there is no reader to pick.
    if (size == 0)
        return 0;
    const std::uint8_t* file = data + 1;
    const std::size_t bytes = size - 1;
    auto each = [&](auto read) { lqfuzz::ForEachArchiveElement(file, bytes, read); };
    // A first byte of 10 leaves 1 and reads lines; 8 and 17 both leave 8 and read the scale bar.
    switch (data[0] % kReaders) {
    case 0:
        each(useObject<CLQCalibrationObjectPoint>);
        break;
    case 1:
        each(useObject<CLQCalibrationObjectLine>);
        break;
    case 2:
        each(useObject<CLQCalibrationObjectLines>);
        break;
    case 3:
        each(useObject<CLQCalibrationObjectCircle>);
        break;
    case 4:
        each(useObject<CLQCalibrationObjectEllipse>);
        break;
    case 5:
        each(useObject<CLQCalibrationObjectRectangle>);
        break;
    case 6:
        each(useObject<CLQCalibrationObjectRectangles>);
        break;
    case 7:
        each(useObject<CLQCalibrationObjectAOICircle>);
        break;
    default:
        each(useObject<CLQScaleBarObject>);
        break;
    }
    return 0;
}
