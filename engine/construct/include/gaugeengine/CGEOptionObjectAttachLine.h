#pragma once
// Preview of extending either of two lines up to their crossing.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectAttachLine : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectAttachLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectAttachLine(CGEOptionObjectAttachLine& other);

    // Exactly two lines whose crossing lies outside at least one of their segments (first two device
    // points of each).
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Attach Line"; }

    unsigned long GetOption() const { return m_option; }
    int GetDrawGuide() const { return m_drawGuide; }

    static constexpr unsigned long kLine1 = 0x100, kLine2 = 0x1000;

protected:
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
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
    int m_drawGuide = 0;
    unsigned long m_option = kLine1;
};
