#pragma once
// Preview of extending either of two lines up to their crossing.

#include <gaugeengine/CGEOptionObjectCrossingLines.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectAttachLine : public CGEOptionObjectCrossingLines
{
public:
    explicit CGEOptionObjectAttachLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectAttachLine(CGEOptionObjectAttachLine& other);

    // Exactly two lines whose crossing lies outside at least one of their segments (first two device
    // points of each).
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Attach Line"; }

    static constexpr unsigned long kLine1 = 0x100, kLine2 = 0x1000;
};
