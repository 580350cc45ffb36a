#pragma once
// A profile tolerance: geometric rows plus and minus with the result's material condition.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEResultBase.h>

#include <lqdata/LQSizeD.h>

class GAUGEENGINE_EXPORT CGEResultProfile : public CGEResultBase
{
public:
    CGEResultProfile();
    CGEResultProfile(const CLQGUID& id, CGEMeasureBase* measure, GEMaterialCondition condition);
    CGEResultProfile(const CGEResultProfile& other);
    CGEResultProfile& operator=(const CGEResultProfile& other);

protected:
    void Initialize() override;

public:
    CGEResultBase* GetClone() const override { return new CGEResultProfile(*this); }

    // Plus from the first component, minus from the second (usable rows only).
    void SetProfile(const LQSizeD& profile);
    LQSizeD GetProfile() const;
    void SetUse(int plus, int minus);
    GEMaterialCondition GetMaterialCondition() const { return m_materialCondition; }

private:
    GEMaterialCondition m_materialCondition = GEMC_NOT_SET;
};
