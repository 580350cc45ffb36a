#pragma once
// A length: one size row with the result's id (a radius, a diameter, a width ...). Nominal changes go to
// the measure's hooks of the row's kind (Radius, Diameter, Circumference, the major and minor radii and
// diameters; a Distance row to the Height hooks when it is the height, otherwise to the Width hooks).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

class GAUGEENGINE_EXPORT CGEResultLength : public CGEResultBase
{
public:
    CGEResultLength();
    CGEResultLength(const CLQGUID& id, CGEMeasureBase* measure);
    CGEResultLength(const CGEResultLength& other);
    CGEResultLength& operator=(const CGEResultLength& other);

protected:
    void Initialize() override;

public:
    void ChangedNominal(double value, const CLQGUID& id) override;
    void ChangedUpperTolerance(double value, const CLQGUID& id) override;
    void ChangedLowerTolerance(double value, const CLQGUID& id) override;
    CGEResultBase* GetClone() const override { return new CGEResultLength(*this); }

    // The row's measured value; 0 when the row is unsupported or has no nominal.
    void SetLength(double value) { SetMeasureOf(0, value); }
    double GetLength() const { return GetMeasureOf(0); }
};
