#pragma once
// The coordinate system with origin at a measured point, axes of the active system.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectXYOrigin : public CGEAlignObject
{
public:
    explicit CGEAlignObjectXYOrigin(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectXYOrigin(CGEAlignObjectXYOrigin& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectXYOrigin>(); }
};
