/*
 * Holds the common part of the results: a type, an ID, a list of owned elements and a pointer to
 * the parent measure. Derived classes fill the list in their Initialize; elements report changes
 * back through the Changed methods, and some of these go on to the measure. Elements need a
 * pointer back to their result, so code that replaces the list must call SetElementParent
 * afterwards. Copying and reading leave the parent measure null, and the caller has to set it.
 */
#include <gaugeengine/CGEResultBase.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultAngle.h>
#include <gaugeengine/CGEResultArea.h>
#include <gaugeengine/CGEResultCMILArea.h>
#include <gaugeengine/CGEResultDiff.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultLength.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultPolar.h>
#include <gaugeengine/CGEResultProfile.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/CGEResultTolerance.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

// Named with its class because the derived part does not exist yet at this point; derived
// constructors run their own Initialize afterwards.
CGEResultBase::CGEResultBase() { CGEResultBase::Initialize(); }

CGEResultBase::CGEResultBase(const CGEResultBase& other) : CGEResultBase()
{
    CGEResultBase::operator=(other);
}

CGEResultBase::~CGEResultBase() { m_elements.DeleteAll(); }

void CGEResultBase::Initialize()
{
    m_resultType = GERT_BASE;
    m_resultId = CLQGUID();
    // Derived versions call this before adding their rows, so running Initialize again does not
    // pile up duplicates.
    m_elements.DeleteAll();
    m_parentMeasure = nullptr;
}

// Unlike Initialize, this keeps the type and the ID. Read relies on it to fall back on the present
// type.
void CGEResultBase::RemoveAll()
{
    m_elements.DeleteAll();
    m_parentMeasure = nullptr;
}

// The base ignores changes of nominal and tolerances; a result whose measure must hear of them,
// such as the area result, supplies its own versions.
void CGEResultBase::ChangedNominal(double, const CLQGUID&) {}

void CGEResultBase::ChangedUpperTolerance(double, const CLQGUID&) {}

void CGEResultBase::ChangedLowerTolerance(double, const CLQGUID&) {}

// Bonus changes are passed on whatever the ID, as long as there is a parent measure.
void CGEResultBase::ChangedMMCBonus(double value, const CLQGUID&)
{
    if (m_parentMeasure)
        m_parentMeasure->ChangedMMCBonus(value);
}

void CGEResultBase::ChangedLMCBonus(double value, const CLQGUID&)
{
    if (m_parentMeasure)
        m_parentMeasure->ChangedLMCBonus(value);
}

CGEResultBase& CGEResultBase::operator=(const CGEResultBase& other)
{
    if (this == &other)
        return *this;
    // This also clears the parent measure, which is not copied from the other result.
    RemoveAll();
    m_resultId = other.m_resultId;
    m_resultType = other.m_resultType;
    m_elements = other.m_elements;
    SetElementParent();
    return *this;
}

int CGEResultBase::Read(CLQArchiveElement* element)
{
    // Clears before the null check, so a read without an archive element returns 0 and leaves the
    // result with no rows.
    RemoveAll();
    if (!element)
        return 0;
    int type = m_resultType;
    if (ReadArchiveAttribute(element, "Type", type))
        m_resultType = static_cast<GEResultType>(type);
    ReadArchiveAttribute(element, "Result ID", m_resultId);
    ReadArchiveChild(element, "Result Element", m_elements);
    SetElementParent();
    return 1;
}

int CGEResultBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Type", static_cast<int>(m_resultType));
    WriteArchiveAttribute(element, "Result ID", m_resultId);
    WriteArchiveChild(element, "Result Element", m_elements);
    return 1;
}

// Copies into the existing elements pair by pair instead of replacing the list, so the counts must
// match. If one element refuses, the others and the ID are still copied, and the return value of 0
// tells of it.
int CGEResultBase::CopyProperty(const CGEResultBase* other)
{
    if (!other || other->GetResultElementCount() != GetResultElementCount())
        return 0;
    m_resultId = other->m_resultId;
    int copied = 1;
    for (int i = 0; i < GetResultElementCount(); ++i)
        if (m_elements[i] && !m_elements[i]->CopyProperty(other->m_elements[i]))
            copied = 0;
    return copied;
}

// The caller owns the new object. A value outside the enumerated types, which a cast from an
// archive number can give, yields null.
CGEResultBase* CGEResultBase::CreateResult(GEResultType type)
{
    switch (type) {
    case GERT_BASE:
        return new CGEResultBase;
    case GERT_POINT:
        return new CGEResultPoint;
    case GERT_POLAR:
        return new CGEResultPolar;
    case GERT_LENGTH:
        return new CGEResultLength;
    case GERT_AREA:
        return new CGEResultArea;
    case GERT_ANGLE:
        return new CGEResultAngle;
    case GERT_DIFF:
        return new CGEResultDiff;
    case GERT_TOLERANCE:
        return new CGEResultTolerance;
    case GERT_PROFILE:
        return new CGEResultProfile;
    case GERT_CMIL_AREA:
        return new CGEResultCMILArea;
    }
    return nullptr;
}

// A lone element shares the ID of its result. With several, such as the three of a difference,
// each row keeps its own ID.
void CGEResultBase::SetResultID(const CLQGUID& id)
{
    m_resultId = id;
    if (m_elements.GetSize() == 1 && m_elements[0])
        m_elements[0]->SetResultID(id);
}

CGEResultElement* CGEResultBase::GetResultElement(int index) const { return m_elements.GetAt(index); }

void CGEResultBase::SetElementParent()
{
    for (CGEResultElement* row : m_elements)
        if (row)
            row->SetParentResult(this);
}

// One element out of tolerance settles the result at once. Otherwise a single one within is
// enough: within and undecided give GERV_WITHIN, within and out give GERV_OUT, and no usable row
// gives GERV_NONE.
int CGEResultBase::IsValid() const
{
    int within = 0;
    for (CGEResultElement* row : m_elements) {
        if (!row || !row->IsSupport() || !row->GetNominal())
            continue;
        const int decision = row->IsValid();
        if (decision == GERV_OUT)
            return GERV_OUT;
        if (decision == GERV_WITHIN)
            within = 1;
    }
    return within ? GERV_WITHIN : GERV_NONE;
}

CString CGEResultBase::GetName() const { return GetGEResultStringManager().GetResultName(m_resultId); }

void CGEResultBase::SetName(const CString& name)
{
    GetGEResultStringManager().RenameResult(m_resultId, name);
}

// The list owns the new row, so the caller must not delete the returned pointer. The condition
// picks the kind of nominal the row gets.
CGEResultElement* CGEResultBase::AddElement(const CLQGUID& id, GEMaterialCondition condition, int support)
{
    auto* row = new CGEResultElement(this, condition);
    row->SetResultID(id);
    row->SetSupport(support);
    m_elements.Add(row);
    return row;
}

// Gives null for a bad index and for a row that is missing, switched off or without a nominal.
// GetMeasureOf then returns 0.0 and SetMeasureOf does nothing.
CGEResultElement* CGEResultBase::UsableElement(int index) const
{
    if (index < 0 || index >= m_elements.GetSize())
        return nullptr;
    CGEResultElement* row = m_elements[index];
    return row && row->IsSupport() && row->GetNominal() ? row : nullptr;
}

double CGEResultBase::GetMeasureOf(int index) const
{
    const CGEResultElement* row = UsableElement(index);
    return row ? row->GetNominal()->GetMeasure() : 0.0;
}

void CGEResultBase::SetMeasureOf(int index, double value)
{
    if (CGEResultElement* row = UsableElement(index))
        row->GetNominal()->SetMeasure(value);
}

void CGEResultBase::SetSupportOf(int index, int on)
{
    // Does not go through UsableElement: that refuses rows that are switched off, so they could
    // not be switched on again.
    if (index >= 0 && index < m_elements.GetSize() && m_elements[index])
        m_elements[index]->SetSupport(on);
}

int CGEResultBase::IsKind(const CLQGUID& id, int kind)
{
    return CGEHelper::IsResult(id, static_cast<GEResultString>(kind));
}
