#pragma once
// A size nominal: upper and lower tolerance (magnitudes) around the nominal value, the deviation (measured
// minus nominal), the out-of-tolerance amount (OTOL: negative inside, positive beyond the limit on the
// deviation's side) and an optional material-condition bonus (MMC = nominal - lower, LMC = nominal + upper,
// MMC bonus = measured - MMC, LMC bonus = LMC - measured), each change of which is passed up to the measure.
// Archive form: the plain nominal's, then a child "Nominal Size" with "Deviation", "Upper Tolerance",
// "Lower Tolerance", "OTOL", "DMS Deviation", "DMS Upper Tolerance", "DMS Lower Tolerance", "DMS OTOL",
// "Use Bonus", "MMC", "LMC", "MMC Bonus", "LMC Bonus". "Upper Tolerance" holds the lower tolerance and
// "Lower Tolerance" the upper one (the file format's crossing; reading crosses back).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGENominal.h>

class GAUGEENGINE_EXPORT CGENominalSize : public CGENominal
{
public:
    CGENominalSize();
    CGENominalSize(const CGENominalSize& other);

    void Initialize() override;
    void RemoveAll() override {}
    void SetMeasure(double value) override;
    void SetNominal(double value) override;
    void SetNominalOnly(double value) override;
    void SetDMSMeasure(CLQDMS value) override;
    void SetDMSNominal(CLQDMS value) override;

protected:
    int IsValid(CLQDMS measured, CLQDMS nominal) const override;
    int IsValid(double measured, double nominal) const override;

public:
    using CGENominal::IsValid;
    CGENominal& operator=(const CGENominal& other) override;
    CGENominalSize& operator=(const CGENominalSize& other)
    {
        operator=(static_cast<const CGENominal&>(other));
        return *this;
    }
    int operator==(const CGENominal& other) const override;
    // 0 when the child "Nominal Size" is missing (the plain attributes are read first).
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CGENominal* GetClone() const override { return new CGENominalSize(*this); }
    int CopyProperty(const CGENominal* other) override;

    // Tolerances are stored as magnitudes; both set both flags.
    void SetUpperToleranceOnly(double value);
    void SetLowerToleranceOnly(double value);
    // Sets one side (also the other when `both`) and tells the owner.
    void SetUpperTolerance(double value, int both);
    void SetLowerTolerance(double value, int both);
    // Only with an angle property; tell nothing and leave the bonus alone.
    void SetDMSUpperTolerance(CLQDMS value, int both);
    void SetDMSLowerTolerance(CLQDMS value, int both);

    void SetMMC();
    void SetLMC();
    void SetMMCBonus();
    void SetLMCBonus();
    void SetDeviation();
    void SetOTOL();
    void SetDMSOTOL();
    void SetDMSDeviation();
    void ChangedUpperTolerance() const { TellChangedUpperTolerance(m_upperTolerance); }
    void ChangedLowerTolerance() const { TellChangedLowerTolerance(m_lowerTolerance); }
    void ChangedMMCBonus() const { TellChangedMMCBonus(m_mmcBonus); }
    void ChangedLMCBonus() const { TellChangedLMCBonus(m_lmcBonus); }

    // Measured minus nominal as the user sees it: for decimal-degree angles of calculation modes 1 to 6
    // the measured value converted first; otherwise the stored deviation.
    double GetDeviation() const;
    // The same on the DMS values in DMS mode.
    CLQDMS GetDMSDeviation() const;
    double GetUpperTolerance() const { return m_upperTolerance; }
    double GetLowerTolerance() const { return m_lowerTolerance; }
    double GetOTOL() const { return m_otol; }
    CLQDMS GetDMSUpperTolerance() const { return m_dmsUpperTolerance; }
    CLQDMS GetDMSLowerTolerance() const { return m_dmsLowerTolerance; }
    CLQDMS GetDMSOTOL() const { return m_dmsOTOL; }
    int IsUseBonus() const { return m_useBonus; }
    void SetUseBonus(int on) { m_useBonus = on; }
    double GetMMC() const { return m_mmc; }
    double GetLMC() const { return m_lmc; }
    double GetMMCBonus() const { return m_mmcBonus; }
    double GetLMCBonus() const { return m_lmcBonus; }

private:
    void UpdateBonusAfterMeasure();
    void SetToleranceOnly(double value, bool upper);
    void SetTolerances(double value, bool upper, int both);
    void SetDMSTolerance(CLQDMS value, bool upper);
    void SetDMSTolerances(CLQDMS value, bool upper, int both);

    double m_deviation = 0.0;
    double m_upperTolerance = 0.0;
    double m_lowerTolerance = 0.0;
    double m_otol = 0.0;
    CLQDMS m_dmsDeviation;
    CLQDMS m_dmsUpperTolerance;
    CLQDMS m_dmsLowerTolerance;
    CLQDMS m_dmsOTOL;
    int m_useBonus = 0;
    double m_mmc = 0.0;
    double m_lmc = 0.0;
    double m_mmcBonus = 0.0;
    double m_lmcBonus = 0.0;
};
