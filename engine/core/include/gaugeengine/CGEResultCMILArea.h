#pragma once
// An area in circular mils: one size row with the result's id. The value is stored as given.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

class GAUGEENGINE_EXPORT CGEResultCMILArea : public CGEResultBase
{
public:
    CGEResultCMILArea();
    CGEResultCMILArea(const CLQGUID& id, CGEMeasureBase* measure);
    CGEResultCMILArea(const CGEResultCMILArea& other);
    CGEResultCMILArea& operator=(const CGEResultCMILArea& other);

protected:
    void Initialize() override;

public:
    CGEResultBase* GetClone() const override { return new CGEResultCMILArea(*this); }

    // The row's measured value; 0 when the row is unsupported or has no nominal.
    void SetCMILArea(double value) { SetMeasureOf(0, value); }
    double GetCMILArea() const { return GetMeasureOf(0); }
};
