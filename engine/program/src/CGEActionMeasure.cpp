/*
 * Records a measure step around one measure that the step either owns as a clone or has attached
 * from outside. Read creates the measure through the measure object manager; if that or the
 * measure's own read fails, the id and raw content are kept and Write puts them back. Release
 * clears the measure and this kept content together, so a new measure does not sit beside an old
 * record. The smaller class at the end is a bare step for a kind id given by its creator.
 */
#include <gaugeengine/CGEActionMeasure.h>

#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramSupport.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

namespace {
constexpr UINT kTitle = 18838;
constexpr const char* kID = "Measure ID";
constexpr const char* kBase = "Measure Base";
constexpr const char* kMultiMode = "Multi Mode String";
constexpr const char* kMultiModes = "Multi Modes String";

bool hasContent(const CLQArchiveElement& element)
{
    return element.GetAttributeCount() > 0 || element.GetChildCount() > 0;
}
} // namespace

// The holder gets the function that frees a measure it owns.
CGEActionMeasure::CGEActionMeasure() : m_measure(&geprogram::FreeMeasure)
{
    SetActionID(CLQGUID(GEACTION_MEASURE));
    SetActionTitle(GELoadString(kTitle));
}

CGEActionMeasure::~CGEActionMeasure() { CGEActionMeasure::RemoveAll(); }

void CGEActionMeasure::Release()
{
    m_measure.Release();
    m_unreadId = CLQGUID();
    m_unreadMeasure.RemoveAll();
}

void CGEActionMeasure::RemoveAll()
{
    CLQAction::RemoveAll();
    Release();
}

CLQAction& CGEActionMeasure::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    auto* measure = dynamic_cast<CGEActionMeasure*>(&other);
    if (!measure)
        return *this;
    Release();
    // The source's measure is cloned even if it is attached there, so the copy does not depend on
    // the attached measure's lifetime.
    m_measure.Own(geprogram::CloneMeasure(measure->m_measure.Get()));
    m_multiMode = measure->m_multiMode;
    m_multiModes = measure->m_multiModes;
    m_unreadId = measure->m_unreadId;
    LQF_CopyArchiveContent(measure->m_unreadMeasure, m_unreadMeasure);
    return *this;
}

CLQAction* CGEActionMeasure::GetClone()
{
    auto* clone = new CGEActionMeasure;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

// Cloned before Release, because the measure given may be the one this step holds and would be
// freed first.
void CGEActionMeasure::SetMeasure(CGEMeasureBase* measure)
{
    CGEMeasureBase* clone = geprogram::CloneMeasure(measure);
    Release();
    m_measure.Own(clone);
}

// Puts the caller's measure itself into the step, without a clone. Write leaves an attached
// measure out.
void CGEActionMeasure::AttachMeasure(CGEMeasureBase* measure)
{
    Release();
    m_measure.Attach(measure);
}

CGEMeasureBase* CGEActionMeasure::DetachMeasure() { return m_measure.Detach(); }

CLQGUID CGEActionMeasure::GetMeasureID() const
{
    return GetMeasure() ? GetMeasure()->GetMeasureID() : CLQGUID();
}

CGETool* CGEActionMeasure::GetMeasureTool() const
{
    return GetMeasure() ? GetMeasure()->GetMeasureTool() : nullptr;
}

CString CGEActionMeasure::GetMeasureNameOnly() const
{
    return GetMeasure() ? GetMeasure()->GetMeasureName() : GetActionTitle();
}

// Adds at most one suffix to the measure's name. The multi modes text has precedence; otherwise
// the first group in multi mode decides. With three groups of which 1 and 2 are in multi mode, the
// loop returns at group 1 and the multi mode text appears once.
CString CGEActionMeasure::GetMeasureName() const
{
    CGEMeasureBase* measure = GetMeasure();
    if (!measure)
        return GetActionTitle();
    CString name = measure->GetMeasureName();
    if (measure->IsMultiModes())
        return name + m_multiModes;
    for (int group = 0; group < measure->GetMeasureStep(); ++group)
        if (measure->IsMultiMode(group))
            return name + m_multiMode;
    return name;
}

HBITMAP CGEActionMeasure::GetMeasureBitmap(int large) const
{
    return geprogram::BitmapOf(GetMeasureTool(), large);
}

int CGEActionMeasure::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    SetActionTitle(GELoadString(kTitle));
    // A step that is read again must not keep its former measure or unread content when the new
    // element has no measure child.
    Release();
    CLQGUID id;
    ReadArchiveAttribute(element, kID, id);
    if (CLQArchiveElement* base = element->GetChild(kBase)) {
        // An empty id skips the manager and leaves no measure, which leads into the same branch as
        // a failed read.
        m_measure.Own(id.IsEmpty() ? nullptr : GetGEMeasureObjectManager().CreateMeasure(id));
        CGEMeasureBase* measure = GetMeasure();
        if (!measure || !measure->Read(base)) {
            // No class makes it here, or its record is damaged: kept as read, so a save writes the step
            // back as it was instead of losing it or putting a default measure in its place.
            m_measure.Release();
            // Kept separately because the measure that would supply the id for Write no longer
            // exists.
            m_unreadId = id;
            LQF_CopyArchiveContent(*base, m_unreadMeasure);
        }
    }
    ReadArchiveAttribute(element, kMultiMode, m_multiMode);
    ReadArchiveAttribute(element, kMultiModes, m_multiModes);
    return 1;
}

int CGEActionMeasure::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    // Three cases: an owned measure writes itself, no measure but kept content writes that content
    // under its old id, and an attached measure writes neither id nor child. The two multi mode
    // texts below are written in each case.
    if (CGEMeasureBase* measure = GetMeasure(); measure && !IsAttached()) {
        WriteArchiveAttribute(element, kID, measure->GetMeasureID());
        if (CLQArchiveElement* base = element->AddChild(kBase))
            measure->Write(base);
    } else if (!measure && hasContent(m_unreadMeasure)) {
        WriteArchiveAttribute(element, kID, m_unreadId);
        if (CLQArchiveElement* base = element->AddChild(kBase))
            LQF_CopyArchiveContent(m_unreadMeasure, *base);
    }
    WriteArchiveAttribute(element, kMultiMode, m_multiMode);
    WriteArchiveAttribute(element, kMultiModes, m_multiModes);
    return 1;
}

CGEActionElement::CGEActionElement(const CLQGUID& kind)
{
    SetActionID(kind);
    SetActionTitle(CString());
}

CLQAction* CGEActionElement::GetClone()
{
    // The constructor needs the kind, so the clone is created with this step's own action id.
    auto* clone = new CGEActionElement(GetActionID());
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}
