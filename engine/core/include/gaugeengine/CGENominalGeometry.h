#pragma once
// A geometric nominal for form, orientation and position tolerances: the nominal value is the tolerance
// zone, the measured value the geometric error. Under MMC or LMC the zone widens by the bonus the measure
// grants (effective tolerance = nominal + bonus). Deviation = applicable tolerance - error, OTOL = its
// negation; within while OTOL <= 0.
// Archive form: the plain nominal's, then a child "Nominal Geometry" with "Deviation", "Effective MMC
// Bonus", "Effective LMC Bonus", "Effective MMC Tolerance", "Effective LMC Tolerance", "OTOL" (double) and
// "Material Condition" (int).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGENominal.h>

class GAUGEENGINE_EXPORT CGENominalGeometry : public CGENominal
{
public:
    explicit CGENominalGeometry(GEMaterialCondition condition = GEMC_NONE);
    CGENominalGeometry(const CGENominalGeometry& other);

    // Condition -1 (not set), numbers 0.
    void Initialize() override;
    void RemoveAll() override {}
    void SetMeasure(double value) override;
    void SetNominal(double value) override;
    void SetNominalOnly(double value) override;

protected:
    int IsValid(double measured, double nominal) const override;

public:
    using CGENominal::IsValid;
    CGENominal& operator=(const CGENominal& other) override;
    CGENominalGeometry& operator=(const CGENominalGeometry& other)
    {
        operator=(static_cast<const CGENominal&>(other));
        return *this;
    }
    int operator==(const CGENominal& other) const override;
    // 0 when the child "Nominal Geometry" is missing (the plain attributes are read first).
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CGENominal* GetClone() const override { return new CGENominalGeometry(*this); }
    int CopyProperty(const CGENominal* other) override;
    virtual double GetDeviation() const { return m_deviation; }

    void SetEffectMMCBonus(double bonus);
    double GetEffectMMCBonus() const { return m_effectMMCBonus; }
    void SetEffectLMCBonus(double bonus);
    double GetEffectLMCBonus() const { return m_effectLMCBonus; }
    void SetEffectMMCTolerance();
    double GetEffectMMCTolerance() const { return m_effectMMCTolerance; }
    void SetEffectLMCTolerance();
    double GetEffectLMCTolerance() const { return m_effectLMCTolerance; }
    // Recomputes the deviation only when the condition changes.
    void SetMaterialCondition(GEMaterialCondition condition);
    GEMaterialCondition GetMaterialCondition() const { return m_condition; }
    void SetDeviation();
    void SetOTOL() { m_otol = -m_deviation; }
    double GetOTOL() const { return m_otol; }

private:
    double m_deviation = 0.0;
    double m_effectMMCBonus = 0.0;
    double m_effectLMCBonus = 0.0;
    double m_effectMMCTolerance = 0.0;
    double m_effectLMCTolerance = 0.0;
    double m_otol = 0.0;
    GEMaterialCondition m_condition = GEMC_NONE;
};
