#include <quendalimage/CGVLStageMarkerManager.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

const CLQGUID CGVLStageMarkerManager::kMarkerKind(GUID{
    0x1A234E67, 0x1FE5, 0x4066, {0xA7, 0xA5, 0x63, 0x38, 0xA0, 0x17, 0x35, 0x7F}});

CLQGraphicObjectBase* CGVLStageMarkerManager::CreateObject(const CLQGUID& kind)
{
    if (kind != kMarkerKind)
        return CLQGraphicObjectManager::CreateObject(kind);
    auto* marker = new CLQGraphicObjectPoint(this);
    marker->SetShape(kMarkerKind);
    return marker;
}
