#pragma once
// Preview of the two bisectors of two crossing lines, with the legs of the bisected angle as guides.

#include <gaugeengine/CGEOptionObjectCrossingLines.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectBisectorLine : public CGEOptionObjectCrossingLines
{
public:
    explicit CGEOptionObjectBisectorLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectBisectorLine(CGEOptionObjectBisectorLine& other);

    // Exactly two elements, each a line or a distance.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Bisector Line"; }

    static constexpr unsigned long kLine1 = 0x10, kLine2 = 0x100;

protected:
    void PrepareGuidePath(float scale) override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;

private:
    int ShowsGuide() const { return m_drawGuide == 1 || (m_drawGuide == 2 && (m_option & kLine2)); }
};
