#pragma once
// The coordinate system with the active system's origin, X axis turned towards a measured point.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectXAxisRotate : public CGEAlignObject
{
public:
    explicit CGEAlignObjectXAxisRotate(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectXAxisRotate(CGEAlignObjectXAxisRotate& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectXAxisRotate>(); }
};
