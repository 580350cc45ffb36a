#pragma once
// An area: one size row with the result's id; nominal and tolerance changes of an Area row go to the
// measure's Area hooks.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

class GAUGEENGINE_EXPORT CGEResultArea : public CGEResultBase
{
public:
    CGEResultArea();
    CGEResultArea(const CLQGUID& id, CGEMeasureBase* measure);
    CGEResultArea(const CGEResultArea& other);
    CGEResultArea& operator=(const CGEResultArea& other);

protected:
    void Initialize() override;

public:
    void ChangedNominal(double value, const CLQGUID& id) override;
    void ChangedUpperTolerance(double value, const CLQGUID& id) override;
    void ChangedLowerTolerance(double value, const CLQGUID& id) override;
    CGEResultBase* GetClone() const override { return new CGEResultArea(*this); }

    // The row's measured value; 0 when the row is unsupported or has no nominal.
    void SetArea(double value) { SetMeasureOf(0, value); }
    double GetArea() const { return GetMeasureOf(0); }
};
