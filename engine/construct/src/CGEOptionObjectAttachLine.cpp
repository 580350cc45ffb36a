/*
 * Previews two lines joined at their crossing point. QueryCanConstruct decides whether a selection
 * qualifies; Calculate then turns four shape points into input, guide and result points, which the
 * Prepare methods make into paths. The option bits only choose which of the two result lines are
 * drawn and counted in the bounds, so changing them needs no new calculation.
 */
#include <gaugeengine/CGEOptionObjectAttachLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/GeometryConstruct.h>

#include <algorithm>

CGEOptionObjectAttachLine::CGEOptionObjectAttachLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_ATTACH_LINE)
{
    CGEOptionObjectAttachLine::Initialize();
}

CGEOptionObjectAttachLine::CGEOptionObjectAttachLine(CGEOptionObjectAttachLine& other)
    : CGEOptionObjectShape(other)
{
    // Has to run before the assignment: afterwards it would put m_option back to kLine1 and
    // m_drawGuide to 0.
    CGEOptionObjectAttachLine::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectAttachLine::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_drawGuide = 0;
    m_option = kLine1;
    CreateGuidePath(2);
    CreateInputPath(2);
    CreateResultPath(2);
    return 1;
}

// Accepts exactly two line objects whose crossing point lies outside at least one of them; lines
// without a crossing are refused.
int CGEOptionObjectAttachLine::QueryCanConstruct(CGEMeasurePtrArray& selected)
{
    if (selected.GetSize() != 2)
        return 0;
    LQPoint3D ends[2][2];
    for (int i = 0; i < 2; ++i) {
        CGEMeasureBase* line = selected[i];
        if (!line || !CGEHelper::IsLineObject(line))
            return 0;
        const LQPoint3DArray* points = line->GetDevicePointArray(0);
        if (!points || points->GetSize() < 2)
            return 0;
        ends[i][0] = (*points)[0];
        ends[i][1] = (*points)[1];
    }
    LQPoint3D x;
    if (GetIntersectingPoint(ends[0][0], ends[0][1], ends[1][0], ends[1][1], x) <= 0)
        return 0;
    int inside = 0;
    for (auto& end : ends) {
        const double length = GetDistance(end[0], end[1]);
        // The crossing is within a segment when neither end is farther from it than the segment is
        // long. For a segment from 0 to 10, a crossing at 4 gives distances 4 and 6 and counts as
        // inside; one at 13 gives 13 and 3 and does not. A crossing exactly on an end counts as
        // inside.
        if (length >= std::max(GetDistance(x, end[0]), GetDistance(x, end[1])))
            ++inside;
    }
    return inside == 2 ? 0 : 1;
}

void CGEOptionObjectAttachLine::SetOption(unsigned long, CLQDataCell& value) { ReadBits(value, m_option); }

// Shape points 0-1 are the first line and 2-3 the second. Returns 0 for fewer than four points or
// lines that do not cross.
int CGEOptionObjectAttachLine::Calculate()
{
    BeginCalculate(1);
    if (GetPointCount() < 4)
        return 0;
    LQPointF i0 = ShapePoint(0), i1 = ShapePoint(1), i2 = ShapePoint(2), i3 = ShapePoint(3);
    // Recorded before AlignLinePoints is handed the points, so the input shows the lines as given.
    for (const LQPointF& p : {i0, i1, i2, i3})
        AddInput(p);
    LQPointF x, u0, u1;
    if (GetAngleBisectorLineType(i0, i1, i2, i3, x) != LQBLT_CROSSING)
        return 0;
    AlignLinePoints(x, i0, i1, i2, i3);
    AddGuide(i0);
    AddGuide(i2);
    // Only the return value is used. On failure the method ends with 1 but without result points.
    if (GetAngleBisectorLine(i0, i1, i2, i3, x, u0, u1) <= 0)
        return 1;
    // Puts the crossing in front of i0 and i2, the order PrepareGuidePath relies on to start both
    // guide lines at g[0].
    GetGuidePoints().InsertAt(0, x);
    // Results go in as two pairs, 0-1 for the first line and 2-3 for the second, each starting at
    // the crossing.
    AddResult(x);
    AddResult(geoption::Nearer(x, i0, i1, 1));
    AddResult(x);
    AddResult(geoption::Nearer(x, i2, i3, 1));
    m_drawGuide = 2;
    return Succeed();
}

void CGEOptionObjectAttachLine::PrepareGuidePath(float scale)
{
    ResetGuidePath();
    LQPointFArray g;
    PrepareGuidePoints(g, scale);
    LinePath(GetGuidePaths(), 0, g[0], g[1]);
    LinePath(GetGuidePaths(), 1, g[0], g[2]);
}

void CGEOptionObjectAttachLine::PrepareInputPath(float scale) { PrepareLinePairInput(scale); }

void CGEOptionObjectAttachLine::PrepareResultPath(float scale)
{
    PrepareLinePairResult(scale, (m_option & kLine1) != 0, (m_option & kLine2) != 0);
}

void CGEOptionObjectAttachLine::DrawResult(Gdiplus::Graphics& graphics, CGEOptionObjectBaseProperty* property)
{
    if (m_option & (kLine1 | kLine2))
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectAttachLine::GetInputBoundRect(LQRectF& rect)
{
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 4) : 0;
}

int CGEOptionObjectAttachLine::GetResultBoundRect(LQRectF& rect)
{
    // The same two flags as in PrepareResultPath, so the bounds follow the lines shown.
    return GetLinePairResultBound(rect, (m_option & kLine1) != 0, (m_option & kLine2) != 0);
}

int CGEOptionObjectAttachLine::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Attach Line Option", m_option);
    ReadArchiveAttribute(element, "Draw Guide", m_drawGuide);
    return 1;
}

void CGEOptionObjectAttachLine::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Attach Line Option", m_option);
    WriteArchiveAttribute(element, "Draw Guide", m_drawGuide);
}

void CGEOptionObjectAttachLine::AssignFields(CGEOptionObjectShape& other)
{
    // A source of another class leaves both fields as they are.
    if (auto* o = dynamic_cast<CGEOptionObjectAttachLine*>(&other)) {
        m_drawGuide = o->m_drawGuide;
        m_option = o->m_option;
    }
}

CLQGraphicObjectBase* CGEOptionObjectAttachLine::GetClone() { return new CGEOptionObjectAttachLine(*this); }
