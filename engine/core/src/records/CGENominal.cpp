/*
 * Holds a measured value and its nominal as decimals and, once an angle property is attached, also
 * as degree-minute-second angles. The setters round to the configured number of decimals and
 * refresh the other form of the same value. Two flags, one for a nominal being set and one for a
 * decision being wanted, steer IsValid, which prepares the pair and hands it to a two-argument
 * overload that gives no verdict here. Copying, comparing and archiving work on these same fields,
 * and the TellChanged methods pass new values up to the result that owns the parent row.
 */
#include <gaugeengine/CGENominal.h>

#include "GEAngleConvert.h"

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>
#include <cmath>

CGENominal::CGENominal() = default;

// operator= can delete the current angle property, so the default constructor has to run first.
CGENominal::CGENominal(const CGENominal& other) : CGENominal() { *this = other; }

CGENominal::~CGENominal() { delete m_angleProperty; }

void CGENominal::Initialize()
{
    m_nominalType = GENOMINAL_NONE;
    m_setNominal = 0;
    m_useDecision = 0;
    m_measure = 0.0;
    m_nominal = 0.0;
    m_dmsMeasure = CLQDMS();
    m_dmsNominal = CLQDMS();
}

// The angle property is owned and the parent row is not, so only the first is deleted. Clearing
// its pointer keeps the destructor from deleting it a second time.
void CGENominal::RemoveAll()
{
    delete m_angleProperty;
    m_angleProperty = nullptr;
    m_parent = nullptr;
}

// Rounds half away from zero. With two decimals, 1.236 is scaled to 1236, raised to 1241, cut from
// 124.1 to 124 and returned as 1.24; -1.236 has 5 subtracted instead and gives -1.24.
double CGENominal::GetNormalizedValue(double x)
{
    const int decimals = std::clamp(CGEConfig::ResultProperty.GetDecimalSize(), 0, 15);
    // The extra digit decides the tie; double (not a 32-bit integer) holds every magnitude.
    double y = x * std::pow(10.0, decimals + 1);
    y = x >= 0.0 ? y + 5.0 : y - 5.0;
    return std::trunc(y * 0.1) / std::pow(10.0, decimals);
}

double CGENominal::ToDegrees(const CLQDMS& angle)
{
    double degrees = 0.0;
    angle.GetAngle(degrees);
    return degrees;
}

void CGENominal::SetMeasure(double value)
{
    m_measure = GetNormalizedValue(value);
    if (m_angleProperty)
        m_dmsMeasure = ToDMS(m_measure);
}

// Turns the decision on as well as storing the nominal; SetNominalOnly leaves m_useDecision as it
// was.
void CGENominal::SetNominal(double value)
{
    m_useDecision = 1;
    SetNominalOnly(value);
}

void CGENominal::SetNominalOnly(double value)
{
    m_setNominal = 1;
    m_nominal = GetNormalizedValue(value);
    if (m_angleProperty)
        m_dmsNominal = ToDMS(m_nominal);
}

// Ignored without an angle property. The angle is kept exactly as given and the decimal is derived
// from it, the reverse of SetMeasure.
void CGENominal::SetDMSMeasure(CLQDMS value)
{
    if (!m_angleProperty)
        return;
    m_dmsMeasure = value;
    m_measure = GetNormalizedValue(ToDegrees(value));
}

void CGENominal::SetDMSNominal(CLQDMS value)
{
    if (!m_angleProperty)
        return;
    m_setNominal = 1;
    m_useDecision = 1;
    m_dmsNominal = value;
    m_nominal = GetNormalizedValue(ToDegrees(value));
}

int CGENominal::IsValid(CLQDMS, CLQDMS) const { return GERV_NONE; }

int CGENominal::IsValid(double, double) const { return GERV_NONE; }

// Gives GERV_NONE until a decision is wanted. Without a set nominal, the measured value takes its
// place.
int CGENominal::IsValid() const
{
    if (!m_useDecision)
        return GERV_NONE;
    if (!m_angleProperty)
        return IsValid(m_measure, m_setNominal ? m_nominal : m_measure);
    if (m_angleProperty->GetAngleOutput() == GEANGLE_OUTPUT_DECIMAL) {
        double m = geangle::TurnDirection(*m_angleProperty, m_measure);
        const double n = m_setNominal ? m_nominal : m;
        m = geangle::ConvertMode(*m_angleProperty, m);
        return IsValid(m, n);
    }
    CLQDMS m = geangle::TurnDirection(*m_angleProperty, m_dmsMeasure);
    const CLQDMS n = m_setNominal ? m_dmsNominal : m;
    m = geangle::ConvertMode(*m_angleProperty, m);
    return IsValid(m, n);
}

// The angles are rebuilt from the copied decimals, and the angle property is cloned. m_parent is
// not copied, so the target stays attached to its own row.
CGENominal& CGENominal::operator=(const CGENominal& other)
{
    if (this == &other)
        return *this;
    m_nominalType = other.m_nominalType;
    m_setNominal = other.m_setNominal;
    m_useDecision = other.m_useDecision;
    m_measure = other.m_measure;
    m_nominal = other.m_nominal;
    m_dmsMeasure = ToDMS(m_measure);
    m_dmsNominal = ToDMS(m_nominal);
    SetAngleProperty(other.m_angleProperty);
    return *this;
}

// The left operand's output setting decides whether angles or decimals are compared. The angle
// property and the parent row play no part in equality.
int CGENominal::operator==(const CGENominal& other) const
{
    if (m_nominalType != other.m_nominalType || m_setNominal != other.m_setNominal ||
        m_useDecision != other.m_useDecision)
        return 0;
    if (IsUseDMS())
        return m_dmsMeasure == other.m_dmsMeasure && m_dmsNominal == other.m_dmsNominal;
    return m_measure == other.m_measure && m_nominal == other.m_nominal;
}

// Loads straight into the fields, bypassing the setters, so nothing is rounded or recomputed and
// the angles are stored even before an angle property exists.
int CGENominal::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    int type = m_nominalType;
    if (ReadArchiveAttribute(element, "Nominal Type", type))
        m_nominalType = static_cast<GENominalType>(type);
    ReadArchiveAttribute(element, "Set Nominal", m_setNominal);
    ReadArchiveAttribute(element, "Use Decision", m_useDecision);
    ReadArchiveAttribute(element, "Measure", m_measure);
    ReadArchiveAttribute(element, "Nominal", m_nominal);
    ReadArchiveAttribute(element, "DMS Measure", m_dmsMeasure);
    ReadArchiveAttribute(element, "DMS Nominal", m_dmsNominal);
    // A local object is enough because SetAngleProperty clones it. If the child can't be read, the
    // present property stays.
    CGEAngleProperty property;
    if (ReadArchiveChild(element, "Angle Property", property))
        SetAngleProperty(&property);
    return 1;
}

int CGENominal::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Nominal Type", static_cast<int>(m_nominalType));
    WriteArchiveAttribute(element, "Set Nominal", m_setNominal);
    WriteArchiveAttribute(element, "Use Decision", m_useDecision);
    WriteArchiveAttribute(element, "Measure", m_measure);
    WriteArchiveAttribute(element, "Nominal", m_nominal);
    WriteArchiveAttribute(element, "DMS Measure", m_dmsMeasure);
    WriteArchiveAttribute(element, "DMS Nominal", m_dmsNominal);
    if (m_angleProperty)
        WriteArchiveChild(element, "Angle Property", *m_angleProperty);
    return 1;
}

// Takes over the nominal and its settings but not the measured value. A source without an angle
// property leaves the present one in place.
int CGENominal::CopyProperty(const CGENominal* other)
{
    if (!other)
        return 0;
    m_nominalType = other->m_nominalType;
    m_setNominal = other->m_setNominal;
    m_useDecision = other->m_useDecision;
    m_nominal = other->m_nominal;
    if (other->m_angleProperty) {
        SetAngleProperty(other->m_angleProperty);
        m_dmsNominal = other->m_dmsNominal;
    }
    return 1;
}

// Stores a clone, so the caller keeps ownership of its argument. The identity check matters:
// passing the object's own property would otherwise delete it before it could be cloned.
void CGENominal::SetAngleProperty(const CGEAngleProperty* property)
{
    if (property == m_angleProperty)
        return;
    delete m_angleProperty;
    m_angleProperty = property ? property->GetClone() : nullptr;
}

int CGENominal::IsUseDMS() const
{
    return m_angleProperty && m_angleProperty->GetAngleOutput() == GEANGLE_OUTPUT_DMS;
}

int CGENominal::IsUseDEG() const
{
    return m_angleProperty && m_angleProperty->GetAngleOutput() == GEANGLE_OUTPUT_DECIMAL;
}

void CGENominal::SetUseDMS(int on)
{
    if (m_angleProperty)
        m_angleProperty->SetAngleOutput(on ? GEANGLE_OUTPUT_DMS : GEANGLE_OUTPUT_DECIMAL);
}

namespace {

// Accepts a null row, so the TellChanged methods read the row's ID only after both the row and its
// result are known to exist; otherwise they do nothing.
CGEResultBase* ownerOf(const CGEResultElement* row) { return row ? row->GetParentResult() : nullptr; }

} // namespace

void CGENominal::TellChangedNominal(double value) const
{
    if (CGEResultBase* result = ownerOf(m_parent))
        result->ChangedNominal(value, m_parent->GetResultID());
}

void CGENominal::TellChangedUpperTolerance(double value) const
{
    if (CGEResultBase* result = ownerOf(m_parent))
        result->ChangedUpperTolerance(value, m_parent->GetResultID());
}

void CGENominal::TellChangedLowerTolerance(double value) const
{
    if (CGEResultBase* result = ownerOf(m_parent))
        result->ChangedLowerTolerance(value, m_parent->GetResultID());
}

void CGENominal::TellChangedMMCBonus(double value) const
{
    if (CGEResultBase* result = ownerOf(m_parent))
        result->ChangedMMCBonus(value, m_parent->GetResultID());
}

void CGENominal::TellChangedLMCBonus(double value) const
{
    if (CGEResultBase* result = ownerOf(m_parent))
        result->ChangedLMCBonus(value, m_parent->GetResultID());
}
