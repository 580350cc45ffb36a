/*
 * Records an alignment step as its own clone of an align tool plus the ids of the objects the step
 * refers to. SetAlignID finds the tool in the align tool manager and clones it, and the getters
 * answer from that clone. Read and Write let the base class handle its part first, then carry the
 * tool and the ids in two named children of the archive element.
 */
#include <gaugeengine/CGEActionAlign.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramSupport.h"

#include <gaugeengine/GEResources.h>

namespace {
constexpr UINT kTitle = 18837;
constexpr const char* kTool = "Align Tool";
constexpr const char* kRefs = "Reference Object IDs";
} // namespace

CGEActionAlign::CGEActionAlign()
{
    SetActionID(CLQGUID(GEACTION_ALIGN));
    SetActionTitle(GELoadString(kTitle));
}

CGEActionAlign::~CGEActionAlign() { CGEActionAlign::RemoveAll(); }

void CGEActionAlign::RemoveAll()
{
    CLQAction::RemoveAll();
    geprogram::FreeTool(m_tool);
    m_refs.RemoveAll();
}

// Tool and references are taken over when the source is an align action too; from another kind of
// action just the base part is copied.
CLQAction& CGEActionAlign::operator=(CLQAction& other)
{
    if (this == &other)
        return *this;
    CLQAction::operator=(other);
    if (auto* align = dynamic_cast<CGEActionAlign*>(&other)) {
        geprogram::FreeTool(m_tool);
        m_tool = geprogram::CloneTool(align->m_tool);
        m_refs.Copy(align->m_refs);
    }
    return *this;
}

CLQAction* CGEActionAlign::GetClone()
{
    auto* clone = new CGEActionAlign;
    static_cast<CLQAction&>(*clone) = *this; // the virtual assignment, not a member copy
    return clone;
}

void CGEActionAlign::SetAlignID(const CLQGUID& id)
{
    geprogram::FreeTool(m_tool);
    m_tool = geprogram::CloneTool(GetGEAlignToolManager().FindTool(id));
}

CLQGUID CGEActionAlign::GetAlignID() const { return m_tool ? m_tool->GetToolID() : CLQGUID(); }

CString CGEActionAlign::GetAlignName() const { return geprogram::NameOr(m_tool, GetActionTitle()); }

HBITMAP CGEActionAlign::GetAlignBitmap(int large) const { return geprogram::BitmapOf(m_tool, large); }

int CGEActionAlign::Read(CLQArchiveElement* element)
{
    if (!CLQAction::Read(element))
        return 0;
    // Set after the base read, so the title comes from the current resources whatever that read
    // left in place.
    SetActionTitle(GELoadString(kTitle));
    geprogram::ReadToolChild(element, kTool, m_tool);
    if (CLQArchiveElement* child = element->GetChild(kRefs))
        m_refs.Read(child);
    return 1;
}

int CGEActionAlign::Write(CLQArchiveElement* element)
{
    if (!CLQAction::Write(element))
        return 0;
    geprogram::WriteToolChild(element, kTool, m_tool);
    if (CLQArchiveElement* child = element->AddChild(kRefs))
        m_refs.Write(child);
    return 1;
}
