#pragma once
// The coordinate system with X axis along two points, origin at the foot of a third point on it.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObjectXAxisXYOrigin.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectXAxisYAxis : public CGEAlignObjectXAxisXYOrigin
{
public:
    explicit CGEAlignObjectXAxisYAxis(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectXAxisYAxis(CGEAlignObjectXAxisYAxis& other) : CGEAlignObjectXAxisXYOrigin(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectXAxisYAxis>(); }
};
