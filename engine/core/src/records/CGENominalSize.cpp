/*
 * Judges a measured size or angle against a nominal with separate upper and lower tolerances.
 * Setters store an input, then recompute the deviation and the amount relative to the tolerance
 * limit, in decimals and, with an angle property, in whole seconds as well. When bonus use is on,
 * the decimal setters also maintain the two limits and the measure's distance from each. For
 * angles the order of the recalculation matters, because the decimal and angle steps write the
 * same fields and the last one wins.
 */
#include <gaugeengine/CGENominalSize.h>

#include "GEAngleConvert.h"

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

#include <cmath>

CGENominalSize::CGENominalSize() { m_nominalType = GENOMINAL_SIZE; }

CGENominalSize::CGENominalSize(const CGENominalSize& other) : CGENominalSize() { *this = other; }

void CGENominalSize::Initialize()
{
    CGENominal::Initialize();
    m_nominalType = GENOMINAL_SIZE;
    m_deviation = m_upperTolerance = m_lowerTolerance = m_otol = 0.0;
    m_dmsDeviation = m_dmsUpperTolerance = m_dmsLowerTolerance = m_dmsOTOL = CLQDMS();
    m_useBonus = 0;
    m_mmc = m_lmc = m_mmcBonus = m_lmcBonus = 0.0;
}

void CGENominalSize::SetOTOL()
{
    const double e = m_deviation;
    if (e > 0.0)
        m_otol = GetNormalizedValue(e - m_upperTolerance);
    else if (e < 0.0)
        m_otol = GetNormalizedValue(e + m_lowerTolerance);
    else
        m_otol = 0.0;
    if (m_angleProperty)
        m_dmsOTOL = ToDMS(m_otol);
}

// Makes the same choice as SetOTOL but on angles, then overwrites m_otol with the result in
// degrees. It therefore has to follow SetOTOL wherever both are called.
void CGENominalSize::SetDMSOTOL()
{
    if (!m_angleProperty)
        return;
    const CLQDMS zero;
    if (m_dmsDeviation > zero)
        m_dmsOTOL = m_dmsDeviation - m_dmsUpperTolerance;
    else if (m_dmsDeviation < zero)
        m_dmsOTOL = m_dmsDeviation + m_dmsLowerTolerance;
    else
        m_dmsOTOL = zero;
    m_otol = ToDegrees(m_dmsOTOL);
}

void CGENominalSize::SetDMSDeviation()
{
    if (!m_angleProperty)
        return;
    // Both angles must be up to date here, because the decimal deviation is derived from their
    // difference and not from m_measure and m_nominal.
    m_dmsDeviation = m_dmsMeasure - m_dmsNominal;
    m_deviation = ToDegrees(m_dmsDeviation);
    SetOTOL();
    // Last, so the whole-second amount is kept: SetOTOL would take it back from the rounded decimal.
    SetDMSOTOL();
}

void CGENominalSize::SetDeviation()
{
    m_deviation = GetNormalizedValue(m_measure - m_nominal);
    SetOTOL();
    if (m_angleProperty) {
        m_dmsDeviation = ToDMS(m_deviation);
        SetDMSOTOL();
    }
}

// A new measure doesn't move m_mmc or m_lmc, so only the distances to them are redone. Each bonus
// is stored before its change call.
void CGENominalSize::UpdateBonusAfterMeasure()
{
    if (!m_useBonus)
        return;
    m_mmcBonus = m_measure - m_mmc;
    ChangedMMCBonus();
    m_lmcBonus = m_lmc - m_measure;
    ChangedLMCBonus();
}

// The base call comes first because it refreshes m_dmsMeasure, which the angle steps read.
void CGENominalSize::SetMeasure(double value)
{
    CGENominal::SetMeasure(value);
    m_deviation = GetNormalizedValue(m_measure - m_nominal);
    SetOTOL();
    if (m_angleProperty) {
        m_dmsDeviation = ToDMS(m_deviation);
        SetDMSOTOL();
        // Replaces the deviation taken from rounded decimals with the difference of the two stored
        // angles, so for angles this last step decides the result.
        SetDMSDeviation();
    }
    UpdateBonusAfterMeasure();
}

// Reports the stored, rounded nominal, not the argument.
void CGENominalSize::SetNominal(double value)
{
    CGENominal::SetNominal(value);
    TellChangedNominal(m_nominal);
}

// Doesn't notify the owning result of the nominal itself; SetNominal does that.
void CGENominalSize::SetNominalOnly(double value)
{
    CGENominal::SetNominalOnly(value);
    m_deviation = GetNormalizedValue(m_measure - m_nominal);
    SetOTOL();
    if (m_angleProperty) {
        m_dmsDeviation = ToDMS(m_deviation);
        SetDMSOTOL();
        SetDMSDeviation();
    }
    // Both limits are measured from the nominal, so both move with it.
    if (m_useBonus) {
        SetMMC();
        SetLMC();
    }
}

void CGENominalSize::SetDMSMeasure(CLQDMS value)
{
    if (!m_angleProperty)
        return;
    CGENominal::SetDMSMeasure(value);
    // The deviation stays the difference of whole seconds; taking it back from the rounded decimal
    // deviation would show an angle seconds off.
    SetDMSDeviation();
}

// Without an angle property nothing is stored and the owning result isn't told.
void CGENominalSize::SetDMSNominal(CLQDMS value)
{
    if (!m_angleProperty)
        return;
    CGENominal::SetDMSNominal(value);
    SetDMSDeviation();
    TellChangedNominal(m_nominal);
}

// Also marks the nominal as set and turns the decision on, so from here on IsValid compares with
// m_nominal, whatever it holds.
void CGENominalSize::SetToleranceOnly(double value, bool upper)
{
    m_setNominal = 1;
    m_useDecision = 1;
    double& tolerance = upper ? m_upperTolerance : m_lowerTolerance;
    // Tolerances are kept as magnitudes, so 0.1 and -0.1 store the same value; SetOTOL relies on
    // this when it adds the lower one.
    tolerance = GetNormalizedValue(std::fabs(value));
    SetOTOL();
    if (m_angleProperty) {
        (upper ? m_dmsUpperTolerance : m_dmsLowerTolerance) = ToDMS(tolerance);
        SetDMSOTOL();
    }
    if (!m_useBonus)
        return;
    // The upper tolerance enters only m_lmc and the lower one only m_mmc, so the other limit can
    // stay as it is.
    if (upper)
        SetLMC();
    else
        SetMMC();
}

void CGENominalSize::SetUpperToleranceOnly(double value) { SetToleranceOnly(value, true); }

void CGENominalSize::SetLowerToleranceOnly(double value) { SetToleranceOnly(value, false); }

// Handles the named side first and, if both is set, gives the opposite side the same value. Each
// side is stored completely before its change call.
void CGENominalSize::SetTolerances(double value, bool upper, int both)
{
    for (const bool side : {upper, !upper}) {
        SetToleranceOnly(value, side);
        if (side)
            ChangedUpperTolerance();
        else
            ChangedLowerTolerance();
        if (!both)
            break;
    }
}

void CGENominalSize::SetUpperTolerance(double value, int both) { SetTolerances(value, true, both); }

void CGENominalSize::SetLowerTolerance(double value, int both) { SetTolerances(value, false, both); }

// Expects a non-negative angle: the value is stored with its sign, and IsValid subtracts or adds
// it directly.
void CGENominalSize::SetDMSTolerance(CLQDMS value, bool upper)
{
    (upper ? m_dmsUpperTolerance : m_dmsLowerTolerance) = value;
    (upper ? m_upperTolerance : m_lowerTolerance) = GetNormalizedValue(ToDegrees(value));
    SetOTOL();
    // Last, so the whole-second amount is kept: SetOTOL would take it back from the rounded decimal.
    SetDMSOTOL();
}

// Sets the flags once, then applies the angle to the named side and, on request, to the other.
void CGENominalSize::SetDMSTolerances(CLQDMS value, bool upper, int both)
{
    if (!m_angleProperty)
        return;
    m_setNominal = 1;
    m_useDecision = 1;
    SetDMSTolerance(value, upper);
    if (both)
        SetDMSTolerance(value, !upper);
}

void CGENominalSize::SetDMSUpperTolerance(CLQDMS value, int both) { SetDMSTolerances(value, true, both); }

void CGENominalSize::SetDMSLowerTolerance(CLQDMS value, int both) { SetDMSTolerances(value, false, both); }

// Moving the limit changes the measure's distance from it, so the bonus follows at once. With
// nominal 10, lower tolerance 0.1 and measure 10.02, the limit is 9.9 and the bonus 0.12.
void CGENominalSize::SetMMC()
{
    m_mmc = m_nominal - m_lowerTolerance;
    SetMMCBonus();
}

// Mirrors SetMMC with the distance counted the other way. With nominal 10, upper tolerance 0.2 and
// measure 10.02, the limit is 10.2 and the bonus 0.18.
void CGENominalSize::SetLMC()
{
    m_lmc = m_upperTolerance + m_nominal;
    SetLMCBonus();
}

void CGENominalSize::SetMMCBonus()
{
    m_mmcBonus = m_measure - m_mmc;
    ChangedMMCBonus();
}

void CGENominalSize::SetLMCBonus()
{
    m_lmcBonus = m_lmc - m_measure;
    ChangedLMCBonus();
}

// The stored deviation comes from the unconverted measure. When the angle mode converts values for
// decimal output, the difference is therefore taken afresh from the converted measure; the nominal
// is used as stored.
double CGENominalSize::GetDeviation() const
{
    if (!m_angleProperty || m_angleProperty->GetAngleOutput() != GEANGLE_OUTPUT_DECIMAL ||
        !geangle::ModeConverts(*m_angleProperty))
        return m_deviation;
    return GetNormalizedValue(geangle::Convert(*m_angleProperty, m_measure) - m_nominal);
}

// The angle counterpart of GetDeviation, which recomputes only for DMS output. Nothing is written
// back, so m_dmsDeviation keeps the unconverted difference.
CLQDMS CGENominalSize::GetDMSDeviation() const
{
    if (!m_angleProperty || m_angleProperty->GetAngleOutput() != GEANGLE_OUTPUT_DMS ||
        !geangle::ModeConverts(*m_angleProperty))
        return m_dmsDeviation;
    return geangle::Convert(*m_angleProperty, m_dmsMeasure) - m_dmsNominal;
}

// Both ends are inclusive. With nominal 10, lower tolerance 0.1 and upper tolerance 0.2 at three
// decimals, values from 9.9 to 10.2 are within, and 10.201 is out.
int CGENominalSize::IsValid(double measured, double nominal) const
{
    // The limits are rounded like every value here, so a measured value on the shown limit is within.
    const double low = GetNormalizedValue(nominal - std::fabs(m_lowerTolerance));
    const double high = GetNormalizedValue(nominal + std::fabs(m_upperTolerance));
    return low <= measured && measured <= high ? GERV_WITHIN : GERV_OUT;
}

// Compares angles directly, with both limits included, so no decimal rounding takes part.
int CGENominalSize::IsValid(CLQDMS measured, CLQDMS nominal) const
{
    return nominal - m_dmsLowerTolerance <= measured && measured <= nominal + m_dmsUpperTolerance
               ? GERV_WITHIN
               : GERV_OUT;
}

// Size fields are taken only from another size nominal; a source of a different kind changes just
// the base part.
CGENominal& CGENominalSize::operator=(const CGENominal& other)
{
    if (this == &other)
        return *this;
    CGENominal::operator=(other);
    if (const auto* size = dynamic_cast<const CGENominalSize*>(&other)) {
        m_deviation = size->m_deviation;
        m_upperTolerance = size->m_upperTolerance;
        m_lowerTolerance = size->m_lowerTolerance;
        m_otol = size->m_otol;
        m_dmsDeviation = ToDMS(m_deviation);
        m_dmsUpperTolerance = ToDMS(m_upperTolerance);
        m_dmsLowerTolerance = ToDMS(m_lowerTolerance);
        m_dmsOTOL = ToDMS(m_otol);
        m_useBonus = size->m_useBonus;
        m_mmc = size->m_mmc;
        m_lmc = size->m_lmc;
        m_mmcBonus = size->m_mmcBonus;
        m_lmcBonus = size->m_lmcBonus;
    }
    // Restores the type that the base assignment overwrote with the source's.
    m_nominalType = GENOMINAL_SIZE;
    return *this;
}

int CGENominalSize::operator==(const CGENominal& other) const
{
    if (!CGENominal::operator==(other))
        return 0;
    const auto* size = dynamic_cast<const CGENominalSize*>(&other);
    if (!size)
        return 0;
    // With DMS output the angles alone decide, and the bonus fields aren't compared.
    if (IsUseDMS())
        return m_dmsDeviation == size->m_dmsDeviation && m_dmsUpperTolerance == size->m_dmsUpperTolerance &&
               m_dmsLowerTolerance == size->m_dmsLowerTolerance && m_dmsOTOL == size->m_dmsOTOL;
    if (m_deviation != size->m_deviation || m_upperTolerance != size->m_upperTolerance ||
        m_lowerTolerance != size->m_lowerTolerance || m_otol != size->m_otol ||
        m_useBonus != size->m_useBonus)
        return 0;
    // While bonus use is off, the limits and bonuses may hold old values, so differences in them
    // don't count.
    return !m_useBonus || (m_mmc == size->m_mmc && m_lmc == size->m_lmc && m_mmcBonus == size->m_mmcBonus &&
                           m_lmcBonus == size->m_lmcBonus);
}

// Fails when the child element is missing, but the base fields have already been replaced by then.
// Nothing is recomputed after loading.
int CGENominalSize::Read(CLQArchiveElement* element)
{
    if (!CGENominal::Read(element))
        return 0;
    CLQArchiveElement* child = element->GetChild("Nominal Size");
    if (!child)
        return 0;
    ReadArchiveAttribute(child, "Deviation", m_deviation);
    ReadArchiveAttribute(child, "Upper Tolerance", m_lowerTolerance);
    ReadArchiveAttribute(child, "Lower Tolerance", m_upperTolerance);
    ReadArchiveAttribute(child, "OTOL", m_otol);
    ReadArchiveAttribute(child, "DMS Deviation", m_dmsDeviation);
    ReadArchiveAttribute(child, "DMS Upper Tolerance", m_dmsUpperTolerance);
    ReadArchiveAttribute(child, "DMS Lower Tolerance", m_dmsLowerTolerance);
    ReadArchiveAttribute(child, "DMS OTOL", m_dmsOTOL);
    ReadArchiveAttribute(child, "Use Bonus", m_useBonus);
    ReadArchiveAttribute(child, "MMC", m_mmc);
    ReadArchiveAttribute(child, "LMC", m_lmc);
    ReadArchiveAttribute(child, "MMC Bonus", m_mmcBonus);
    ReadArchiveAttribute(child, "LMC Bonus", m_lmcBonus);
    return 1;
}

// The child's name has to stay the same as the one Read looks up, or loading will fail.
int CGENominalSize::Write(CLQArchiveElement* element)
{
    if (!CGENominal::Write(element))
        return 0;
    CLQArchiveElement* child = element->AddChild("Nominal Size");
    if (!child)
        return 0;
    WriteArchiveAttribute(child, "Deviation", m_deviation);
    WriteArchiveAttribute(child, "Upper Tolerance", m_lowerTolerance);
    WriteArchiveAttribute(child, "Lower Tolerance", m_upperTolerance);
    WriteArchiveAttribute(child, "OTOL", m_otol);
    WriteArchiveAttribute(child, "DMS Deviation", m_dmsDeviation);
    WriteArchiveAttribute(child, "DMS Upper Tolerance", m_dmsUpperTolerance);
    WriteArchiveAttribute(child, "DMS Lower Tolerance", m_dmsLowerTolerance);
    WriteArchiveAttribute(child, "DMS OTOL", m_dmsOTOL);
    WriteArchiveAttribute(child, "Use Bonus", m_useBonus);
    WriteArchiveAttribute(child, "MMC", m_mmc);
    WriteArchiveAttribute(child, "LMC", m_lmc);
    WriteArchiveAttribute(child, "MMC Bonus", m_mmcBonus);
    WriteArchiveAttribute(child, "LMC Bonus", m_lmcBonus);
    return 1;
}

// Takes the nominal and tolerances from the source but keeps this object's measure, so values that
// depend on the measure are recomputed here. A source that isn't a size nominal still counts as
// success, with only the base settings taken over.
int CGENominalSize::CopyProperty(const CGENominal* other)
{
    if (!CGENominal::CopyProperty(other))
        return 0;
    m_nominalType = GENOMINAL_SIZE;
    const auto* size = dynamic_cast<const CGENominalSize*>(other);
    if (!size)
        return 1;
    m_upperTolerance = size->m_upperTolerance;
    m_lowerTolerance = size->m_lowerTolerance;
    SetDeviation();
    if (size->m_angleProperty) {
        m_dmsDeviation = ToDMS(m_deviation);
        m_dmsUpperTolerance = ToDMS(m_upperTolerance);
        m_dmsLowerTolerance = ToDMS(m_lowerTolerance);
        m_dmsOTOL = ToDMS(m_otol);
    }
    m_useBonus = size->m_useBonus;
    // The limits and bonuses are rebuilt rather than copied, since the source's bonuses belong to
    // its own measure.
    if (m_useBonus) {
        SetMMC();
        SetLMC();
    }
    return 1;
}
