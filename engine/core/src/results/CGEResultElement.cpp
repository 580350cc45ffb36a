/*
 * One row of a result: it owns a nominal, which supplies the measure, the tolerances and the
 * verdict, and adds IDs and display flags. Change notices go up to the parent result together with
 * this row's ID. The string methods turn the nominal's values into text in DMS or decimal form.
 * The nominal is of the size or the geometry kind; code meant for one kind finds it by
 * dynamic_cast and gives an empty or neutral answer for the other.
 */
#include <gaugeengine/CGEResultElement.h>

#include "records/GEAngleConvert.h"

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

#include <cmath>

namespace {

// The format comes from the shared configuration and must take exactly one double, since Format
// cannot check it against the argument.
CString printNumber(double value)
{
    CString text;
    text.Format(CGEConfig::ResultProperty.GetDecimalFormat().GetString(), value);
    return text;
}

// The OTOL bar's length for a ratio of the used tolerance: strict thresholds, so exactly 0.5 is short.
int barLength(double ratio)
{
    if (ratio > 0.75)
        return 4;
    if (ratio > 0.5)
        return 3;
    if (ratio > 0.25)
        return 2;
    return 1;
}

// Bars grow away from the zero mark: length 3 gives "|+++" here and "---|" below.
CString plusBar(int length) { return CString("|") + CString(std::string(length, '+').c_str()); }
CString minusBar(int length) { return CString(std::string(length, '-').c_str()) + CString("|"); }

double degreesOf(const CLQDMS& angle)
{
    double degrees = 0.0;
    angle.GetAngle(degrees);
    return degrees;
}

} // namespace

CGEResultElement::CGEResultElement(CGEResultBase* parent, GEMaterialCondition condition)
{
    // Sets the nominal pointer to null first, because CreateNominal starts by deleting whatever it
    // points to.
    Initialize();
    m_parent = parent;
    CreateNominal(condition);
}

CGEResultElement::CGEResultElement(const CGEResultElement& other)
{
    // Needed before the assignment, which deletes the present nominal and would otherwise work on
    // an unset pointer.
    Initialize();
    *this = other;
}

CGEResultElement::~CGEResultElement() { DeleteNominal(); }

void CGEResultElement::Initialize()
{
    m_nominal = nullptr;
    m_parent = nullptr;
    m_support = 1;
    m_showResult = 1;
    m_showDiagram = 0;
}

void CGEResultElement::RemoveAll()
{
    DeleteNominal();
    m_parent = nullptr;
}

// GEMC_NOT_SET makes a size nominal. Any other condition, GEMC_NONE included, makes a geometry
// nominal.
void CGEResultElement::CreateNominal(GEMaterialCondition condition)
{
    DeleteNominal();
    if (condition == GEMC_NOT_SET)
        m_nominal = new CGENominalSize;
    else
        m_nominal = new CGENominalGeometry(condition);
    m_nominal->SetParentElement(this);
}

void CGEResultElement::DeleteNominal()
{
    delete m_nominal;
    m_nominal = nullptr;
}

// Stores a clone, so the caller keeps its own object; Read passes locals for this reason. The
// clone is made before the old nominal goes, so the element keeps what it had if cloning throws.
void CGEResultElement::SetNominal(const CGENominal* nominal)
{
    if (nominal == m_nominal)
        return;
    CGENominal* clone = nominal ? nominal->GetClone() : nullptr;
    DeleteNominal();
    m_nominal = clone;
    if (m_nominal)
        m_nominal->SetParentElement(this);
}

GENominalType CGEResultElement::GetNominalType() const
{
    return m_nominal ? m_nominal->GetNominalType() : GENOMINAL_NONE;
}

CGEResultElement& CGEResultElement::operator=(const CGEResultElement& other)
{
    if (this == &other)
        return *this;
    // Clears the parent as well, and nothing below restores it: a copy belongs to no result until
    // SetParentResult is called.
    RemoveAll();
    m_resultId = other.m_resultId;
    m_dimId = other.m_dimId;
    SetNominal(other.m_nominal);
    m_support = other.m_support;
    m_showResult = other.m_showResult;
    m_showDiagram = other.m_showDiagram;
    return *this;
}

// Compares the nominals alone; IDs and flags do not count. Two elements without a nominal are
// equal, but one with and one without are not.
int CGEResultElement::operator==(const CGEResultElement& other) const
{
    if (!m_nominal || !other.m_nominal)
        return !m_nominal && !other.m_nominal;
    return *m_nominal == *other.m_nominal;
}

// The caller owns the clone, which has no parent result yet.
CGEResultElement* CGEResultElement::GetClone() const
{
    auto* clone = new CGEResultElement;
    *clone = *this;
    return clone;
}

// The nominal goes first: if it refuses the copy, the IDs and flags here stay untouched. The
// parent is kept either way.
int CGEResultElement::CopyProperty(const CGEResultElement* other)
{
    if (!other || !m_nominal || !m_nominal->CopyProperty(other->m_nominal))
        return 0;
    m_resultId = other->m_resultId;
    m_dimId = other->m_dimId;
    m_support = other->m_support;
    m_showResult = other->m_showResult;
    m_showDiagram = other->m_showDiagram;
    return 1;
}

int CGEResultElement::Read(CLQArchiveElement* element)
{
    RemoveAll();
    if (!element)
        return 0;
    ReadArchiveAttribute(element, "ID", m_resultId);
    ReadArchiveAttribute(element, "DIM ID", m_dimId);
    if (CLQArchiveElement* child = element->GetChild("Nominal")) {
        // The class to create depends on the stored type, so a plain CGENominal reads the node for
        // its type, and then the matching class reads the same node in full.
        CGENominal probe;
        probe.Read(child);
        if (probe.GetNominalType() == GENOMINAL_SIZE) {
            CGENominalSize nominal;
            nominal.Read(child);
            SetNominal(&nominal);
        } else if (probe.GetNominalType() == GENOMINAL_GEOMETRY) {
            CGENominalGeometry nominal;
            nominal.Read(child);
            SetNominal(&nominal);
        } else {
            // An unknown type ends the read here: the IDs have been read, but there is no nominal
            // and the three flags below are not read.
            return 0;
        }
    }
    ReadArchiveAttribute(element, "Support", m_support);
    ReadArchiveAttribute(element, "Show Result", m_showResult);
    ReadArchiveAttribute(element, "Show Diagram", m_showDiagram);
    return 1;
}

int CGEResultElement::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "ID", m_resultId);
    WriteArchiveAttribute(element, "DIM ID", m_dimId);
    // A missing nominal just leaves out the child, which Read accepts.
    if (m_nominal)
        WriteArchiveChild(element, "Nominal", *m_nominal);
    WriteArchiveAttribute(element, "Support", m_support);
    WriteArchiveAttribute(element, "Show Result", m_showResult);
    WriteArchiveAttribute(element, "Show Diagram", m_showDiagram);
    return 1;
}

// Only a size nominal takes the bonus switch; with a geometry nominal or none the cast gives null
// and nothing happens.
void CGEResultElement::SetUseBonus(int on)
{
    if (auto* size = dynamic_cast<CGENominalSize*>(m_nominal))
        size->SetUseBonus(on);
}

int CGEResultElement::IsUseBonus() const
{
    const auto* size = dynamic_cast<const CGENominalSize*>(m_nominal);
    return size ? size->IsUseBonus() : 0;
}

// Changes the condition of an existing geometry nominal; it does not turn a size nominal into one.
// CreateNominal does that.
void CGEResultElement::SetMaterialCondition(GEMaterialCondition condition)
{
    if (auto* geometry = dynamic_cast<CGENominalGeometry*>(m_nominal))
        geometry->SetMaterialCondition(condition);
}

GEMaterialCondition CGEResultElement::GetMaterialCondition() const
{
    const auto* geometry = dynamic_cast<const CGENominalGeometry*>(m_nominal);
    // GEMC_NOT_SET for a size nominal matches CreateNominal, where the same value asks for that
    // kind.
    return geometry ? geometry->GetMaterialCondition() : GEMC_NOT_SET;
}

// A row that is switched off has no verdict, even if its nominal would give one.
int CGEResultElement::IsValid() const { return m_support && m_nominal ? m_nominal->IsValid() : GERV_NONE; }

// Adds the ID so that the result can tell which row changed. Without a parent the notice ends
// here, as in the four methods below.
void CGEResultElement::ChangedNominal(double value)
{
    if (m_parent)
        m_parent->ChangedNominal(value, m_resultId);
}

void CGEResultElement::ChangedUpperTolerance(double value)
{
    if (m_parent)
        m_parent->ChangedUpperTolerance(value, m_resultId);
}

void CGEResultElement::ChangedLowerTolerance(double value)
{
    if (m_parent)
        m_parent->ChangedLowerTolerance(value, m_resultId);
}

void CGEResultElement::ChangedMMCBonus(double value)
{
    if (m_parent)
        m_parent->ChangedMMCBonus(value, m_resultId);
}

void CGEResultElement::ChangedLMCBonus(double value)
{
    if (m_parent)
        m_parent->ChangedLMCBonus(value, m_resultId);
}

// Names are looked up by ID in the string manager and not kept in the element, so rows with the
// same ID share a name.
CString CGEResultElement::GetName() const { return GetGEResultStringManager().GetResultName(m_resultId); }

void CGEResultElement::SetName(const CString& name)
{
    GetGEResultStringManager().RenameResult(m_resultId, name);
}

CString CGEResultElement::GetStringAngle(double value) const
{
    if (!m_nominal)
        return CString();
    // Converts the local copy for display; the stored measure does not change. Without an angle
    // property the value prints as it is.
    if (const CGEAngleProperty* property = m_nominal->GetAngleProperty())
        value = geangle::Convert(*property, value);
    return printNumber(value);
}

CString CGEResultElement::GetStringAngle(const CLQDMS& value) const
{
    if (!m_nominal)
        return CString();
    CLQDMS angle = value;
    if (const CGEAngleProperty* property = m_nominal->GetAngleProperty())
        angle = geangle::Convert(*property, angle);
    return angle.GetDMS(0);
}

CString CGEResultElement::GetStringMeasure() const
{
    if (!m_nominal)
        return CString();
    // DMS is asked first, so it wins if both flags are set. The measure goes through the angle
    // conversion, while the nominal, tolerance and deviation strings below print their values
    // unconverted.
    if (m_nominal->IsUseDMS())
        return GetStringAngle(m_nominal->GetDMSMeasure());
    if (m_nominal->IsUseDEG())
        return GetStringAngle(m_nominal->GetMeasure());
    return printNumber(m_nominal->GetMeasure());
}

CString CGEResultElement::GetStringNominal() const
{
    if (!m_nominal)
        return CString();
    if (m_nominal->IsUseDMS())
        return m_nominal->GetDMSNominal().GetDMS(0);
    return printNumber(m_nominal->GetNominal());
}

CString CGEResultElement::GetStringUpperTolerance() const
{
    // Only a size nominal has this tolerance, so a geometry nominal gives an empty string.
    const auto* size = dynamic_cast<const CGENominalSize*>(m_nominal);
    if (!size)
        return CString();
    return size->IsUseDMS() ? size->GetDMSUpperTolerance().GetDMS(0) : printNumber(size->GetUpperTolerance());
}

CString CGEResultElement::GetStringLowerTolerance() const
{
    const auto* size = dynamic_cast<const CGENominalSize*>(m_nominal);
    if (!size)
        return CString();
    return size->IsUseDMS() ? size->GetDMSLowerTolerance().GetDMS(0) : printNumber(size->GetLowerTolerance());
}

CString CGEResultElement::GetStringDeviation() const
{
    if (const auto* size = dynamic_cast<const CGENominalSize*>(m_nominal))
        return size->IsUseDMS() ? size->GetDMSDeviation().GetDMS(0) : printNumber(size->GetDeviation());
    // A geometry deviation prints as a decimal number, without a DMS form.
    if (const auto* geometry = dynamic_cast<const CGENominalGeometry*>(m_nominal))
        return printNumber(geometry->GetDeviation());
    return CString();
}

CString CGEResultElement::GetStringEffectTolerance() const
{
    const auto* geometry = dynamic_cast<const CGENominalGeometry*>(m_nominal);
    if (!geometry)
        return CString();
    // GEMC_NONE shows as RFS with no figure; MMC and LMC show their effective tolerance behind the
    // label.
    switch (geometry->GetMaterialCondition()) {
    case GEMC_NONE:
        return "RFS";
    case GEMC_MMC:
        return CString("MMC ") + printNumber(geometry->GetEffectMMCTolerance());
    case GEMC_LMC:
        return CString("LMC ") + printNumber(geometry->GetEffectLMCTolerance());
    default:
        return CString();
    }
}

// Out of tolerance this gives the nominal's OTOL value as text; within, a bar for the share of the
// tolerance that is used up; without a verdict, an empty string.
CString CGEResultElement::GetStringOTOL() const
{
    if (!m_nominal || !m_support)
        return CString();
    const int decision = m_nominal->IsValid();
    if (decision == GERV_NONE)
        return CString();
    if (const auto* size = dynamic_cast<const CGENominalSize*>(m_nominal)) {
        const bool dms = size->IsUseDMS();
        if (decision == GERV_OUT)
            return dms ? size->GetDMSOTOL().GetDMS(0) : printNumber(size->GetOTOL());
        // DMS values are turned into degrees because the sign tests and the ratio need plain
        // numbers.
        const double d = dms ? degreesOf(size->GetDMSDeviation()) : size->GetDeviation();
        const double upper = dms ? degreesOf(size->GetDMSUpperTolerance()) : size->GetUpperTolerance();
        const double lower = dms ? degreesOf(size->GetDMSLowerTolerance()) : size->GetLowerTolerance();
        // A zero tolerance gives an infinite ratio, the longest bar; never a division fault.
        if (d < 0.0)
            return minusBar(barLength(std::fabs(d) / std::fabs(lower)));
        // The sign of the deviation picks the tolerance it is held against. A deviation of 0.03
        // with an upper tolerance of 0.05 has ratio 0.6 and gives "|+++"; -0.03 with a lower one
        // of -0.05 gives "---|".
        if (d > 0.0)
            return plusBar(barLength(std::fabs(d) / std::fabs(upper)));
        return "|";
    }
    if (const auto* geometry = dynamic_cast<const CGENominalGeometry*>(m_nominal)) {
        if (decision == GERV_OUT)
            return printNumber(geometry->GetOTOL());
        const double zone = geometry->GetNominal();
        // Must come before the division, which would give infinity or NaN for a zero zone.
        if (zone == 0.0)
            return "|";
        // The nominal is the width to be used up, so the ratio is measure over nominal: 0.02 of
        // 0.1 is 0.2 and gives "|+". Signs are dropped, so this kind never shows a minus bar.
        const double ratio = std::fabs(geometry->GetMeasure()) / std::fabs(zone);
        return ratio > 0.0 ? plusBar(barLength(ratio)) : CString("|");
    }
    return CString();
}
