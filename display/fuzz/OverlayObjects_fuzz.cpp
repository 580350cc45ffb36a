// Reads arbitrary bytes as one of the overlay's readers, picked by the first byte (one reader per input
// keeps the target fast): every element of an archive as one of the overlay objects or dimension records
// an overlay file holds (each object read is drawn-prepared, hit-tested, bounded, measured and written
// back), every element as an overlay manager, or the bytes as a paste of the private clipboard format;
// what a manager loaded is drawn once, hit-tested, moved and written again.

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMDataArray.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/MemoryDc.h>

#include <gdi/GdiplusGraphics.h>

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// The readers an input can go to: the paste, the four shapes, the dimension records, the manager.
constexpr std::uint8_t kOverlayReaders = 7;

template <class Shape> void useShape(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    Shape shape;
    if (!shape.Read(element))
        return;
    shape.PrepareDrawPath();
    shape.HitTest(LQRectF(0.0f, 0.0f, 10.0f, 10.0f));
    LQRectF bounds;
    shape.GetBoundRect(bounds, 1);
    for (const LQDIMStyle style : {LQDIM_LABEL_POINT, LQDIM_LABEL_LINE, LQDIM_LENGTH_X, LQDIM_STRAIGHTNESS}) {
        CLQDIMBaseData data(style, 40.0f, -135.0f);
        shape.GetDIMData(data, CLQGUID());
    }
    shape.MoveOffset(LQPointF(1.0f, 1.0f));
    shape.Write(sink->AddChild("Object"));
}

class FuzzManager : public CLQGraphicObjectManager
{
public:
    void Paste(const std::uint8_t* data, std::size_t size)
    {
        CLQGraphicObjectPtrArray added;
        PasteArchiveBytes(data, size, added);
    }
};

// Draws, hit-tests, moves and writes what the manager holds, then empties it.
void useManager(FuzzManager& manager, CLQArchiveElement* sink)
{
    static MemoryDc dc(64, 64);
    {
        Gdiplus::Graphics g(dc.dc);
        manager.Draw(g, 1.0f);
    }
    CLQGraphicObjectPtrArray hit;
    manager.GetObjectsInArea(LQRectF(0.0f, 0.0f, 10.0f, 10.0f), hit, 0);
    LQRectF bounds;
    manager.GetBoundOfAllObject(bounds);
    manager.MoveObjects(LQPointF(1.0f, 1.0f));
    manager.Write(sink->AddChild("Manager"));
    manager.RemoveAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t* file = data + 1;
    const std::size_t bytes = size - 1;
    auto each = [&](auto read) { lqfuzz::ForEachArchiveElement(file, bytes, read); };
    switch (data[0] % kOverlayReaders) {
    case 0: {
        FuzzManager manager;
        CLQArchiveElement sink;
        manager.Paste(file, bytes);
        useManager(manager, &sink);
        break;
    }
    case 1:
        each(useShape<CLQGraphicObjectPoint>);
        break;
    case 2:
        each(useShape<CLQGraphicObjectLine>);
        break;
    case 3:
        each(useShape<CLQGraphicObjectPolyline>);
        break;
    case 4:
        each(useShape<CLQGraphicObjectPolygon>);
        break;
    case 5:
        each([](CLQArchiveElement* e, CLQArchiveElement* sink) {
            lqfuzz::ReadAndWriteBack<CLQDIMBaseData>(e, sink, "DIM");
            lqfuzz::ReadAndWriteBack<CLQDIMDataArray>(e, sink, "DIMs");
        });
        break;
    default:
        each([](CLQArchiveElement* e, CLQArchiveElement* sink) {
            if (!e->GetChild("Graphic Manager"))
                return;
            FuzzManager manager;
            if (manager.Read(e))
                useManager(manager, sink);
            manager.RemoveAll();
        });
        break;
    }
    return 0;
}
