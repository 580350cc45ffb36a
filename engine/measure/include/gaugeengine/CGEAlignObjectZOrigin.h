#pragma once
// The coordinate system with machine axes with the Z origin at a measured 3-D point; draws nothing.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectZOrigin : public CGEAlignObject
{
public:
    explicit CGEAlignObjectZOrigin(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectZOrigin(CGEAlignObjectZOrigin& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectZOrigin>(); }
};
