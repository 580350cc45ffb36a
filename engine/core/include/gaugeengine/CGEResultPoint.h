#pragma once
// A point: size rows X, Y and Z (Z without support) and a geometric true-position row with the result's
// material condition. The position is 2 * sqrt of the summed squares of nominal minus measured over the X,
// Y and Z rows that are supported and have a nominal (a row without a set nominal adds 0).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

#include <lqdata/LQPoint3D.h>

class GAUGEENGINE_EXPORT CGEResultPoint : public CGEResultBase
{
public:
    CGEResultPoint();
    CGEResultPoint(const CLQGUID& id, CGEMeasureBase* measure, GEMaterialCondition condition);
    CGEResultPoint(const CGEResultPoint& other);
    CGEResultPoint& operator=(const CGEResultPoint& other);

protected:
    void Initialize() override;

public:
    // Recomputes the position, then passes an X or Y nominal on as the point nominal.
    void ChangedNominal(double value, const CLQGUID& id) override;
    CGEResultBase* GetClone() const override { return new CGEResultPoint(*this); }

    // The X, Y and Z measured values (usable rows only), then the position.
    void SetPoint(const LQPoint3D& point);
    LQPoint3D GetPoint() const;
    double GetPosition() const;
    void CalculatePosition();
    // Support of the X, Y and Z rows; of the position row.
    void SetUse(int x, int y, int z);
    void SetUsePosition(int on);
    GEMaterialCondition GetMaterialCondition() const { return m_materialCondition; }

    enum Row
    {
        ROW_X = 0,
        ROW_Y = 1,
        ROW_Z = 2,
        ROW_POSITION = 3,
    };

private:
    GEMaterialCondition m_materialCondition = GEMC_NOT_SET;
};
