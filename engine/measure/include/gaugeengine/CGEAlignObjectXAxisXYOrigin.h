#pragma once
// The coordinate system with origin at the first of two points, X axis towards the second.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignObject.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEAlignObjectXAxisXYOrigin : public CGEAlignObject
{
public:
    explicit CGEAlignObjectXAxisXYOrigin(CLQGraphicObjectManager* manager = nullptr);
    CGEAlignObjectXAxisXYOrigin(CGEAlignObjectXAxisXYOrigin& other) : CGEAlignObject(other) {}

    // 1 when the selection suits the kind.
    static int QueryCanAlign(CGEMeasurePtrArray& measures);
    // The datum (and the preview) from the measures; 1 on success.
    int Process(CGEMeasurePtrArray& measures) override;
    CLQGraphicObjectBase* GetClone() override { return CloneAs<CGEAlignObjectXAxisXYOrigin>(); }

protected:
    // For a kind built on this one.
    CGEAlignObjectXAxisXYOrigin(CLQGraphicObjectManager* manager, const CLQGUID& kind)
        : CGEAlignObject(manager, kind)
    {
    }
};
