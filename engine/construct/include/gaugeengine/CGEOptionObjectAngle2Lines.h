#pragma once
// Preview of the angles between two lines: the arcs of both sides, the acute and the obtuse angle about
// the crossing, with end marks where the arcs meet the lines.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectAngle2Lines : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectAngle2Lines(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectAngle2Lines(CGEOptionObjectAngle2Lines& other);

    // Exactly two elements, each a line or a distance.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    void SetRadius(float radius) override { SetRadiusValue(radius); }
    int GetRadius(float& radius) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Angle 2Lines"; }

    // The dialog's Z-section view of the handed-over points.
    LQPointFArray& GetSectionPoints() { return m_section; }
    unsigned long GetOption() const { return m_option; }
    float GetStartAngle() const { return m_start; }
    float GetSweepAngle1() const { return m_sweep1; }
    float GetSweepAngle2() const { return m_sweep2; }
    float GetAcuteSweepAngle() const { return m_acute; }
    float GetObtuseSweepAngle() const { return m_obtuse; }

    static constexpr unsigned long kAngle1 = 0x100, kAngle2 = 0x1000, kAcute = 0x1, kObtuse = 0x10,
                                   kSection = 0x100000;

protected:
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 3; }
    int IsGuideComplete() override { return GetGuidePointCount() > 5; }
    int IsResultComplete() override { return GetResultPointCount(0) > 15; }
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    // Nonzero when one of the four angle ticks is set.
    int AnyAngle() const { return (m_option & (kAngle1 | kAngle2 | kAcute | kObtuse)) != 0; }

    LQPointFArray m_section;
    unsigned long m_option = kAngle1;
    float m_start = 0.0f;
    float m_sweep1 = 0.0f;
    float m_sweep2 = 0.0f;
    float m_acute = 0.0f;
    float m_obtuse = 0.0f;
};
