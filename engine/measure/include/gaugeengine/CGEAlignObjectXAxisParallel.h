#pragma once
// The coordinate system with the active system's axes, its X axis moved through a measured point.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectXAxisParallel : public CGEAlignObject
{
public:
    explicit CGEAlignObjectXAxisParallel(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectXAxisParallel(CGEAlignObjectXAxisParallel& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectXAxisParallel>(); }
};
