#pragma once
// The coordinate system with origin at the first of two points, Y axis towards the second.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectYAxisXYOrigin : public CGEAlignObject
{
public:
    explicit CGEAlignObjectYAxisXYOrigin(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectYAxisXYOrigin(CGEAlignObjectYAxisXYOrigin& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectYAxisXYOrigin>(); }
};
