/*
 * Draws, from a point and a line, the perpendicular to the line and the parallel through the
 * point. Calculate takes the point first and the two line points after it, and stores the
 * perpendicular as results 0 and 1 and the parallel as 2 and 3. Both are computed whatever the
 * option bits say; the bits decide which of them is prepared, drawn and counted in the bounds.
 */
#include <gaugeengine/CGEOptionObjectLinePointLine.h>

#include "GEOptionObjectSupport.h"

#include <gaugeengine/CGEOptionObjectBaseProperty.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <lqmath/Geometry2D.h>
#include <lqmath/GeometryConstruct.h>

#include <algorithm>

namespace {

// Goes to DotPath without the scale that is applied to the points.
constexpr float kPointRadius = 4.0f;

} // namespace

CGEOptionObjectLinePointLine::CGEOptionObjectLinePointLine(CLQGraphicObjectManager* manager)
    : CGEOptionObjectShape(manager, GEID_OPTION_LINE_POINT_LINE)
{
    CGEOptionObjectLinePointLine::Initialize();
}

CGEOptionObjectLinePointLine::CGEOptionObjectLinePointLine(CGEOptionObjectLinePointLine& other)
    : CGEOptionObjectShape(other)
{
    // Runs before the assignment, since it would otherwise put a copied option back to
    // kPerpendicular.
    CGEOptionObjectLinePointLine::Initialize();
    CGEOptionObjectShape::operator=(other);
}

int CGEOptionObjectLinePointLine::Initialize()
{
    CGEOptionObjectShape::Initialize();
    m_option = kPerpendicular;
    CreateInputPath(2);
    CreateResultPath(2);
    return 1;
}

void CGEOptionObjectLinePointLine::SetOption(unsigned long, CLQDataCell& value) { ReadBits(value, m_option); }

// The tolerance for a point on the line grows with the line but does not drop below kOnLine
// itself: a length of 200 gives 200 times kOnLine, a length of 0.5 gives 1 times kOnLine. Such a
// point is refused altogether, so the parallel isn't offered either.
int CGEOptionObjectLinePointLine::Calculate()
{
    BeginCalculate(1);
    if (GetPointCount() < 3)
        return 0;
    const LQPointF s = ShapePoint(0), l1 = ShapePoint(1), l2 = ShapePoint(2);
    AddInput(s);
    AddInput(l1);
    AddInput(l2);
    LQPointF foot, t1, t2;
    // Fails if no foot can be found; the inputs have been added by then, but no result has.
    if (GetPerpendicularPoint(l1, l2, s, foot) <= 0)
        return 0;
    // A point on the line has no perpendicular to show.
    if (geoption::Distance(s, foot) <= kOnLine * std::max(1.0f, geoption::Distance(l1, l2)))
        return 0;
    AddResult(s);
    AddResult(foot);
    // A failure here returns 0 with the perpendicular already stored, so the results are complete
    // only after Succeed.
    if (GetParallelLines(l1, l2, s, t1, t2) <= 0)
        return 0;
    AddResult(t1);
    AddResult(t2);
    return Succeed();
}

void CGEOptionObjectLinePointLine::PrepareInputPath(float scale)
{
    ResetInputPath();
    LQPointFArray in;
    PrepareInputPoints(in, scale, 0);
    DotPath(GetInputPaths(), 0, in[0], kPointRadius);
    LinePath(GetInputPaths(), 1, in[1], in[2]);
}

void CGEOptionObjectLinePointLine::PrepareResultPath(float scale)
{
    // The flags are independent, so one, both or neither line can be asked for. Their order
    // follows the result group: perpendicular first, parallel second.
    PrepareLinePairResult(scale, (m_option & kPerpendicular) != 0, (m_option & kParallel) != 0);
}

void CGEOptionObjectLinePointLine::DrawInput(Gdiplus::Graphics& graphics,
                                             CGEOptionObjectBaseProperty* property)
{
    if (!property)
        return;
    // The point is a filled dot and needs the brush, while the line is stroked with the pen.
    FillOne(graphics, property->GetInputBrush(), GetInputPaths(), 0);
    DrawOne(graphics, property->GetInputPen(), GetInputPaths(), 1);
}

void CGEOptionObjectLinePointLine::DrawResult(Gdiplus::Graphics& graphics,
                                              CGEOptionObjectBaseProperty* property)
{
    // Skips the base drawing when both bits are clear.
    if (m_option & (kPerpendicular | kParallel))
        CGEOptionObjectShape::DrawResult(graphics, property);
}

int CGEOptionObjectLinePointLine::GetInputBoundRect(LQRectF& rect)
{
    // Covers the point and both line ends, the three inputs that Calculate adds.
    return IsInputComplete() ? BoxOf(rect, *GetInputGroup(0), 0, 3) : 0;
}

int CGEOptionObjectLinePointLine::GetResultBoundRect(LQRectF& rect)
{
    return GetLinePairResultBound(rect, (m_option & kPerpendicular) != 0, (m_option & kParallel) != 0);
}

int CGEOptionObjectLinePointLine::ReadKeys(CLQArchiveElement* element)
{
    ReadArchiveAttribute(element, "Line Option", m_option);
    return 1;
}

void CGEOptionObjectLinePointLine::WriteKeys(CLQArchiveElement* element)
{
    WriteArchiveAttribute(element, "Line Option", m_option);
}

void CGEOptionObjectLinePointLine::AssignFields(CGEOptionObjectShape& other)
{
    // The option is taken over from an object of this class; any other shape leaves it alone.
    if (auto* o = dynamic_cast<CGEOptionObjectLinePointLine*>(&other))
        m_option = o->m_option;
}

CLQGraphicObjectBase* CGEOptionObjectLinePointLine::GetClone()
{
    return new CGEOptionObjectLinePointLine(*this);
}
