#pragma once
// The distance preview of two arcs: the two-circle preview with each arc drawn over its full circle.

#include <gaugeengine/CGEOptionObjectDistance2Circles.h>

class GAUGEENGINE_EXPORT CGEOptionObjectDistance2Arcs : public CGEOptionObjectDistance2Circles
{
public:
    explicit CGEOptionObjectDistance2Arcs(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectDistance2Arcs(CGEOptionObjectDistance2Arcs& other);

    // The radii as the circles' preview, then 0x100 / 0x1000 the start angles and 0x10000 / 0x100000 the
    // sweep angles of the first / second arc.
    void SetInfo(unsigned long id, CLQDataCell& value) override;
    CLQGraphicObjectBase* GetClone() override;
    // The circles' child, then "Option Object Distance 2Arcs"; 0 when either is missing.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    float GetStartAngle(int arc) const { return arc == 0 ? m_start1 : m_start2; }
    float GetSweepAngle(int arc) const { return arc == 0 ? m_sweep1 : m_sweep2; }

protected:
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void DrawInput(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property) override;
    void AssignFields(CGEOptionObjectShape& other) override;

private:
    float m_start1 = 0.0f;
    float m_start2 = 0.0f;
    float m_sweep1 = 0.0f;
    float m_sweep2 = 0.0f;
};
