/*
 * Keeps the option bits and two radii as the state of the preview, beside the point lists reached
 * through the base shape. Input, guide and result points are counted separately, so each part is
 * judged complete on its own. The arc previews derive from this class, and the protected members
 * give them the same state and drawing steps.
 */
#pragma once
// Preview of the distances between two circles: the average across the centres, the minimum across the
// near sides and the maximum across the far sides, with their extension lines.

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistance2Circles : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectDistance2Circles(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistance2Circles(CGEOptionObjectDistance2Circles& other);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    // Bit 0x1 the first radius, else 0x10 the second (floats).
    void SetInfo(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Distance 2Circles"; }

    unsigned long GetOption() const { return m_option; }
    float GetRadius1() const { return m_radius1; }
    float GetRadius2() const { return m_radius2; }

    // Separate bits, so distances combine: 0x101 is average plus maximum. kAny joins all three
    // (0x1 | 0x10 | 0x100 = 0x111) and works as a mask for at least one being set.
    static constexpr unsigned long kAverage = 0x1, kMinimum = 0x10, kMaximum = 0x100, kAny = 0x111;

protected:
    CGEOptionObjectDistance2Circles(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawGuide(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) >= 4; }
    int IsGuideComplete() override { return GetGuidePointCount() >= 10; }
    // Counts points only and does not look at m_option, so completeness does not depend on which
    // distances are ticked.
    int IsResultComplete() override { return GetResultPointCount(0) >= 6; }
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    unsigned long m_option = kAverage;
    // The ids 0x1 and 0x10 that select a radius in SetInfo equal kAverage and kMinimum in value
    // but are unrelated to m_option.
    float m_radius1 = 0.0f;
    float m_radius2 = 0.0f;
};
