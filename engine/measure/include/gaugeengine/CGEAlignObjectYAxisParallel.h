#pragma once
// The coordinate system with the active system's axes, its Y axis moved through a measured point.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectYAxisParallel : public CGEAlignObject
{
public:
    explicit CGEAlignObjectYAxisParallel(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectYAxisParallel(CGEAlignObjectYAxisParallel& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectYAxisParallel>(); }
};
