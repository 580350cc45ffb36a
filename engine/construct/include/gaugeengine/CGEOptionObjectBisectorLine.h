#pragma once
// Preview of the two bisectors of two crossing lines, with the legs of the bisected angle as guides.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectBisectorLine : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectBisectorLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectBisectorLine(CGEOptionObjectBisectorLine& other);

    // Exactly two elements, each a line or a distance.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Bisector Line"; }

    unsigned long GetOption() const { return m_option; }
    int GetDrawGuide() const { return m_drawGuide; }

    static constexpr unsigned long kLine1 = 0x10, kLine2 = 0x100;

protected:
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 3; }
    int IsGuideComplete() override { return GetGuidePointCount() > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 3; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    int ShowsGuide() const { return m_drawGuide == 1 || (m_drawGuide == 2 && (m_option & kLine2)); }

    int m_drawGuide = 0;
    unsigned long m_option = kLine1;
};
