#pragma once
// Polar coordinates: size rows radius, azimuth and colatitude (colatitude without support). A radius or
// azimuth nominal goes to the measure as the polar nominal.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

#include <lqdata/LQPoint3D.h>

class GAUGEENGINE_EXPORT CGEResultPolar : public CGEResultBase
{
public:
    CGEResultPolar();
    CGEResultPolar(const CLQGUID& id, CGEMeasureBase* measure);
    CGEResultPolar(const CGEResultPolar& other);
    CGEResultPolar& operator=(const CGEResultPolar& other);

protected:
    void Initialize() override;

public:
    void ChangedNominal(double value, const CLQGUID& id) override;
    CGEResultBase* GetClone() const override { return new CGEResultPolar(*this); }

    // X radius, Y azimuth, Z colatitude (usable rows only).
    void SetPolar(const LQPoint3D& polar);
    LQPoint3D GetPolar() const;
    void SetUse(int radius, int azimuth, int colatitude);

    enum Row
    {
        ROW_RADIUS = 0,
        ROW_AZIMUTH = 1,
        ROW_COLATITUDE = 2,
    };
};
