// Reads arbitrary bytes as an archive and every element of it as the overlay objects and dimension
// records an overlay file holds; each object read is then drawn-prepared, hit-tested, bounded and
// measured as the manager would, and written back. The same bytes go to a manager as an overlay
// element and as a paste of the private clipboard format; what the manager loaded is drawn once,
// hit-tested, moved and written again.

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
    {
        FuzzManager manager;
        CLQArchiveElement sink;
        manager.Paste(data, size);
        useManager(manager, &sink);
    }
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        useShape<CLQGraphicObjectPoint>(e, sink);
        useShape<CLQGraphicObjectLine>(e, sink);
        useShape<CLQGraphicObjectPolyline>(e, sink);
        useShape<CLQGraphicObjectPolygon>(e, sink);
        lqfuzz::ReadAndWriteBack<CLQDIMBaseData>(e, sink, "DIM");
        lqfuzz::ReadAndWriteBack<CLQDIMDataArray>(e, sink, "DIMs");
        if (e->GetChild("Graphic Manager")) {
            FuzzManager manager;
            if (manager.Read(e))
                useManager(manager, sink);
            manager.RemoveAll();
        }
    });
    return 0;
}
