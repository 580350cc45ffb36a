/*
 * Previews the distance between two arcs by extending the two-circle version with a start and a
 * sweep angle per arc. The angles arrive through SetInfo, Read or AssignFields and are used when
 * PrepareInputPath builds four paths, a full circle and its arc for each input. DrawInput depends
 * on that alternating order to choose pens.
 */
#include <gaugeengine/CGEOptionObjectDistance2Arcs.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>

namespace {

constexpr const char* kArcsChild = "Option Object Distance 2Arcs";

} // namespace

CGEOptionObjectDistance2Arcs::CGEOptionObjectDistance2Arcs(CLQGraphicObjectManager* manager)
    : CGEOptionObjectDistance2Circles(manager, GEID_OPTION_DISTANCE_2ARCS)
{
    CGEOptionObjectDistance2Arcs::Initialize();
}

CGEOptionObjectDistance2Arcs::CGEOptionObjectDistance2Arcs(CGEOptionObjectDistance2Arcs& other)
    : CGEOptionObjectDistance2Circles(other.GetGraphicManager(), GEID_OPTION_DISTANCE_2ARCS)
{
    // The angles are zeroed and the four input paths created before the assignment, since a later
    // Initialize would reset the copied angles.
    CGEOptionObjectDistance2Arcs::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectDistance2Arcs::Initialize()
{
    CGEOptionObjectDistance2Circles::Initialize();
    m_start1 = m_start2 = m_sweep1 = m_sweep2 = 0.0f;
    // This follows the base Initialize so that the count of four, two paths per arc, is the one
    // requested last.
    CreateInputPath(4);
    return 1;
}

void CGEOptionObjectDistance2Arcs::SetInfo(unsigned long id, CLQDataCell& value)
{
    CGEOptionObjectDistance2Circles::SetInfo(id, value);
    // The tests form a chain, so one call sets at most one angle and the first matching bit wins:
    // an id of 0x1100 changes m_start1 and leaves m_start2 alone.
    if (id & 0x100ul)
        ReadFloat(value, m_start1);
    else if (id & 0x1000ul)
        ReadFloat(value, m_start2);
    else if (id & 0x10000ul)
        ReadFloat(value, m_sweep1);
    else if (id & 0x100000ul)
        ReadFloat(value, m_sweep2);
}

void CGEOptionObjectDistance2Arcs::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    // Points 0 and 1 describe the first circle and points 2 and 3 the second; each arc reuses its
    // circle's pair and adds the angles.
    CirclePath(GetInputPaths(), 0, in[0], in[1]);
    ArcPath(GetInputPaths(), 1, in[0], in[1], m_start1, m_sweep1);
    CirclePath(GetInputPaths(), 2, in[2], in[3]);
    ArcPath(GetInputPaths(), 3, in[2], in[3], m_start2, m_sweep2);
}

void CGEOptionObjectDistance2Arcs::DrawInput(Gdiplus::Graphics& graphics,
                                             CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    // Even indices are the full circles and take the second input pen; odd indices are the arcs
    // and take the first.
    for (int i = 0; i < 4; ++i)
        DrawOne(graphics, i % 2 == 0 ? property->GetInputPen2() : property->GetInputPen(), GetInputPaths(),
                i);
}

int CGEOptionObjectDistance2Arcs::Read(CLQArchiveElement* element)
{
    if (!CGEOptionObjectDistance2Circles::Read(element))
        return 0;
    CLQArchiveElement* child = element->GetChild(kArcsChild);
    // A missing child makes the read fail even though the base part has already been read into
    // this object.
    if (!child)
        return 0;
    ReadArchiveAttribute(child, "Start Angle1", m_start1);
    ReadArchiveAttribute(child, "Start Angle2", m_start2);
    ReadArchiveAttribute(child, "Sweep Angle1", m_sweep1);
    ReadArchiveAttribute(child, "Sweep Angle2", m_sweep2);
    return 1;
}

int CGEOptionObjectDistance2Arcs::Write(CLQArchiveElement* element)
{
    if (!CGEOptionObjectDistance2Circles::Write(element))
        return 0;
    CLQArchiveElement* child = element->AddChild(kArcsChild);
    if (!child)
        return 0;
    WriteArchiveAttribute(child, "Start Angle1", m_start1);
    WriteArchiveAttribute(child, "Start Angle2", m_start2);
    WriteArchiveAttribute(child, "Sweep Angle1", m_sweep1);
    WriteArchiveAttribute(child, "Sweep Angle2", m_sweep2);
    return 1;
}

void CGEOptionObjectDistance2Arcs::AssignFields(CGEOptionObjectShape& other)
{
    // The base fields are copied first and for any source; the angles follow only if the source is
    // also a two-arc object.
    CGEOptionObjectDistance2Circles::AssignFields(other);
    if (auto* o = dynamic_cast<CGEOptionObjectDistance2Arcs*>(&other)) {
        m_start1 = o->m_start1;
        m_start2 = o->m_start2;
        m_sweep1 = o->m_sweep1;
        m_sweep2 = o->m_sweep2;
    }
}

CLQGraphicObjectBase* CGEOptionObjectDistance2Arcs::GetClone()
{
    return new CGEOptionObjectDistance2Arcs(*this);
}
