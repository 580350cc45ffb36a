#pragma once
// Differences along the axes: size rows X, Y and Z (Z without support).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

#include <lqdata/LQSize3D.h>

class GAUGEENGINE_EXPORT CGEResultDiff : public CGEResultBase
{
public:
    CGEResultDiff();
    CGEResultDiff(const CLQGUID& id, CGEMeasureBase* measure);
    CGEResultDiff(const CGEResultDiff& other);
    CGEResultDiff& operator=(const CGEResultDiff& other);

protected:
    void Initialize() override;

public:
    CGEResultBase* GetClone() const override { return new CGEResultDiff(*this); }

    // Usable rows only.
    void SetDiff(const LQSize3D& diff);
    LQSize3D GetDiff() const;
    void SetUse(int x, int y, int z);
};
