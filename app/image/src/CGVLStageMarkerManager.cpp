/*
 * Creates stage markers as point objects and keeps a marker at the right edge of the canvas.
 */
#include <quendalimage/CGVLStageMarkerManager.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

const CLQGUID CGVLStageMarkerManager::kMarkerKind(GUID{
    0x1A234E67, 0x1FE5, 0x4066, {0xA7, 0xA5, 0x63, 0x38, 0xA0, 0x17, 0x35, 0x7F}});

CLQGraphicObjectBase* CGVLStageMarkerManager::CreateObject(const CLQGUID& kind)
{
    // Other kinds are left to the base class.
    if (kind != kMarkerKind)
        return CLQGraphicObjectManager::CreateObject(kind);
    auto* marker = new CLQGraphicObjectPoint(this);
    marker->SetShape(kMarkerKind);
    return marker;
}

void CGVLStageMarkerManager::ReanchorOverlayObject(CLQGraphicObjectBase* marker, const LQSize& canvas,
                                                   float scale)
{
    if (!marker)
        return;
    // Ten pixels in from the right, at half height, in scaled coordinates: a 1000 x 800 canvas at
    // scale 0.5 gives (490, 200).
    const LQPointF anchor(static_cast<float>(canvas.Width) * scale - 10.0F,
                          static_cast<float>(canvas.Height) * scale * 0.5F);
    // A new marker has no point yet; later calls move the first one.
    if (marker->GetPointCount() > 0)
        marker->SetPoint(anchor, 0);
    else
        marker->GetPointArray().Add(anchor);
}
