// Reads arbitrary bytes as an archive and every element of it as the overlay objects and dimension
// records an overlay file holds; each object read is then drawn-prepared, hit-tested, bounded and
// measured as the manager would, and written back.

#include <lqdisplay/CLQDIMBaseData.h>
#include <lqdisplay/CLQDIMDataArray.h>
#include <lqdisplay/CLQGraphicObjectLine.h>
#include <lqdisplay/CLQGraphicObjectPoint.h>
#include <lqdisplay/CLQGraphicObjectPolygon.h>
#include <lqdisplay/CLQGraphicObjectPolyline.h>

#include <testsupport/ArchiveFuzz.h>

#include <cstdint>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        useShape<CLQGraphicObjectPoint>(e, sink);
        useShape<CLQGraphicObjectLine>(e, sink);
        useShape<CLQGraphicObjectPolyline>(e, sink);
        useShape<CLQGraphicObjectPolygon>(e, sink);
        lqfuzz::ReadAndWriteBack<CLQDIMBaseData>(e, sink, "DIM");
        lqfuzz::ReadAndWriteBack<CLQDIMDataArray>(e, sink, "DIMs");
    });
    return 0;
}
