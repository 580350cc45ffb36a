/*
 * Keeps one set of option bits as its own state and works on the input and result points reached
 * through the base shape. It overrides the input and result steps but none of the guide steps, and
 * needs no radii.
 */
#pragma once
// Preview of the distances between two lines: transversals at the first points (minimum), the middles
// (average) and the other ends (maximum).

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistance2Lines : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectDistance2Lines(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistance2Lines(CGEOptionObjectDistance2Lines& other);

    void SetOption(unsigned long id, CLQDataCell& value) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Distance 2Lines"; }

    unsigned long GetOption() const { return m_option; }

    // One bit for each transversal, so 0x011 means average and minimum together; kAny is the union
    // of the three.
    static constexpr unsigned long kAverage = 0x1, kMinimum = 0x10, kMaximum = 0x100, kAny = 0x111;

protected:
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    void DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) >= 4; }
    // Six points are two ends for each of the three transversals, whichever of them m_option
    // selects.
    int IsResultComplete() override { return GetResultPointCount(0) >= 6; }
    int GetInputBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    // A new preview starts with the average alone.
    unsigned long m_option = kAverage;
};
