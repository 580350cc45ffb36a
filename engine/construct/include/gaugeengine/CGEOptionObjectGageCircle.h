#pragma once
// Preview of a gage of a given diameter set against two crossing lines: the gage circle touching both,
// with the contact directions as guides.

#include <gaugeengine/CGEOptionObjectShape.h>

class CGEMeasurePtrArray;

class GAUGEENGINE_EXPORT CGEOptionObjectGageCircle : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectGageCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectGageCircle(CGEOptionObjectGageCircle& other);

    // Exactly two elements, each a line or a distance.
    static int QueryCanConstruct(CGEMeasurePtrArray& selected);

    // The value (a float) becomes the gage diameter; the preview calculates again.
    void SetOption(unsigned long id, CLQDataCell& value) override;
    // The radius is half the gage diameter.
    void SetRadius(float radius) override { m_diameter = 2.0f * radius; }
    int GetRadius(float& radius) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    // Both gage previews use this child.
    const char* GetArchiveName() const override { return "Option Object Gage Circle"; }

    float GetGageDiameter() const { return m_diameter; }
    // The angle between the lines of the last calculation (-1 before one).
    float GetAngle() const { return m_angle; }

    // Below this opening (degrees) the contact guides are left out.
    static constexpr float kGuideAngle = 10.0f;

protected:
    CGEOptionObjectGageCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    virtual void SetGageDiameter(float diameter);
    // The shared first steps: the four input points and the crossing as the first guide point, the
    // points aligned about it and the angle stored; 0 when the lines do not cross.
    int PrepareLines(LQPointF points[4], LQPointF& crossing);
    void PrepareGuidePath(float scale) override;
    void PrepareInputPath(float scale) override;
    void PrepareResultPath(float scale) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 3; }
    int IsGuideComplete() override { return GetGuidePointCount() > 2; }
    int IsResultComplete() override { return GetResultPointCount(0) > 1; }
    int GetGuideBoundRect(LQRectF& rect) override;
    int GetResultBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    float m_diameter = 0.0f;
    float m_angle = -1.0f;
};
