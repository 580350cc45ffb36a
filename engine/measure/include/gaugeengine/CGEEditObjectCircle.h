#pragma once
// The ring zone of an edited circle (CGEEditRoundZone): drawn as a translucent ring of half width
// "Distance" about the reference circle, with the reference and the latest fit.
// Archive child "Edit Object Circle" with "Radius 0", "Radius 1" (double).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEditRoundZone.h>

class GAUGEENGINE_EXPORT CGEEditObjectCircle : public CGEEditRoundZone<CLQGraphicObjectCircle>
{
public:
    static constexpr const char* kArchiveName = "Edit Object Circle";

    explicit CGEEditObjectCircle(CLQGraphicObjectManager* manager = nullptr);
    CGEEditObjectCircle(CGEEditObjectCircle& other);
    using CGEEditRoundZone::operator=;

    void PrepareDrawPath() override;
    // The reference circle grown by "Distance Max" united with the fit.
    int GetBoundRect(LQRectF& rect, int nested) override;
    CLQGraphicObjectBase* GetClone() override;

protected:
    int FitElement(LQPoint3DArray& points, int method, LQPoint3D& centre, double& radius) override;
};
