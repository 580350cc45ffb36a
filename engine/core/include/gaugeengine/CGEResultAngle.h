#pragma once
// An angle: one size row with the result's id.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

class GAUGEENGINE_EXPORT CGEResultAngle : public CGEResultBase
{
public:
    CGEResultAngle();
    CGEResultAngle(const CLQGUID& id, CGEMeasureBase* measure);
    CGEResultAngle(const CGEResultAngle& other);
    CGEResultAngle& operator=(const CGEResultAngle& other);

protected:
    void Initialize() override;

public:
    CGEResultBase* GetClone() const override { return new CGEResultAngle(*this); }

    // The row's measured value; 0 when the row is unsupported or has no nominal.
    void SetAngle(double value) { SetMeasureOf(0, value); }
    double GetAngle() const { return GetMeasureOf(0); }
};
