#pragma once
// Preview of the perpendicular from a point to a line and of the parallel to the line through the point.

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectLinePointLine : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectLinePointLine(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectLinePointLine(CGEOptionObjectLinePointLine& other);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Line PointLine"; }

    unsigned long GetOption() const { return m_option; }

    static constexpr unsigned long kPerpendicular = 0x1000, kParallel = 0x10000;
    // A point closer to the line than this share of the line's length counts as on it.
    static constexpr float kOnLine = 1e-6f;

protected:
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 3; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    unsigned long m_option = kPerpendicular;
};
