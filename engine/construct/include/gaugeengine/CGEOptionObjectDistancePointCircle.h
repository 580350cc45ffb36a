#pragma once
// Preview of the distances between a point and a circle: the average to the centre, the minimum to the
// near side and the maximum to the far side, with their extension lines.

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistancePointCircle : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectDistancePointCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistancePointCircle(CGEOptionObjectDistancePointCircle& other);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    void SetRadius(float radius) override { SetRadiusValue(radius); }
    int GetRadius(float& radius) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Distance PointCircle"; }

    unsigned long GetOption() const { return m_option; }

    static constexpr unsigned long kAverage = 0x1, kMinimum = 0x10, kMaximum = 0x100, kAny = 0x111;

protected:
    CGEOptionObjectDistancePointCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    // The steps after the start point p (the point, or the centre's foot on the line) is known: the
    // circle's square, its crossings with the line p-centre and the three extension lines.
    int FinishKernel(const LQPointF& p, const LQPointF& centre);
    // Input points the preview shows its element by.
    virtual int GetInputNeeded() const { return 3; }
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    // Input, guide, result; never selected points.
    void _Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) >= GetInputNeeded(); }
    int IsGuideComplete() override { return GetGuidePointCount() >= 7; }
    int IsResultComplete() override { return GetResultPointCount(0) >= 6; }
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    unsigned long m_option = kAverage;
};
