/*
 * Records a construct step, and through the derived relation class a relation step: a cloned tool,
 * the ids of the reference objects, and clones of the measures the step produced. The two classes
 * share storage, copying and archiving; they differ in action id, title and the tool manager that
 * FindTool asks. The result measures travel with a record object that is cleared, copied, read and
 * written beside them.
 */
#include <gaugeengine/CGEActionConstruct.h>

#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramSupport.h"

#include <gaugeengine/GEResources.h>

namespace {
constexpr UINT kConstructTitle = 18840;
constexpr UINT kRelationTitle = 18841;
// Relation steps are read from this child too, because CGEActionRelation::Read goes through
// CGEActionConstruct::Read.
constexpr const char* kTool = "Construct Tool";
constexpr const char* kRefs = "Reference Object IDs";
constexpr const char* kResult = "Result";
} // namespace

CGEActionConstruct::CGEActionConstruct() : m_resultRecords(std::make_unique<geprogram::MeasureRecords>())
{
    SetActionID(CLQGUID(GEACTION_CONSTRUCT));
    SetActionTitle(GELoadString(kConstructTitle));
}

CGEActionConstruct::~CGEActionConstruct() { CGEActionConstruct::RemoveAll(); }

void CGEActionConstruct::RemoveAll()
{
    CLQAction::RemoveAll();
    geprogram::FreeTool(m_tool);
    m_refs.RemoveAll();
    geprogram::FreeMeasures(m_results);
    m_resultRecords->Clear();
}

CLQAction& CGEActionConstruct::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    if (auto* construct = dynamic_cast<CGEActionConstruct*>(&other)) {
        CopyTool(construct->m_tool);
        m_refs.Copy(construct->m_refs);
        // SetResultMeasures appends, so the old results have to go first or the copy would hold
        // both sets.
        geprogram::FreeMeasures(m_results);
        SetResultMeasures(construct->m_results);
        *m_resultRecords = *construct->m_resultRecords;
    }
    return *this;
}

// Picks the class for GetClone by the dynamic type of this object, so a relation cloned through
// the base code stays a relation.
CGEActionConstruct* CGEActionConstruct::NewOfClass() const
{
    if (dynamic_cast<const CGEActionRelation*>(this))
        return new CGEActionRelation;
    return new CGEActionConstruct;
}

CLQAction* CGEActionConstruct::GetClone()
{
    CGEActionConstruct* clone = NewOfClass();
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

// The clone is made before the held tool is freed, so passing the held tool itself works. When
// CloneTool gives null, the step ends up without a tool.
void CGEActionConstruct::CopyTool(const CGETool* tool)
{
    CGETool* clone = geprogram::CloneTool(tool);
    geprogram::FreeTool(m_tool);
    m_tool = clone;
}

CGETool* CGEActionConstruct::FindTool(const CLQGUID& id) const
{
    return GetGEConstructToolManager().FindTool(id);
}

void CGEActionConstruct::SetConstructID(const CLQGUID& id) { CopyTool(FindTool(id)); }

CLQGUID CGEActionConstruct::GetConstructID() const { return m_tool ? m_tool->GetToolID() : CLQGUID(); }

// Appends clones to the results already held; the caller's measures stay its own. A measure that
// yields no clone is skipped, so three measures with a failing second one add two entries, and the
// third lands one place earlier. Given the step's own array, the loop would chase an end that
// grows with each added clone, hence the early return.
void CGEActionConstruct::SetResultMeasures(CGEMeasurePtrArray& measures)
{
    if (&measures == &m_results)
        return;
    for (INT_PTR i = 0; i < measures.GetSize(); ++i)
        if (CGEMeasureBase* copy = geprogram::CloneMeasure(measures[i]))
            m_results.Add(copy);
}

// The index counts from 0. The measure is freed before its slot is removed, and later results move
// down by one, so indexes held by a caller shift.
int CGEActionConstruct::DeleteResultMeasure(int index)
{
    if (index < 0 || index >= m_results.GetSize())
        return 0;
    geprogram::FreeMeasure(m_results[index]);
    m_results.RemoveAt(index);
    return 1;
}

CString CGEActionConstruct::GetConstructName() const
{
    CString name = GetActionTitle();
    if (m_tool)
        name += CString(" - ") + m_tool->GetName();
    return name;
}

HBITMAP CGEActionConstruct::GetConstructBitmap(int large) const { return geprogram::BitmapOf(m_tool, large); }

int CGEActionConstruct::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    SetActionTitle(GELoadString(kConstructTitle));
    geprogram::ReadToolChild(element, kTool, m_tool);
    if (CLQArchiveElement* child = element->GetChild(kRefs))
        m_refs.Read(child);
    if (CLQArchiveElement* child = element->GetChild(kResult))
        m_resultRecords->Read(child, m_results);
    return 1;
}

int CGEActionConstruct::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    geprogram::WriteToolChild(element, kTool, m_tool);
    if (CLQArchiveElement* child = element->AddChild(kRefs))
        m_refs.Write(child);
    if (CLQArchiveElement* child = element->AddChild(kResult))
        m_resultRecords->Write(child, m_results);
    return 1;
}

CGEActionRelation::CGEActionRelation()
{
    SetActionID(CLQGUID(GEACTION_RELATION));
    SetActionTitle(GELoadString(kRelationTitle));
}

CLQAction* CGEActionRelation::GetClone()
{
    auto* clone = new CGEActionRelation;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

int CGEActionRelation::Read(CLQArchiveElement* element)
{
    if (!CGEActionConstruct::Read(element))
        return 0;
    // CGEActionConstruct::Read has just set the construct title, so the relation title must be set
    // after it.
    SetActionTitle(GELoadString(kRelationTitle));
    return 1;
}

CGETool* CGEActionRelation::FindTool(const CLQGUID& id) const
{
    return GetGERelationToolManager().FindTool(id);
}
