#pragma once
// Preview of segment points on a circle: the circle and, as filled dots, one point at the segment angle or
// points every uniform step round the full circle. The dialog's angles run against the image's downward
// Y axis, so a dot at angle a lies where GetPointFromCircle puts 360 - a.

#include <gaugeengine/CGEOptionObjectSegmentPointLine.h>

class GAUGEENGINE_EXPORT CGEOptionObjectSegmentPointCircle : public CGEOptionObjectSegmentPointLine
{
public:
    explicit CGEOptionObjectSegmentPointCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectSegmentPointCircle(CGEOptionObjectSegmentPointCircle& other);

    // Input: the circle's bounding square from the centre (shape point 0) and the radius; 0 without a
    // centre or for a radius that is not positive.
    int Calculate() override;
    // As the line's, about the given centre (0 without one).
    int GetControlHandlePoint(int index, LQPointF& point, LQPointF* centre) override;
    void SetRadius(float radius) override { SetRadiusValue(radius); }
    int GetRadius(float& radius) override;
    CLQGraphicObjectBase* GetClone() override;
    // The line's child, then "Option Object Segment Point Circle"; 0 when either is missing.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;

    // Degrees; 360 is stored as 0, a value that is not finite is ignored.
    void SetSegmentAngle(float angle);
    // Degrees between neighbouring dots, kept between kMinStep and kMaxStep; a value that is not finite is
    // ignored.
    void SetUniformAngle(float step);
    float GetSegmentAngle() const { return m_segmentAngle; }
    float GetUniformAngle() const { return m_uniformAngle; }

    static constexpr float kMinStep = 1.0f, kMaxStep = 180.0f;

protected:
    CGEOptionObjectSegmentPointCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    void PrepareInputPath(float scale) override;
    void AssignFields(CGEOptionObjectShape& other) override;
    // 0x10 the segment angle, 0x100 the uniform step (float cells).
    void SetValue(unsigned long id, CLQDataCell& value) override;
    // The integer nearest to 360 over the step.
    int GetUniformCount() const override;

private:
    float m_segmentAngle = 180.0f;
    float m_uniformAngle = 90.0f;
};
