#pragma once
// The coordinate system with origin and X angle keyed in by the user; draws nothing.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectKey : public CGEAlignObject
{
public:
    explicit CGEAlignObjectKey(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectKey(CGEAlignObjectKey& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectKey>(); }
};
