#pragma once
// A geometric tolerance: one geometric row with the result's id and material condition.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

class GAUGEENGINE_EXPORT CGEResultTolerance : public CGEResultBase
{
public:
    CGEResultTolerance();
    CGEResultTolerance(const CLQGUID& id, CGEMeasureBase* measure, GEMaterialCondition condition);
    CGEResultTolerance(const CGEResultTolerance& other);
    CGEResultTolerance& operator=(const CGEResultTolerance& other);

protected:
    void Initialize() override;

public:
    CGEResultBase* GetClone() const override { return new CGEResultTolerance(*this); }

    // The row's measured value; 0 when the row is unsupported or has no nominal.
    void SetTolerance(double value) { SetMeasureOf(0, value); }
    double GetTolerance() const { return GetMeasureOf(0); }
    GEMaterialCondition GetMaterialCondition() const { return m_materialCondition; }

private:
    GEMaterialCondition m_materialCondition = GEMC_NOT_SET;
};
