/*
 * Records a delete step by keeping clones of the deleted measures, so the step can still show and
 * store them after the originals are gone. SetDeleteMeasures replaces the clones, DeleteMeasure
 * drops one of them, and Read and Write pass them through the record object that goes with them.
 * The class carries out no deletion of measures outside the step.
 */
#include <gaugeengine/CGEActionDelete.h>

#include <gaugeengine/GEActionKinds.h>

#include "GEProgramSupport.h"

#include <gaugeengine/GEResources.h>

#include <win32/Resource.h>

namespace {
constexpr UINT kTitle = 18843;
constexpr UINT kIcon = 18361;
constexpr const char* kMeasures = "Delete Measures";
} // namespace

CGEActionDelete::CGEActionDelete() : m_records(std::make_unique<geprogram::MeasureRecords>())
{
    SetActionID(CLQGUID(GEACTION_DELETE));
    SetActionTitle(GELoadString(kTitle));
    // The resource module is asked before the engine module, and the search ends at the first one
    // that has the bitmap.
    for (HMODULE module : {GEGetResourceModule(), GEGetEngineModule()})
        if (HRSRC resource = FindResource(module, MAKEINTRESOURCE(kIcon), MAKEINTRESOURCE(RT_BITMAP))) {
            m_icon.SetBitmapBytes(LockResource(resource), SizeofResource(module, resource));
            break;
        }
}

CGEActionDelete::~CGEActionDelete() { CGEActionDelete::RemoveAll(); }

void CGEActionDelete::RemoveAll()
{
    CLQAction::RemoveAll();
    geprogram::FreeMeasures(m_measures);
    m_records->Clear();
}

CLQAction& CGEActionDelete::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    if (auto* deletion = dynamic_cast<CGEActionDelete*>(&other)) {
        m_icon = deletion->m_icon;
        // Frees the old clones itself, so nothing has to be emptied here beforehand.
        SetDeleteMeasures(deletion->m_measures);
        *m_records = *deletion->m_records;
    }
    return *this;
}

CLQAction* CGEActionDelete::GetClone()
{
    auto* clone = new CGEActionDelete;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

// Replaces the held clones. Passing the step's own array must return early, because freeing the
// old measures would destroy the source before it is copied. Entries without a clone are left out,
// so the list can be shorter than the one given.
void CGEActionDelete::SetDeleteMeasures(const CGEMeasurePtrArray& measures)
{
    if (&measures == &m_measures)
        return;
    geprogram::FreeMeasures(m_measures);
    for (INT_PTR i = 0; i < measures.GetSize(); ++i)
        if (CGEMeasureBase* copy = geprogram::CloneMeasure(measures[i]))
            m_measures.Add(copy);
}

// Returns 0 for an index outside 0 to size minus 1. With three measures, removing index 1 moves
// the former index 2 to 1.
int CGEActionDelete::DeleteMeasure(int index)
{
    if (index < 0 || index >= m_measures.GetSize())
        return 0;
    geprogram::FreeMeasure(m_measures[index]);
    m_measures.RemoveAt(index);
    return 1;
}

int CGEActionDelete::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    SetActionTitle(GELoadString(kTitle));
    if (CLQArchiveElement* child = element->GetChild(kMeasures))
        m_records->Read(child, m_measures);
    return 1;
}

int CGEActionDelete::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    if (CLQArchiveElement* child = element->AddChild(kMeasures))
        m_records->Write(child, m_measures);
    return 1;
}
