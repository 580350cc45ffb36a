#pragma once
// Preview of the tangent to a circle at a tangent angle; the tangent is drawn at paint time from the
// angle, so moving the angle needs no calculation.

#include <gaugeengine/CGEOptionObjectShape.h>

class GAUGEENGINE_EXPORT CGEOptionObjectLineCircle : public CGEOptionObjectShape
{
public:
    explicit CGEOptionObjectLineCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEOptionObjectLineCircle(CGEOptionObjectLineCircle& other);

    // An id with bit 0x1 sets the tangent angle (a float).
    void SetOption(unsigned long id, CLQDataCell& value) override;
    void SetRadius(float radius) override { SetRadiusValue(radius); }
    int GetRadius(float& radius) override;
    int Calculate() override;
    CLQGraphicObjectBase* GetClone() override;
    const char* GetArchiveName() const override { return "Option Object Line Circle"; }

    float GetTangentAngle() const { return m_tangentAngle; }
    // The tangent as drawn at the scale: its ends e1 and e2; 0 when there is none.
    int GetTangentLine(float scale, LQPointF& e1, LQPointF& e2);

protected:
    CGEOptionObjectLineCircle(CLQGraphicObjectManager* manager, const CLQGUID& kind);
    int Initialize() override;
    // Whole turns are taken off an angle of 360 or more in size, keeping its sign.
    virtual void SetTangentAngle(float angle);
    void PrepareInputPath(float scale) override;
    void _Draw(Gdiplus::Graphics& graphics, CLQGraphicObjectBaseProperty* property) override;
    int IsInputComplete() override { return GetInputPointCount(0) > 2; }
    int IsResultComplete() override { return IsInputComplete(); }
    int GetInputBoundRect(LQRectF& rect) override;
    int ReadKeys(CLQArchiveElement* element) override;
    void WriteKeys(CLQArchiveElement* element) override;
    void AssignFields(CGEOptionObjectShape& other) override;

    float m_tangentAngle = 0.0f;
};
