/*
 * Keeps a nominal that acts as a single tolerance limit, which a bonus can widen under the MMC or
 * LMC material condition. A change to the measure, nominal, bonus or condition ends in
 * SetDeviation, which picks the limit in force, subtracts the measure and then calls SetOTOL. The
 * verdict depends on the m_otol value held at that moment, so code that changes an input directly
 * must run that chain afterwards.
 */
#include <gaugeengine/CGENominalGeometry.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

CGENominalGeometry::CGENominalGeometry(GEMaterialCondition condition) : m_condition(condition)
{
    m_nominalType = GENOMINAL_GEOMETRY;
}

CGENominalGeometry::CGENominalGeometry(const CGENominalGeometry& other) : CGENominalGeometry()
{
    *this = other;
}

void CGENominalGeometry::Initialize()
{
    // The base call resets the type to GENOMINAL_NONE, so the geometry type has to be set after
    // it.
    CGENominal::Initialize();
    m_nominalType = GENOMINAL_GEOMETRY;
    m_condition = GEMC_NOT_SET;
    m_deviation = m_effectMMCBonus = m_effectLMCBonus = 0.0;
    m_effectMMCTolerance = m_effectLMCTolerance = m_otol = 0.0;
}

void CGENominalGeometry::SetMeasure(double value)
{
    CGENominal::SetMeasure(value);
    SetDeviation();
}

void CGENominalGeometry::SetNominal(double value)
{
    CGENominal::SetNominal(value);
    TellChangedNominal(m_nominal);
}

// Both effective tolerances contain the nominal, so both are redone. Each call also refreshes the
// deviation; under LMC the first still uses the old LMC tolerance, and the second settles it.
void CGENominalGeometry::SetNominalOnly(double value)
{
    CGENominal::SetNominalOnly(value);
    SetEffectMMCTolerance();
    SetEffectLMCTolerance();
}

// The bonus is stored unrounded; only its sum with the nominal is rounded.
void CGENominalGeometry::SetEffectMMCBonus(double bonus)
{
    m_effectMMCBonus = bonus;
    SetEffectMMCTolerance();
}

void CGENominalGeometry::SetEffectLMCBonus(double bonus)
{
    m_effectLMCBonus = bonus;
    SetEffectLMCTolerance();
}

void CGENominalGeometry::SetEffectMMCTolerance()
{
    m_effectMMCTolerance = GetNormalizedValue(m_effectMMCBonus + m_nominal);
    SetDeviation();
}

void CGENominalGeometry::SetEffectLMCTolerance()
{
    m_effectLMCTolerance = GetNormalizedValue(m_effectLMCBonus + m_nominal);
    SetDeviation();
}

void CGENominalGeometry::SetMaterialCondition(GEMaterialCondition condition)
{
    if (condition == m_condition)
        return;
    m_condition = condition;
    SetDeviation();
}

// The result is the tolerance still left, negative once the measure exceeds it. With nominal 0.1,
// MMC bonus 0.05 and measure 0.12 at three decimals, MMC gives 0.15 - 0.12 = 0.03, while a
// condition other than MMC or LMC ignores the bonus and gives -0.02.
void CGENominalGeometry::SetDeviation()
{
    double tolerance = m_nominal;
    if (m_condition == GEMC_MMC)
        tolerance = m_effectMMCTolerance;
    else if (m_condition == GEMC_LMC)
        tolerance = m_effectLMCTolerance;
    m_deviation = GetNormalizedValue(tolerance - m_measure);
    SetOTOL();
}

// Both arguments are ignored, and an m_otol of exactly zero counts as within.
int CGENominalGeometry::IsValid(double, double) const { return m_otol <= 0.0 ? GERV_WITHIN : GERV_OUT; }

// A source of another kind supplies just the base fields, and the geometry fields here keep their
// values.
CGENominal& CGENominalGeometry::operator=(const CGENominal& other)
{
    if (this == &other)
        return *this;
    CGENominal::operator=(other);
    if (const auto* geometry = dynamic_cast<const CGENominalGeometry*>(&other)) {
        m_deviation = geometry->m_deviation;
        m_effectMMCBonus = geometry->m_effectMMCBonus;
        m_effectLMCBonus = geometry->m_effectLMCBonus;
        m_effectMMCTolerance = geometry->m_effectMMCTolerance;
        m_effectLMCTolerance = geometry->m_effectLMCTolerance;
        m_otol = geometry->m_otol;
        m_condition = geometry->m_condition;
    }
    // The base assignment copied the source's type, which may differ, so this object's own type is
    // put back.
    m_nominalType = GENOMINAL_GEOMETRY;
    return *this;
}

// An object that isn't a geometry nominal never compares equal, even when all base fields match.
int CGENominalGeometry::operator==(const CGENominal& other) const
{
    if (!CGENominal::operator==(other))
        return 0;
    const auto* g = dynamic_cast<const CGENominalGeometry*>(&other);
    return g && m_deviation == g->m_deviation && m_effectMMCBonus == g->m_effectMMCBonus &&
           m_effectLMCBonus == g->m_effectLMCBonus && m_effectMMCTolerance == g->m_effectMMCTolerance &&
           m_effectLMCTolerance == g->m_effectLMCTolerance && m_otol == g->m_otol &&
           m_condition == g->m_condition;
}

// Returns 0 when the child element is absent, though the base fields have been loaded by then.
// Stored results are taken as they are, without running SetDeviation.
int CGENominalGeometry::Read(CLQArchiveElement* element)
{
    if (!CGENominal::Read(element))
        return 0;
    CLQArchiveElement* child = element->GetChild("Nominal Geometry");
    if (!child)
        return 0;
    ReadArchiveAttribute(child, "Deviation", m_deviation);
    ReadArchiveAttribute(child, "Effective MMC Bonus", m_effectMMCBonus);
    ReadArchiveAttribute(child, "Effective LMC Bonus", m_effectLMCBonus);
    ReadArchiveAttribute(child, "Effective MMC Tolerance", m_effectMMCTolerance);
    ReadArchiveAttribute(child, "Effective LMC Tolerance", m_effectLMCTolerance);
    ReadArchiveAttribute(child, "OTOL", m_otol);
    int condition = m_condition;
    if (ReadArchiveAttribute(child, "Material Condition", condition))
        m_condition = static_cast<GEMaterialCondition>(condition);
    return 1;
}

int CGENominalGeometry::Write(CLQArchiveElement* element)
{
    if (!CGENominal::Write(element))
        return 0;
    CLQArchiveElement* child = element->AddChild("Nominal Geometry");
    if (!child)
        return 0;
    WriteArchiveAttribute(child, "Deviation", m_deviation);
    WriteArchiveAttribute(child, "Effective MMC Bonus", m_effectMMCBonus);
    WriteArchiveAttribute(child, "Effective LMC Bonus", m_effectLMCBonus);
    WriteArchiveAttribute(child, "Effective MMC Tolerance", m_effectMMCTolerance);
    WriteArchiveAttribute(child, "Effective LMC Tolerance", m_effectLMCTolerance);
    WriteArchiveAttribute(child, "OTOL", m_otol);
    WriteArchiveAttribute(child, "Material Condition", static_cast<int>(m_condition));
    return 1;
}

// Copies the condition and bonuses but keeps this object's measure, so the results are worked out
// anew instead of being copied.
int CGENominalGeometry::CopyProperty(const CGENominal* other)
{
    if (!CGENominal::CopyProperty(other))
        return 0;
    m_nominalType = GENOMINAL_GEOMETRY;
    if (const auto* g = dynamic_cast<const CGENominalGeometry*>(other)) {
        m_condition = g->m_condition;
        m_effectMMCBonus = g->m_effectMMCBonus;
        m_effectLMCBonus = g->m_effectLMCBonus;
        // Needs the nominal that the base call has just copied. Computing both tolerances here,
        // not through their setters, leaves a single SetDeviation at the end.
        m_effectMMCTolerance = GetNormalizedValue(m_effectMMCBonus + m_nominal);
        m_effectLMCTolerance = GetNormalizedValue(m_effectLMCBonus + m_nominal);
        SetDeviation();
    }
    return 1;
}
